# SPDX-License-Identifier: GPL-3.0-or-later

# The web preset's toolchain: Qt for WebAssembly, which chains to Debian's emscripten
# through the layout that the preset's EMSDK names. ZORVANTILE_QT_PREFIX names the Qt; by
# default it is the one that tools/dev.sh web builds from Debian's source of Qt into the
# cache folder.
include(${CMAKE_CURRENT_LIST_DIR}/CacheFolder.cmake)
set(ZORVANTILE_QT_PREFIX "${ZORVANTILE_CACHE_DIR}/qt-web" CACHE PATH "Qt for WebAssembly")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZORVANTILE_QT_PREFIX)
if(NOT EXISTS ${ZORVANTILE_QT_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake OR NOT EXISTS $ENV{EMSDK}/.complete)
    message(FATAL_ERROR "No Qt for WebAssembly in ${ZORVANTILE_QT_PREFIX}: tools/dev.sh web builds it once")
endif()
include(${ZORVANTILE_QT_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
# A static Qt links the plugins it imports, and Debian's Qt 6.8 imports none by itself:
# without its platform plugin the page would not start.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
