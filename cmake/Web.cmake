# The browser build: the libraries scripts/web-deps built with emscripten, and the header-only
# libraries of the desktop build's Debian packages, as the same targets the desktop build finds.
if(NOT OLDHOUSE_WEB_PREFIX)
  if(DEFINED ENV{OLDHOUSE_WEB_DEPS_DIR})
    set(OLDHOUSE_WEB_PREFIX $ENV{OLDHOUSE_WEB_DEPS_DIR}/current)
  else()
    set(OLDHOUSE_WEB_PREFIX $ENV{HOME}/.cache/oldhouse/web-deps/current)
  endif()
endif()
get_filename_component(OLDHOUSE_WEB_PREFIX ${OLDHOUSE_WEB_PREFIX} REALPATH)
if(NOT EXISTS ${OLDHOUSE_WEB_PREFIX}/.done)
  message(FATAL_ERROR "no web libraries in ${OLDHOUSE_WEB_PREFIX}: run scripts/web-deps")
endif()
set(web ${OLDHOUSE_WEB_PREFIX})

function(oldhouse_web_import name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib ${ARG_LIBS})
    list(APPEND libs ${web}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

# Logging compiles into the game from its headers, with fmt's.
oldhouse_web_import(spdlog::spdlog INCLUDES ${web}/include DEFINES FMT_HEADER_ONLY)
oldhouse_web_import(nlohmann_json::nlohmann_json INCLUDES ${web}/include)
oldhouse_web_import(PkgConfig::SODIUM LIBS sodium INCLUDES ${web}/include)
oldhouse_web_import(PkgConfig::PUGIXML LIBS pugixml INCLUDES ${web}/include)
oldhouse_web_import(PkgConfig::SDL2 LIBS SDL2_ttf SDL2_mixer SDL2_image freetype SDL2
  INCLUDES ${web}/include/SDL2 ${web}/include/freetype2 ${web}/include)
