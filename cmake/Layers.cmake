# The files below `folder` that match `pattern`, without those below the further folders.
function(collect_sources result folder pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/${pattern}")
    foreach(excluded IN LISTS ARGN)
        file(GLOB_RECURSE unwanted "${PROJECT_SOURCE_DIR}/${excluded}/${pattern}")
        list(REMOVE_ITEM sources ${unwanted})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of all sources below a folder.
#   EXCEPT     sub-folders that are libraries of their own
#   USES       what its headers may include
#   PRIVATE    what only its sources include
#   OPTIMISED  pixel loops, which would be too slow to test in an unoptimised build
function(add_layer name folder)
    cmake_parse_arguments(ARG "OPTIMISED" "" "EXCEPT;USES;PRIVATE" ${ARGN})
    collect_sources(sources ${folder} *.cpp ${ARG_EXCEPT})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_OPTIMISED AND GRAVENHOLLOW_SANITIZERS)
        target_compile_options(${name} PRIVATE -O1)
    endif()
endfunction()
