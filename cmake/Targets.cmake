# warcore_library(NAME FILES file... [USES target...] [PRIVATE_USES target...] [ROOT folder])
#
# A static library whose headers are visible only to the targets that use it, which is what keeps the includes
# pointing one way. A header is included by its path below ROOT (default: Classes/), as in "tools/MD5.h".
function(warcore_library name)
    cmake_parse_arguments(ARG "" "ROOT" "FILES;USES;PRIVATE_USES" ${ARGN})
    if(NOT ARG_ROOT)
        set(ARG_ROOT ${PROJECT_SOURCE_DIR}/Classes)
    endif()

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${view})
    foreach(file IN LISTS ARG_FILES)
        if(file MATCHES "\\.h$")
            cmake_path(ABSOLUTE_PATH file NORMALIZE)
            cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${ARG_ROOT} OUTPUT_VARIABLE included_as)
            cmake_path(GET included_as PARENT_PATH folder)
            file(MAKE_DIRECTORY ${view}/${folder})
            file(CREATE_LINK ${file} ${view}/${included_as} SYMBOLIC)
        endif()
    endforeach()

    add_library(${name} STATIC ${ARG_FILES})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
endfunction()

# warcore_test(NAME FILES file... USES target... [LABEL label])
#
# CTest runs every case in a process of its own: the game's singletons live until the process ends.
# The label "threads" selects a test for the ThreadSanitizer run.
function(warcore_test name)
    cmake_parse_arguments(ARG "" "LABEL" "FILES;USES" ${ARGN})
    add_executable(${name} ${ARG_FILES})
    target_link_libraries(${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
    target_compile_options(${name} PRIVATE -O1)  # Assertion macros are slow to optimise.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(WARCORE_SANITIZE MATCHES thread)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/ThreadSanitizerSuppressions.cpp)
    endif()
    if(NOT ARG_LABEL)
        set(ARG_LABEL plain)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${ARG_LABEL})
    if(ARG_LABEL STREQUAL threads)
        add_dependencies(threaded_tests ${name})
    endif()
endfunction()

# warcore_benchmark(NAME FILES file... USES target...): built with the tests, run by hand.
function(warcore_benchmark name)
    cmake_parse_arguments(ARG "" "" "FILES;USES" ${ARGN})
    add_executable(${name} ${ARG_FILES})
    target_link_libraries(${name} PRIVATE ${ARG_USES} benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, except the named ones.
function(warcore_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        cmake_path(GET folder FILENAME name)
        if(NOT name IN_LIST ARGN)
            add_subdirectory(${name})
        endif()
    endforeach()
endfunction()

# warcore_optimise_for_speed(target...): a server spends its checks in the battle simulation, whose rules are many
# small functions in many files. Optimising them together at link time, and at the highest level, makes it faster. The
# sanitizer builds skip it.
function(warcore_optimise_for_speed)
    if(WARCORE_SANITIZE)
        return()
    endif()
    include(CheckIPOSupported)
    check_ipo_supported(RESULT supported LANGUAGES CXX)
    if(supported)
        set_property(TARGET ${ARGN} PROPERTY INTERPROCEDURAL_OPTIMIZATION ON)
    endif()
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O3>)
    endforeach()
endfunction()
