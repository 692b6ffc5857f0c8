# Shared build settings and the helpers every folder uses.

add_library(oldhouse_options INTERFACE)
target_compile_options(oldhouse_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
# Only the shared libraries a program calls into are loaded at its start.
if(NOT EMSCRIPTEN)
  target_link_options(oldhouse_options INTERFACE -Wl,--as-needed)
else()
  # The game catches what a frame throws; the browser's own exceptions cost least.
  target_compile_options(oldhouse_options INTERFACE -fwasm-exceptions)
  target_link_options(oldhouse_options INTERFACE -fwasm-exceptions)
  # What emscripten 3.1's C++ library still lacks of C++20.
  target_include_directories(oldhouse_options SYSTEM BEFORE INTERFACE
    ${CMAKE_SOURCE_DIR}/engine/web/compat)
  # Its coroutines are std::experimental's under std's names (engine/web/compat/coroutine).
  target_compile_options(oldhouse_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
target_include_directories(oldhouse_options INTERFACE ${CMAKE_SOURCE_DIR})
# Every target sees logging and JSON with the same definitions, so that one precompiled header
# (below) fits them all.
target_link_libraries(oldhouse_options INTERFACE spdlog::spdlog nlohmann_json::nlohmann_json)
target_compile_definitions(oldhouse_options INTERFACE
  OLDHOUSE_CONTENT_DIR="${OLDHOUSE_CONTENT_DIR}"
  OLDHOUSE_VERSION="${PROJECT_VERSION}")

# Without it saves are written in the frame that makes them ($OLDHOUSE_SAVE_THREAD=0 at run
# time does the same).
if(NOT OLDHOUSE_SAVE_THREAD)
  target_compile_definitions(oldhouse_options INTERFACE OLDHOUSE_NO_SAVE_THREAD)
endif()

if(OLDHOUSE_SANITIZE AND OLDHOUSE_SANITIZE_THREAD)
  message(FATAL_ERROR "AddressSanitizer and ThreadSanitizer cannot be combined")
endif()
if(OLDHOUSE_SANITIZE_THREAD)
  target_compile_options(oldhouse_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(oldhouse_options INTERFACE -fsanitize=thread)
endif()

# Three checks of the undefined-behaviour sanitizer are left out: for every inline function of the
# library headers they leave a record in each object that no link removes, which made each test
# program 600 MB and the sanitizer build 9 GB. AddressSanitizer still stops a null dereference.
if(OLDHOUSE_SANITIZE)
  target_compile_options(oldhouse_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    -fno-sanitize=alignment,null,pointer-overflow)
  target_link_options(oldhouse_options INTERFACE -fsanitize=address,undefined)
endif()

# Debug information is written compressed: the debug, sanitizer and optimised builds side by
# side must fit on a small disk.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_options(oldhouse_options INTERFACE -gz)
  target_link_options(oldhouse_options INTERFACE -gz)
endif()

if(NOT EMSCRIPTEN)
  find_package(PkgConfig REQUIRED)
endif()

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

# oldhouse_test(NAME DIR <dir>... [DEPS ...] [THREADS])
# One GoogleTest executable of every .cpp below the DIRs, registered with ctest. THREADS marks
# the tests that run code on other threads: the tsan preset builds and runs those.
function(oldhouse_test name)
  cmake_parse_arguments(ARG "THREADS" "" "DIR;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIR})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # A fixture several test programs share is built once, in a library of its own.
  get_property(shared GLOBAL PROPERTY OLDHOUSE_SHARED_TEST_SOURCES)
  if(shared)
    list(REMOVE_ITEM sources ${shared})
  endif()
  if(NOT sources)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE oldhouse_options ${ARG_DEPS} GTest::gtest GTest::gmock)
  # Our own main keeps every test off the outside network.
  if(TARGET oldhouse_test_main)
    target_link_libraries(${name} PRIVATE oldhouse_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(TARGET oldhouse_test_support)
    target_link_libraries(${name} PRIVATE oldhouse_test_support)
  endif()
  set(labels unit)
  if(ARG_THREADS)
    set(labels threads)
    # What the tsan preset builds: a test labelled threads that is not built is left out of
    # ctest's label filter without a word.
    if(NOT TARGET threaded_tests)
      add_custom_target(threaded_tests)
    endif()
    add_dependencies(threaded_tests ${name})
  endif()
  # From the build folder: with the shared compiler cache, __FILE__ is relative to it, and
  # tests find their data beside their source through it.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "OLDHOUSE_CONTENT_DIR=${OLDHOUSE_CONTENT_DIR}" LABELS ${labels})
endfunction()

# oldhouse_test_fixture(NAME SOURCES <files> [DEPS ...])
# A static library of test code that several test programs link; the test programs whose
# folders hold its files leave them out of their own sources.
function(oldhouse_test_fixture name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC oldhouse_options ${ARG_DEPS} GTest::gtest)
  set_property(GLOBAL APPEND PROPERTY OLDHOUSE_SHARED_TEST_SOURCES ${ARG_SOURCES})
endfunction()

# oldhouse_bench(NAME SOURCES <files> [DEPS ...])
function(oldhouse_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE oldhouse_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Precompiled headers. nlohmann/json and spdlog reach most translation units (the reflection
# header needs json's full definition), so one precompiled header of them and the standard
# library is built once per preset and every C++ target of the project reuses it. ccache caches
# both (its sloppiness must allow pch_defines,time_macros), but a precompiled header holds the
# path of its build folder, so where ccache shares objects between checkouts, everything built
# on it would miss the cache of every other checkout: with ccache as the launcher the shared
# cache is worth more, and the default is off. -DOLDHOUSE_PCH=ON|OFF decides either way.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(oldhouse_pch_default OFF)
else()
  set(oldhouse_pch_default ON)
endif()
option(OLDHOUSE_PCH "Precompile the heavy third-party headers" ${oldhouse_pch_default})

function(oldhouse_collect_targets dir out)
  get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    oldhouse_collect_targets(${sub} found)
    list(APPEND here ${found})
  endforeach()
  set(${out} ${here} PARENT_SCOPE)
endfunction()

# True in `out` when `target` compiles against SDL, whose flags (_DEFAULT_SOURCE, _XOPEN_SOURCE)
# change the C library headers and so do not fit the shared precompiled header. Each target's
# answer is kept in a global property: the targets share most of their dependencies, and an
# unremembered walk visits every path through them, which grows exponentially with the house.
function(oldhouse_uses_sdl target out)
  get_property(known GLOBAL PROPERTY "OLDHOUSE_USES_SDL_${target}" SET)
  if(known)
    get_property(answer GLOBAL PROPERTY "OLDHOUSE_USES_SDL_${target}")
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  set(answer FALSE)
  if(target STREQUAL "PkgConfig::SDL2")
    set(answer TRUE)
  elseif(TARGET ${target})
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported)
      get_target_property(type ${target} TYPE)
      set(deps)
      if(NOT type STREQUAL INTERFACE_LIBRARY)
        get_target_property(deps ${target} LINK_LIBRARIES)
      endif()
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(dep ${deps} ${interface})
        if(dep)
          oldhouse_uses_sdl(${dep} found)
          if(found)
            set(answer TRUE)
            break()
          endif()
        endif()
      endforeach()
    endif()
  endif()
  set_property(GLOBAL PROPERTY "OLDHOUSE_USES_SDL_${target}" ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level list, when every target exists.
function(oldhouse_apply_pch)
  if(NOT OLDHOUSE_PCH)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/oldhouse_pch.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Only here to build the shared precompiled header.\n")
  endif()
  add_library(oldhouse_pch STATIC ${source})
  target_link_libraries(oldhouse_pch PRIVATE oldhouse_options)
  set(pch_headers
    <nlohmann/json.hpp> <spdlog/spdlog.h>
    <algorithm> <array> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <vector>)
  target_precompile_headers(oldhouse_pch PRIVATE ${pch_headers})
  # The SDL files get one of their own, built with SDL's flags and holding SDL's headers too.
  if(TARGET PkgConfig::SDL2)
    set(sdl_source ${CMAKE_BINARY_DIR}/oldhouse_sdl_pch.cpp)
    if(NOT EXISTS ${sdl_source})
      file(WRITE ${sdl_source} "// Only here to build the SDL files' precompiled header.\n")
    endif()
    add_library(oldhouse_sdl_pch STATIC ${sdl_source})
    target_link_libraries(oldhouse_sdl_pch PRIVATE oldhouse_options PkgConfig::SDL2)
    target_precompile_headers(oldhouse_sdl_pch PRIVATE <SDL.h> ${pch_headers})
  endif()
  oldhouse_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(target MATCHES "^oldhouse_(sdl_)?pch$" OR NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    oldhouse_uses_sdl(${target} sdl)
    if(NOT sdl)
      target_precompile_headers(${target} REUSE_FROM oldhouse_pch)
    elseif(TARGET oldhouse_sdl_pch)
      target_precompile_headers(${target} REUSE_FROM oldhouse_sdl_pch)
    endif()
  endforeach()
endfunction()
