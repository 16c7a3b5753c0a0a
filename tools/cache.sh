# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tools that build what the tests use and keep it between runs, in one
# folder outside the clone, which cmake/CacheFolder.cmake names (Qt for Windows and for
# WebAssembly, Debian's Qt source, emscripten's layout, the Debian roots): its place, and
# one lock for each cache, so that two runs at once (from two clones, say) never build the
# same cache together, and the one that waited finds it made. A cache counts only once its
# builder has marked it complete, as its last step, with the key of what it was made
# from: a build cut off half-way, or made from other options, is made again, never used.
#   cache_dir              the folder
#   lock_cache <name>      waits for the cache's lock and holds it until the (sub)shell
#                          that took it ends
#   cache_made <folder> <key>   whether the folder was made complete, from that key

cache_dir=$(cmake -P "$(dirname "${BASH_SOURCE[0]}")/../cmake/CacheFolder.cmake")

lock_cache() {
    mkdir -p "$cache_dir"
    local lock
    exec {lock}>"$cache_dir/$1.lock"
    flock "$lock"
}

cache_made() {
    [[ $(cat "$1/.complete" 2>/dev/null) == "$2" ]]
}
