# Cross build of the 32-bit Windows executable with the mingw-w64 i686 toolchain.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(ANCHORDEMO_MINGW_TRIPLET i686-w64-mingw32 CACHE STRING "mingw-w64 target triplet")
# The POSIX thread model: std::thread, std::mutex and std::condition_variable exist only there.
set(CMAKE_C_COMPILER ${ANCHORDEMO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ANCHORDEMO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ANCHORDEMO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ANCHORDEMO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The executable runs alone: no libgcc, libstdc++ or winpthread DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Optimised builds ship without symbols.
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
