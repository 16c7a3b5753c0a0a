#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own source of the Qt that the Linux build
# uses, with Debian's MinGW-w64 cross compilers and Debian's Qt host tools, and installs
# it into a cache folder outside the clone. A second run finds the cache and does nothing.
#   tools/windows-qt.sh          build the cache if it is missing; print its folder
#   tools/windows-qt.sh --where  print the cache folder, whether or not it is built
# Needs the packages that tools/dev.sh installs for the Windows build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
source "$here/qt-source.sh"

# Only what the program and its tests use: Core, Gui, Widgets and Test, the windows
# platform plugin and the style plugin. Debian's source leaves out the Wintab headers,
# so tablet events go too.
options=(
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

key=$(printf '%s\n' "${options[@]}" "$(cat "$top/cmake/mingw-w64-x86_64.cmake")" \
    | sha256sum | cut -c1-12)
prefix=$qt_cache/qt-$qt_version-mingw64-$key

if [[ ${1:-} == --where ]]; then
    echo "$prefix"
    exit 0
fi
# One build at a time; a run that waited finds the cache made.
lock_cache "$(basename "$prefix")"
if [[ -f $prefix/.complete ]]; then
    add_qt_licences "$prefix"
    echo "$prefix"
    exit 0
fi

unpack_qt_source

# The windows platform plugin asks for the DirectWrite font database whenever
# DirectWrite 3 is there, but Qt's Gui builds that database only together with Direct2D,
# which is left out here: the plugin then falls back to the GDI font database. One guard,
# applied once.
integration=$qt_source/src/plugins/platforms/windows/qwindowsintegration.cpp
if ! grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$integration"; then
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$integration"
fi

echo "Building Qt $qt_version for Windows into $prefix (about half an hour on two cores)"
build=$qt_work/build-$key
cmake -S "$qt_source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$qt_work/configure.log" \
    || { tail -40 "$qt_work/configure.log"; exit 1; }
cmake --build "$build" --parallel "$(nproc)"
rm -rf "$prefix" # what a cut-off run installed
cmake --install "$build" >/dev/null
add_qt_licences "$prefix"
touch "$prefix/.complete"
echo "$prefix"
