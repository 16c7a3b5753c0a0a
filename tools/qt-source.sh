# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that build Qt for another platform (tools/windows-qt.sh,
# tools/web-qt.sh): Debian's own source of the Qt that the Linux build uses, unpacked
# once into the cache and shared by them, and the licence texts that go with what they
# build. Sets qt_version ("6.4.2"), qt_cache, qt_work and qt_source; exits when Qt's
# development package is missing.
#   build_qt <platform> <toolchain file> <how long it takes> <more of the key> [--made]
#       builds Qt with the options of the array qt_options into the cache folder
#       qt-<platform>, once for every Qt version, set of options and <more of the key>
#       (the compilers' version or settings), and prints that folder; a function
#       prepare_qt_source, where the caller has one, runs first. With --made it only
#       tells whether that build is made (exit 0) or not.
#   add_qt_licences <prefix>  the licence texts into <prefix>/licenses, once
#   unpack_qt_source          downloads and unpacks the source, when it is not there yet

qt_debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true)
qt_debian_version=${qt_debian_version#*:} # the epoch is no part of the file names
qt_version=${qt_debian_version%%+*}
if [[ -z $qt_version ]]; then
    echo "Qt's development package (qt6-base-dev) is not installed" >&2
    exit 1
fi
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
qt_cache=$cache_dir
qt_work=$qt_cache/work-$qt_version
qt_source=$qt_work/qt6-base

# What is shipped or served with a program built on this Qt carries its licence texts
# and Debian's notice of every file of the source.
add_qt_licences() {
    local prefix=$1
    if [[ ! -f $prefix/licenses/copyright.txt ]]; then
        mkdir -p "$prefix/licenses"
        cp "$qt_source/LICENSES/LGPL-3.0-only.txt" "$qt_source/LICENSES/GPL-3.0-only.txt" \
            "$prefix/licenses/"
        cp "$qt_source/debian/copyright" "$prefix/licenses/copyright.txt"
    fi
}

# Through a private deb-src list, so that the machine's own apt sources stay as they
# are; apt checks the download against Debian's archive keyring, and dpkg-source applies
# Debian's patches.
unpack_qt_source() {
    [[ -f $qt_source/.complete ]] && return 0
    (
        lock_cache "qt-source-$qt_version"
        [[ -f $qt_source/.complete ]] && exit 0 # unpacked by the run it waited for
        mkdir -p "$qt_work/lists/partial" "$qt_work/apt-cache/archives/partial"
        # The same suites as the machine's own, on its own mirrors.
        debian_mirrors "$(debian_release)" | sed 's/^deb /deb-src /' >"$qt_work/src.list"
        apt=(-o "Dir::Etc::SourceList=$qt_work/src.list" -o Dir::Etc::SourceParts=/nonexistent
             -o "Dir::State::Lists=$qt_work/lists" -o "Dir::Cache=$qt_work/apt-cache")
        cd "$qt_work" || exit
        apt-get "${apt[@]}" -qq update
        apt-get "${apt[@]}" -qq source --download-only "qt6-base=$qt_debian_version"
        rm -rf "$qt_source"
        # By its full name: an older revision's files may lie beside it.
        dpkg-source -x "qt6-base_$qt_debian_version.dsc" "$qt_source" >/dev/null
        touch "$qt_source/.complete"
    )
}

build_qt() {
    local platform=$1 toolchain=$2 takes=$3 key prefix=$qt_cache/qt-$1 build
    # shellcheck disable=SC2154 # qt_options is the caller's
    key=$(printf '%s\n' "Qt $qt_version" "${qt_options[@]}" "$4" | sha256sum | cut -c1-12)
    if [[ ${5:-} == --made ]]; then
        cache_made "$prefix" "$key"
        return
    fi
    # One build at a time; a run that waited finds the cache made.
    lock_cache "$(basename "$prefix")"
    if ! cache_made "$prefix" "$key"; then
        unpack_qt_source
        if declare -F prepare_qt_source >/dev/null; then
            prepare_qt_source
        fi
        echo "Building Qt $qt_version for $platform into $prefix ($takes)"
        # Kept between runs: a build cut off goes on where it stopped.
        build=$qt_work/build-$platform-$key
        cmake -S "$qt_source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            "${qt_options[@]}" >"$build.log" 2>&1 || { tail -40 "$build.log"; exit 1; }
        cmake --build "$build" --parallel "$(nproc)"
        rm -rf "$prefix" # what a cut-off run installed
        cmake --install "$build" >/dev/null
        echo "$key" >"$prefix/.complete"
    fi
    add_qt_licences "$prefix"
    echo "$prefix"
}
