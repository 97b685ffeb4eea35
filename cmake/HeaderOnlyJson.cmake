# nlohmann-json, a header-only library, as the target nlohmann_json::nlohmann_json:
# Debian's package on Linux; in a cross build, its headers alone, copied into
# an include folder of the build's own, so that the cross compiler never
# searches the rest of the build machine's /usr/include.
include_guard(DIRECTORY)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED)
elseif(NOT TARGET nlohmann_json::nlohmann_json)
  find_path(CINTRELLE_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp
            PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(header_only ${CMAKE_BINARY_DIR}/header_only)
  file(COPY ${CINTRELLE_NLOHMANN_JSON_INCLUDE}/nlohmann DESTINATION ${header_only})
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${header_only}
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${header_only})
endif()
