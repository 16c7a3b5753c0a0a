# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the Windows program (the target windows_packages, packaging/windows/CMakeLists.txt):
#   cmake -DBUILD=<build> -DSTAGE=<folder> -DZIP=<zip> -DSETUP=<setup.exe>
#         -DMAKENSIS=<makensis> -DSTRIP=<strip> -DSIGN=<sign.sh> -DNAME=<product>
#         -DADDRESS=<web address> -P Pack.cmake
# Installs the build into the folder afresh, packs it, and makes the uninstaller and the
# installer from it. Our own rather than CPack's NSIS generator: the installer keeps a
# tips.txt the user changed and chooses the tips' language, which CPack's template cannot. With ZORVANTILE_SIGN_PKCS12 in the environment, the program, the
# uninstaller and the installer are signed.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# Qt and the runtime come with their symbols; the program needs none of them.
file(GLOB_RECURSE libraries ${STAGE}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${libraries} COMMAND_ERROR_IS_FATAL ANY)

set(signing "")
if(NOT "$ENV{ZORVANTILE_SIGN_PKCS12}" STREQUAL "")
    execute_process(COMMAND ${SIGN} ${STAGE}/Zorvantile.exe ${NAME} ${ADDRESS}
                    COMMAND_ERROR_IS_FATAL ANY)
    set(signing -DSIGN=${SIGN})
endif()

file(REMOVE ${ZIP} ${SETUP})
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
set(files "")
set(folders "")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${STAGE}/${entry})
        list(APPEND folders ${entry})
    else()
        list(APPEND files ${entry})
    endif()
endforeach()
list(SORT files)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${files}
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)

# The uninstaller removes what was installed, file by file and then folder by folder
# from the deepest, and no more: never tips.txt, which the user may have changed.
set(deletes "")
foreach(file IN LISTS files)
    if(NOT file STREQUAL "tips.txt")
        string(REPLACE "/" "\\" file "${file}")
        string(APPEND deletes "Delete \"$INSTDIR\\${file}\"\n")
    endif()
endforeach()
list(SORT folders ORDER DESCENDING)
set(removals "")
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND removals "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${BUILD}/uninstall-list.nsh "${deletes}")
file(WRITE ${BUILD}/uninstall-folders.nsh "${removals}")

execute_process(COMMAND ${MAKENSIS} -V2 ${signing} -DSTAGE=${STAGE}
                        -DUNINSTALL_LIST=${BUILD}/uninstall-list.nsh
                        -DUNINSTALL_FOLDERS=${BUILD}/uninstall-folders.nsh
                        -DOUT=${BUILD}/Uninstall.exe ${BUILD}/uninstaller.nsi
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MAKENSIS} -V2 ${signing} -DSTAGE=${STAGE}
                        -DUNINSTALLER=${BUILD}/Uninstall.exe -DOUT=${SETUP}
                        ${BUILD}/installer.nsi
                COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${ZIP} zip_size)
file(SIZE ${SETUP} setup_size)
cmake_path(GET ZIP FILENAME zip_name)
cmake_path(GET SETUP FILENAME setup_name)
message(STATUS "Made ${zip_name} (${zip_size} bytes) and ${setup_name} (${setup_size} bytes)")
