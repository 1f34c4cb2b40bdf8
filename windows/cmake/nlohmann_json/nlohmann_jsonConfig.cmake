include(${CMAKE_CURRENT_LIST_DIR}/../cabeceras.cmake)
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${TORNELO_CABECERAS_ANFITRION})
endif()
