# The three kinds of target in this project. Each takes
#   FOLDERS  whose .cpp files, at any depth, are its sources (default: the current folder),
#   SOURCES  further files, and
#   LINKS    the libraries that it stands on.

include(GoogleTest)

# A precompiled header is only reused under the flags it was built with, so every target gets the same ones.
add_library(landlord_common INTERFACE)
target_include_directories(landlord_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(landlord_common INTERFACE _REENTRANT _FILE_OFFSET_BITS=64)
target_link_libraries(landlord_common INTERFACE Threads::Threads)

set(standard_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <fstream> <functional>
    <list> <map> <memory> <mutex> <numeric> <optional> <random> <set> <span> <sstream> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector>)

function(_landlord_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE landlord_common)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

_landlord_precompiled_header(landlord_pch ${standard_headers})
_landlord_precompiled_header(landlord_test_pch ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(landlord_test_pch PRIVATE GTest::gmock)

function(_landlord_configure name pch)
  cmake_parse_arguments(arg "" "" "FOLDERS;SOURCES;LINKS" ${ARGN})
  if(NOT arg_FOLDERS AND NOT arg_SOURCES)
    set(arg_FOLDERS .)
  endif()
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND arg_SOURCES ${found})
  endforeach()
  target_sources(${name} PRIVATE ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC landlord_common ${arg_LINKS})
  target_precompile_headers(${name} REUSE_FROM ${pch})
endfunction()

function(landlord_library name)
  add_library(${name} STATIC)
  _landlord_configure(${name} landlord_pch ${ARGN})
endfunction()

function(landlord_program name)
  add_executable(${name})
  _landlord_configure(${name} landlord_pch ${ARGN})
endfunction()

# Every test runs in a process of its own, without a display or a sound card.
# FILTER, a --gtest_filter, leaves out the tests that a caller registers in its own way.
function(landlord_tests name)
  cmake_parse_arguments(test "" "FILTER" "" ${ARGN})
  add_executable(${name} ${PROJECT_BINARY_DIR}/landlord_test_pch.cpp)  # Empty, but a program needs one source.
  _landlord_configure(${name} landlord_test_pch ${test_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE GTest::gmock_main)
  if(NOT test_FILTER)
    set(test_FILTER "*")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER ${test_FILTER}
                       PROPERTIES TIMEOUT 300)
endfunction()
