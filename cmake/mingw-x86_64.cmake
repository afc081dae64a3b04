# The same program for 64-bit Windows: for hosts whose Wine runs only 64-bit programs (a
# kernel without 32-bit emulation), where the end-to-end tests drive this build.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QL_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
