# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by tools/web-qt.sh and tools/web.sh: Debian's emscripten, set out the way Qt
# looks for it, in the cache folder beside the Qt it builds.
#   web_environment   makes the layout if it is missing (or made for another emscripten)
#                     and exports EMSDK, EM_CACHE and NODE_PATH for the tools that follow;
#                     the web preset names the same (CMakePresets.json), so the layout
#                     stays at one place whatever emscripten's version
#   web_environment_made  whether the layout is made, for this emscripten
#   web_emscripten    the version of Debian's emscripten, or nothing when not installed

source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

web_emscripten() {
    local version
    version=$(dpkg-query -W -f='${source:Upstream-Version}' emscripten 2>/dev/null || true)
    echo "${version%%~*}"
}

web_environment_made() {
    [[ $(cat "$cache_dir/emsdk/.complete" 2>/dev/null) == "$(web_emscripten)" ]]
}

web_environment() {
    local version
    version=$(web_emscripten)
    export EMSDK=$cache_dir/emsdk
    # Debian ships emscripten's system libraries prebuilt in a cache that only root may
    # write, and emcc takes a lock in it for every link: a copy of our own, made once.
    export EM_CACHE=$EMSDK/cache
    # emcc's last step runs JavaScript tools that need acorn, which Debian keeps here; a
    # node from elsewhere would not look there.
    export NODE_PATH=/usr/share/nodejs
    # emscripten's commands are Python programs: Debian's Python runs them.
    export EMSDK_PYTHON=/usr/bin/python3
    [[ $(cat "$EMSDK/.complete" 2>/dev/null) == "$version" ]] && return 0
    (
        lock_cache emsdk
        # made by the run it waited for
        [[ $(cat "$EMSDK/.complete" 2>/dev/null) == "$version" ]] && exit 0
        # Qt reads where emscripten is from the SDK's own configuration file, and finds
        # emcc and the CMake toolchain file under it.
        rm -rf "$EMSDK"
        mkdir -p "$EMSDK/upstream/emscripten"
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
        # The commands of /usr/bin come last: where a name is in both, theirs is the one.
        for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten /usr/bin/em*; do
            [[ $entry == */cache ]] || ln -sfn "$entry" "$EMSDK/upstream/emscripten/"
        done
        cp -r /usr/share/emscripten/cache "$EM_CACHE"
        echo "$version" >"$EMSDK/.complete"
    )
}
