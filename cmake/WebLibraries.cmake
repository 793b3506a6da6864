# The libraries of the browser build, under the names the desktop's find_package gives, made
# from what scripts/web.sh built into ZUV_WEB_PREFIX (Debian's sources, compiled with Emscripten).
# Header-only libraries sit in its include folder, away from the host's other headers.
set(ZUV_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "The web libraries' install prefix")
if(NOT EXISTS "${ZUV_WEB_PREFIX}/lib/libsqlite3.a")
  message(FATAL_ERROR "No web libraries in ${ZUV_WEB_PREFIX}: scripts/web.sh builds them")
endif()

function(zuv_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes "${ZUV_WEB_PREFIX}/include")
  foreach(dir IN LISTS ARG_INCLUDES)
    list(APPEND includes "${ZUV_WEB_PREFIX}/include/${dir}")
  endforeach()
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${ZUV_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# What the toolchain's libc++ lacks of C++20, before its own headers.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web-include")

zuv_web_library(nlohmann_json::nlohmann_json)
zuv_web_library(glm::glm)
zuv_web_library(CLI11::CLI11)
zuv_web_library(PkgConfig::STB INCLUDES stb)
zuv_web_library(SQLite::SQLite3 LIBS sqlite3)
zuv_web_library(pugixml::pugixml LIBS pugixml)
zuv_web_library(simdjson::simdjson LIBS simdjson)
zuv_web_library(Freetype::Freetype LIBS freetype INCLUDES freetype2)
zuv_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath INCLUDES bullet)
