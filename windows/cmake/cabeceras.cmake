# The host's header-only libraries (nlohmann-json, CLI11) serve the Windows build too, but their
# own CMake packages would add the host's /usr/include, where the Linux ICU, libwmf and C library
# headers live. A folder holding only their headers stands in.
set(TORNELO_CABECERAS_ANFITRION ${CMAKE_BINARY_DIR}/cabeceras-anfitrion)
foreach(carpeta nlohmann CLI)
  if(NOT EXISTS ${TORNELO_CABECERAS_ANFITRION}/${carpeta})
    file(MAKE_DIRECTORY ${TORNELO_CABECERAS_ANFITRION})
    file(CREATE_LINK /usr/include/${carpeta} ${TORNELO_CABECERAS_ANFITRION}/${carpeta} SYMBOLIC)
  endif()
endforeach()
