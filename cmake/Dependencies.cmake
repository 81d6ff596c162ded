find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 x11 xscrnsaver)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET libpng libjpeg libopenjp2 vorbisfile)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET ogg theoradec)

# Only the stand-in data, the tests and the benchmarks use these.
pkg_check_modules(Encoders REQUIRED IMPORTED_TARGET vorbisenc vorbis theoraenc theoradec ogg libjpeg)
pkg_check_modules(StandIn REQUIRED IMPORTED_TARGET cairo yaml-cpp)
pkg_check_modules(Yardsticks REQUIRED IMPORTED_TARGET pixman-1 sdl2)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
