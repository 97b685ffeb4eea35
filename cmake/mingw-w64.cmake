# Cross-building the Windows program on Debian with mingw-w64 (posix threads):
#   cmake -S win32 -B build/win32 -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# No DLL of the compiler's beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# What calc/ takes from glibc, for mingw (see windows-shim/).
set(CMAKE_CXX_FLAGS_INIT
    "-isystem ${CMAKE_CURRENT_LIST_DIR}/windows-shim -include ${CMAKE_CURRENT_LIST_DIR}/windows-shim/posix_locale.h")
