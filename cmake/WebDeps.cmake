# The third-party libraries of the web build, built with emscripten from Debian's source
# packages by scripts/web-deps.sh at configure time (once: later runs find them built).
# Defines the same targets the desktop build gets from Debian's packages.
set(NEKONIWA_WEB_DEPS "${CMAKE_BINARY_DIR}/third_party" CACHE PATH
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
