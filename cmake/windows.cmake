# SPDX-License-Identifier: GPL-3.0-or-later

# The windows preset's toolchain: Qt for Windows, chained to Debian's MinGW-w64
# compilers. ZORVANTILE_QT_PREFIX names the Qt; by default it is the one that
# tools/dev.sh windows builds from Debian's source of Qt into the cache folder. The
# build's own programs, its helpers and its tests, run under Wine (cmake/Wine.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/CacheFolder.cmake)
set(ZORVANTILE_QT_PREFIX "${ZORVANTILE_CACHE_DIR}/qt-windows" CACHE PATH "Qt for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZORVANTILE_QT_PREFIX)
if(NOT EXISTS ${ZORVANTILE_QT_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
    message(FATAL_ERROR "No Qt for Windows in ${ZORVANTILE_QT_PREFIX}: tools/dev.sh windows builds it once")
endif()
set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${ZORVANTILE_QT_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
