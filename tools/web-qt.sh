#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's own source of the Qt that the Linux build uses,
# with Debian's emscripten and Debian's Qt host tools, and installs it into a cache
# folder outside the clone. A second run finds the cache and does nothing.
#   tools/web-qt.sh          build the cache if it is missing; print its folder
#   tools/web-qt.sh --where  print the cache folder, whether or not it is built
# Needs the packages that tools/web.sh installs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/web-env.sh"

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

version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev 2>/dev/null || true)
version=${version%%+*}
if [[ -z $version ]]; then
    echo "Qt's development package (qt6-base-dev) is not installed" >&2
    exit 1
fi
emscripten=$(web_emscripten)
if [[ -z $emscripten ]]; then
    echo "Debian's emscripten is not installed" >&2
    exit 1
fi
key=$(printf '%s\n' "${options[@]}" "emscripten $emscripten" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvantile
prefix=$cache/qt-$version-wasm-$key

if [[ ${1:-} == --where ]]; then
    echo "$prefix"
    exit 0
fi
source=$cache/work-$version/qt6-base

# What is served with the page carries the licence texts of the Qt it was built from.
add_licences() {
    if [[ ! -f $prefix/licenses/copyright.txt ]]; then
        mkdir -p "$prefix/licenses"
        cp "$source/LICENSES/LGPL-3.0-only.txt" "$source/LICENSES/GPL-3.0-only.txt" \
            "$prefix/licenses/"
        cp "$source/debian/copyright" "$prefix/licenses/copyright.txt"
    fi
}

if [[ -f $prefix/.complete ]]; then
    add_licences
    echo "$prefix"
    exit 0
fi

# The source, through a private deb-src list, so that the machine's own apt sources
# stay as they are; dpkg-source applies Debian's patches. The Windows build shares it.
work=$cache/work-$version
mkdir -p "$work/lists/partial" "$work/apt-cache/archives/partial"
cat >"$work/src.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt=(-o "Dir::Etc::SourceList=$work/src.sources" -o Dir::Etc::SourceParts=/nonexistent
     -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/apt-cache")
if [[ ! -f $source/CMakeLists.txt ]]; then
    (
        cd "$work"
        apt-get "${apt[@]}" -qq update
        apt-get "${apt[@]}" -qq source --download-only "qt6-base=$(dpkg-query -W \
            -f='${source:Version}' qt6-base-dev)"
        rm -rf "$source"
        dpkg-source -x qt6-base_*.dsc "$source" >/dev/null
    )
fi

web_environment
echo "Building Qt $version for WebAssembly into $prefix (about 20 minutes on two cores)"
build=$work/build-wasm-$key
rm -rf "$build"
cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$work/configure-wasm.log" 2>&1 \
    || { tail -40 "$work/configure-wasm.log"; exit 1; }
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build" >/dev/null
add_licences
touch "$prefix/.complete"
echo "$prefix"
