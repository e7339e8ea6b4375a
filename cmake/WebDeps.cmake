# The third-party libraries of the web build, built with emscripten from Debian's source
# packages by scripts/web-deps.sh at configure time (once: later runs find them built).
# Defines the same targets the desktop build gets from Debian's packages. The folder is the build
# folder's own unless the environment variable NEKONIWA_WEB_DEPS names one kept outside the
# clone (as .ci/run does), so that a fresh clone finds them built; its first configure decides.
if(NOT "$ENV{NEKONIWA_WEB_DEPS}" STREQUAL "")
  set(web_deps_default "$ENV{NEKONIWA_WEB_DEPS}")
else()
  set(web_deps_default "${CMAKE_BINARY_DIR}/third_party")
endif()
set(NEKONIWA_WEB_DEPS "${web_deps_default}" CACHE PATH
    "Folder of the emscripten-built third-party libraries (may be shared between build folders)")
execute_process(
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/web-deps.sh ${NEKONIWA_WEB_DEPS}
  RESULT_VARIABLE web_deps_result)
if(NOT web_deps_result EQUAL 0)
  message(FATAL_ERROR "scripts/web-deps.sh failed (${web_deps_result})")
endif()

set(web_prefix ${NEKONIWA_WEB_DEPS}/prefix)
function(nekoniwa_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${web_prefix}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES ${web_prefix}/include)
endfunction()

nekoniwa_web_library(pugixml::pugixml libpugixml.a)
nekoniwa_web_library(SQLite::SQLite3 libsqlite3.a)

# SDL2 with SDL2_image and SDL2_ttf (over harfbuzz and freetype): what the headless renderer
# draws with.
nekoniwa_web_library(nekoniwa_web_SDL2 libSDL2.a)
nekoniwa_web_library(nekoniwa_web_freetype libfreetype.a)
nekoniwa_web_library(nekoniwa_web_SDL2_image libSDL2_image.a)
nekoniwa_web_library(nekoniwa_web_harfbuzz libharfbuzz.a)
nekoniwa_web_library(nekoniwa_web_SDL2_ttf libSDL2_ttf.a)
add_library(nekoniwa_web_sdl INTERFACE)
target_include_directories(nekoniwa_web_sdl INTERFACE ${web_prefix}/include/SDL2)
target_link_libraries(nekoniwa_web_sdl INTERFACE nekoniwa_web_SDL2_ttf nekoniwa_web_harfbuzz
  nekoniwa_web_freetype nekoniwa_web_SDL2_image nekoniwa_web_SDL2)
