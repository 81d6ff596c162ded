set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Pixels and saved games must come out the same everywhere, so floating-point operations are never fused.
# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
include_directories("${PROJECT_SOURCE_DIR}")

if(GRAVENHOLLOW_SANITIZERS)
    add_compile_options(-g1 -fsanitize=${GRAVENHOLLOW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${GRAVENHOLLOW_SANITIZERS})
endif()
if(GRAVENHOLLOW_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

# GCC 12 reports overlapping copies that are not there in inlined string code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

find_program(LLD ld.lld)
if(LLD)
    # The runtime comes first, or a reference to one of its templates takes in any object that has instantiated it.
    add_link_options(-fuse-ld=lld -lstdc++)
endif()
