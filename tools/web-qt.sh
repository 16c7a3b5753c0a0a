#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly from Debian's own source of the Qt that the Linux build uses,
# with Debian's emscripten and Debian's Qt host tools, and installs it into a cache
# folder outside the clone. A second run finds the cache and does nothing.
#   tools/web-qt.sh          build the cache if it is missing; print its folder
#   tools/web-qt.sh --where  print the cache folder, whether or not it is built
# Needs the packages that tools/web.sh installs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/web-env.sh"
source "$here/qt-source.sh"

# Only what the program uses: Core, Gui and Widgets, statically, on one thread (a page
# served as plain static files cannot have the headers that WebAssembly threads need).
# Qt's wasm backing store, which Widgets paint into, is drawn with WebGL, so OpenGL stays.
options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF -DFEATURE_sse2=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
)

emscripten=$(web_emscripten)
if [[ -z $emscripten ]]; then
    echo "Debian's emscripten is not installed" >&2
    exit 1
fi
key=$(printf '%s\n' "${options[@]}" "emscripten $emscripten" | sha256sum | cut -c1-12)
prefix=$qt_cache/qt-$qt_version-wasm-$key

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

web_environment
echo "Building Qt $qt_version for WebAssembly into $prefix (about 20 minutes on two cores)"
build=$qt_work/build-wasm-$key
rm -rf "$build"
cmake -S "$qt_source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$qt_work/configure-wasm.log" 2>&1 \
    || { tail -40 "$qt_work/configure-wasm.log"; exit 1; }
cmake --build "$build" --parallel "$(nproc)"
rm -rf "$prefix" # what a cut-off run installed
cmake --install "$build" >/dev/null
add_qt_licences "$prefix"
touch "$prefix/.complete"
echo "$prefix"
