# The same sources as 64-bit Windows programs. Only the tests use it: where the host cannot run
# 32-bit programs, Wine runs the 64-bit twins of the executable and of the test driver.
set(ANCHORDEMO_MINGW_TRIPLET x86_64-w64-mingw32 CACHE STRING "mingw-w64 target triplet")
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-i686.cmake)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
