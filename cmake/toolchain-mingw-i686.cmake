# Cross build of the 32-bit Windows executable with the mingw-w64 i686 toolchain.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(ANCHORDEMO_MINGW_TRIPLET i686-w64-mingw32 CACHE STRING "mingw-w64 target triplet")
# The compilers of the posix thread model: theirs is the standard library with std::thread,
# std::jthread and std::mutex, which worker threads need; the win32 model's has none of them.
set(CMAKE_C_COMPILER ${ANCHORDEMO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ANCHORDEMO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ANCHORDEMO_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the toolchain's root, never from the host's /usr. The
# prefixes a program names in CMAKE_PREFIX_PATH (an installed Windows SDK) join the root: a prefix
# that is a root is searched as it is, where the root mode would otherwise look for it under
# /usr/<triplet>. Searching the host's paths too (mode BOTH) would let the host's Linux packages
# satisfy a Windows build.
set(CMAKE_FIND_ROOT_PATH /usr/${ANCHORDEMO_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
if(DEFINED ENV{CMAKE_PREFIX_PATH})
  string(REPLACE ":" ";" environment_prefixes "$ENV{CMAKE_PREFIX_PATH}")
  list(APPEND CMAKE_FIND_ROOT_PATH ${environment_prefixes})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each function and variable in a section of its own, so that the link drops what nothing uses.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
# The executable runs alone: no libgcc, libstdc++ or winpthread DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections")
# Optimised builds ship without symbols.
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
