# SPDX-License-Identifier: GPL-3.0-or-later

# The web preset's toolchain: Qt for WebAssembly as tools/web-qt.sh builds it from
# Debian's source of Qt, which chains to Debian's emscripten through the layout that
# tools/web-env.sh makes and the preset's EMSDK names.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/web-qt.sh --where
                OUTPUT_VARIABLE qt_for_web OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${qt_for_web}/.complete OR NOT EXISTS $ENV{EMSDK}/.complete)
    message(FATAL_ERROR "Qt for WebAssembly is not built: tools/dev.sh web builds it once")
endif()
include(${qt_for_web}/lib/cmake/Qt6/qt.toolchain.cmake)
