# Shared part of the mingw-w64 cross toolchains (fully static exes): the including file sets
# CMAKE_SYSTEM_PROCESSOR and QL_MINGW_PREFIX first.
set(CMAKE_SYSTEM_NAME Windows)

# The win32 thread model: the posix one links winpthread, which imports GetTickCount64 and so
# keeps the exes from starting on Windows XP. The programs use no threads of the C++ library.
set(CMAKE_C_COMPILER ${QL_MINGW_PREFIX}-gcc-win32)
set(CMAKE_CXX_COMPILER ${QL_MINGW_PREFIX}-g++-win32)
set(CMAKE_RC_COMPILER ${QL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Small exes for bare workstations: optimised for size across files (link-time optimisation),
# and the linker drops every function and datum that nothing uses. The objects also carry plain
# code, for a program that links without link-time optimisation.
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG -flto -ffat-lto-objects" CACHE STRING "Flags of release builds")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
