# SPDX-License-Identifier: GPL-3.0-or-later

# The folder that keeps what the set-up builds once and every clone shares: Qt for
# Windows and for WebAssembly, Debian's Qt source, emscripten's layout, the Debian roots.
# It is the user's cache folder as the XDG base directories name it. The toolchain files
# include this file; the shell tools ask it (cmake -P cmake/CacheFolder.cmake prints it).
if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(ZORVANTILE_CACHE_DIR "$ENV{XDG_CACHE_HOME}/zorvantile")
else()
    set(ZORVANTILE_CACHE_DIR "$ENV{HOME}/.cache/zorvantile")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${ZORVANTILE_CACHE_DIR}")
endif()
