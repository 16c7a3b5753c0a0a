#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source of the Qt that the Linux build
# uses, with Debian's MinGW-w64 cross compilers and Debian's Qt host tools, and installs
# it into a cache folder outside the clone. A second run finds the cache and does nothing.
#   tools/windows-qt.sh          build the cache if it is missing; print its folder
#   tools/windows-qt.sh --where  print the cache folder, whether or not it is built
# Needs the packages that tools/dev.sh installs for the Windows build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")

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

version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev 2>/dev/null || true)
version=${version%%+*}
if [[ -z $version ]]; then
    echo "Qt's development package (qt6-base-dev) is not installed" >&2
    exit 1
fi
key=$(printf '%s\n' "${options[@]}" "$(cat "$top/cmake/mingw-w64-x86_64.cmake")" \
    | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvantile
prefix=$cache/qt-$version-mingw64-$key

if [[ ${1:-} == --where ]]; then
    echo "$prefix"
    exit 0
fi
source=$cache/work-$version/qt6-base

# What is shipped with the Windows program carries its licence texts and Debian's notice
# of every file of the source, from the source the libraries were built from.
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
# stay as they are; dpkg-source applies Debian's patches.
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

# The windows platform plugin asks for the DirectWrite font database whenever
# DirectWrite 3 is there, but Qt's Gui builds that database only together with Direct2D,
# which is left out here: the plugin then falls back to the GDI font database. One guard,
# applied once.
integration=$source/src/plugins/platforms/windows/qwindowsintegration.cpp
if ! grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$integration"; then
    sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$integration"
fi

echo "Building Qt $version for Windows into $prefix (about an hour on two cores)"
build=$work/build-$key
cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$work/configure.log" \
    || { tail -40 "$work/configure.log"; exit 1; }
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build" >/dev/null
add_licences
touch "$prefix/.complete"
echo "$prefix"
