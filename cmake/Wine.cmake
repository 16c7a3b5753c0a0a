# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-built for Windows, the build's own programs run under Wine: the helpers that
# make pictures at build time, and the tests. They run through run-under-wine, made
# here in the build folder, in a Wine prefix of the build's own, finding Qt's libraries
# and the MinGW runtime where they are on this machine.
find_program(ZORVANTILE_WINE wine REQUIRED)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_path(GET runtime PARENT_PATH runtime)
# Wine's drive Z: is the whole file system.
set(ZORVANTILE_WINEPATH "")
foreach(folder IN ITEMS ${QT6_INSTALL_PREFIX}/bin ${runtime} ${CMAKE_FIND_ROOT_PATH}/lib)
    string(REPLACE "/" "\\" folder "Z:${folder}")
    list(APPEND ZORVANTILE_WINEPATH "${folder}")
endforeach()
string(REPLACE "/" "\\" ZORVANTILE_WINE_QT_PLUGINS "Z:${QT6_INSTALL_PREFIX}/plugins")
set(ZORVANTILE_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
configure_file(${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh.in
               ${PROJECT_BINARY_DIR}/run-under-wine @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/run-under-wine)
