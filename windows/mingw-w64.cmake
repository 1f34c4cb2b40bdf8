# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads: std::thread and
# the C++ runtime that Qt and Tornelo share). Used for the Windows Qt (scripts/qt-windows) and
# for Tornelo itself (make windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TORNELO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TORNELO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TORNELO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TORNELO_MINGW_PREFIX}-windres)
set(CMAKE_AR ${TORNELO_MINGW_PREFIX}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${TORNELO_MINGW_PREFIX}-ranlib CACHE FILEPATH "")

# Libraries, headers and CMake packages only from the Windows side (a host zlib or zstd must
# never be picked up); programs (moc, rcc...) from the host. The host's header-only packages
# (nlohmann-json, CLI11) are named by their _DIR.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TORNELO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
