# The browser build's libraries, made by web/build-deps with emscripten from Debian's sources and
# kept in a cache outside the tree. Included by the top-level CMakeLists for an emscripten build.
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/web/build-deps
  OUTPUT_VARIABLE MORVA_WEB_DEPS
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE deps_failed)
if(deps_failed OR NOT IS_DIRECTORY "${MORVA_WEB_DEPS}")
  message(FATAL_ERROR "web/build-deps could not build the browser build's libraries")
endif()
message(STATUS "Browser build libraries: ${MORVA_WEB_DEPS}")
list(APPEND CMAKE_FIND_ROOT_PATH ${MORVA_WEB_DEPS})
list(APPEND CMAKE_PREFIX_PATH ${MORVA_WEB_DEPS})

# The targets the engine links on the desktop through pkg-config, made here by hand. The
# libraries are named by path: emscripten takes -lSDL2 for its own port, which it would download.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${MORVA_WEB_DEPS}/include/SDL2;${MORVA_WEB_DEPS}/include"
  INTERFACE_LINK_LIBRARIES "${MORVA_WEB_DEPS}/lib/libSDL2.a")
# OpenGL ES 2 is the browser's WebGL, part of every emscripten link.
add_library(PkgConfig::GLES INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::STB INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::STB PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${MORVA_WEB_DEPS}/include/stb"
  INTERFACE_LINK_LIBRARIES "${MORVA_WEB_DEPS}/lib/libstb.a")

# The pictures and sounds are the desktop build's, re-encoded for the browser by its
# morva_web_assets target (`make web` builds it); the page's icons and pictures come from its
# generator.
set(MORVA_WEB_ASSETS ${PROJECT_SOURCE_DIR}/build/web-assets)
set(MORVA_WEB_ICONS ${PROJECT_SOURCE_DIR}/build/assets/web-icons)
# The pictures the page shows itself (art/PagePictures.h), plain files beside it, never packed.
set(MORVA_WEB_PAGE_PICTURES ${PROJECT_SOURCE_DIR}/build/assets/page)
