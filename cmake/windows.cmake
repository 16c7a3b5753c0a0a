# SPDX-License-Identifier: GPL-3.0-or-later

# The windows preset's toolchain: Qt for Windows as tools/windows-qt.sh builds it from
# Debian's source of Qt, chained to Debian's MinGW-w64 compilers. The build's own
# programs, its helpers and its tests, run under Wine (cmake/Wine.cmake).
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/windows-qt.sh --where
                OUTPUT_VARIABLE qt_for_windows OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${qt_for_windows}/.complete)
    message(FATAL_ERROR "Qt for Windows is not built: tools/dev.sh windows builds it once")
endif()
set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${qt_for_windows}/lib/cmake/Qt6/qt.toolchain.cmake)
