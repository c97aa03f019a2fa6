# vestrel_discover_tests(TARGET [gtest_discover_tests arguments...]) registers a GoogleTest
# program's tests with CTest, as gtest_discover_tests does, and makes each fail when its
# filter selects no test: CTest runs every test as PROGRAM --gtest_filter=Suite.Name, and
# a filter that matches nothing would pass with "0 tests ran". Every test program is
# registered through it; configuring fails where a CMakeLists.txt calls
# gtest_discover_tests itself.
function(vestrel_discover_tests target)
    gtest_discover_tests(${target} ${ARGN} PROPERTIES
        FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from 0 test suites ran")
endfunction()

# The source folders only: not the build folders, which may hold copies of the tree.
file(GLOB vestrel_top_folders LIST_DIRECTORIES true RELATIVE ${VESTREL_ROOT} ${VESTREL_ROOT}/*)
foreach(folder IN LISTS vestrel_top_folders)
    if(NOT IS_DIRECTORY ${VESTREL_ROOT}/${folder} OR folder MATCHES "^(build|\\.)"
       OR "${VESTREL_ROOT}/${folder}" STREQUAL "${CMAKE_BINARY_DIR}")
        continue()
    endif()
    file(GLOB_RECURSE lists_files ${VESTREL_ROOT}/${folder}/CMakeLists.txt)
    foreach(lists IN LISTS lists_files)
        file(STRINGS ${lists} direct REGEX "^[ \t]*gtest_discover_tests[ \t]*\\(")
        if(direct)
            message(FATAL_ERROR "${lists} registers tests with gtest_discover_tests; use "
                                "vestrel_discover_tests (cmake/Tests.cmake), which fails a "
                                "test whose filter selects none")
        endif()
    endforeach()
endforeach()
