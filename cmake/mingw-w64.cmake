# Cross-building the Windows programs with MinGW-w64 (scripts/build-windows.sh).
# The -posix compilers: their C++ library has std::thread, the -win32 ones'
# has not. Tests run under wine64 through CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_AR ${mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw}-ranlib CACHE FILEPATH "")
# Debian keeps the 64-bit loader out of PATH when the 32-bit one is absent.
find_program(GLIMMORE_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GLIMMORE_WINE64})
# Libraries and headers come from the cross prefix (GLIMMORE_WINDOWS_PREFIX:
# SDL2 and libpng built by the script) and MinGW's own root; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${GLIMMORE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
