# Shared build settings and the helpers every folder uses.

add_library(oldhouse_options INTERFACE)
target_compile_options(oldhouse_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
target_include_directories(oldhouse_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(oldhouse_options INTERFACE
  OLDHOUSE_CONTENT_DIR="${OLDHOUSE_CONTENT_DIR}"
  OLDHOUSE_VERSION="${PROJECT_VERSION}")

if(OLDHOUSE_SANITIZE)
  target_compile_options(oldhouse_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(oldhouse_options INTERFACE -fsanitize=address,undefined)
endif()

find_package(PkgConfig REQUIRED)

# oldhouse_library(NAME DIR <dir>... [DEPS ...])
# A static library of every .cpp below the DIRs; header-only folders give an interface library.
function(oldhouse_library name)
  cmake_parse_arguments(ARG "" "" "DIR;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIR})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC oldhouse_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE oldhouse_options ${ARG_DEPS})
  endif()
endfunction()

# oldhouse_test(NAME DIR <dir>... [DEPS ...])
# One GoogleTest executable of every .cpp below the DIRs, registered with ctest.
function(oldhouse_test name)
  cmake_parse_arguments(ARG "" "" "DIR;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIR})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE oldhouse_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(TARGET oldhouse_test_support)
    target_link_libraries(${name} PRIVATE oldhouse_test_support)
  endif()
  # From the build folder: with the shared compiler cache, __FILE__ is relative to it, and
  # tests find their data beside their source through it.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "OLDHOUSE_CONTENT_DIR=${OLDHOUSE_CONTENT_DIR}")
endfunction()

# oldhouse_bench(NAME SOURCES <files> [DEPS ...])
function(oldhouse_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE oldhouse_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
