#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own source of the Qt that the Linux build
# uses, with Debian's MinGW-w64 cross compilers and Debian's Qt host tools, and installs
# it into a cache folder outside the clone. A second run finds the cache and does nothing.
#   tools/windows-qt.sh          build the cache if it is missing; print its folder
#   tools/windows-qt.sh --made   exit 0 if it is built, from these options and this Qt
# Needs the packages that tools/dev.sh installs for the Windows build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
source "$here/qt-source.sh"

# Only what the program and its tests use: Core, Gui, Widgets and Test, the windows
# platform plugin and the style plugin. Debian's source leaves out the Wintab headers,
# so tablet events go too.
qt_options=(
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

# The windows platform plugin asks for the DirectWrite font database whenever
# DirectWrite 3 is there, but Qt's Gui builds that database only together with Direct2D,
# which is left out here: the plugin then falls back to the GDI font database. Since Qt
# 6.8 Gui's font database also holds a loader of its own fonts that it defines only with
# Direct2D, and so does not build without it: an empty one stands in. Each guard applied
# once.
prepare_qt_source() {
    local integration=$qt_source/src/plugins/platforms/windows/qwindowsintegration.cpp
    local fonts=$qt_source/src/gui/text/windows/qwindowsfontdatabasebase.cpp
    if ! grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$integration"; then
        sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
            "$integration"
    fi
    if grep -q '^class QCustomFontFileLoader$' "$fonts" \
        && ! grep -q '^class QCustomFontFileLoader {};$' "$fonts"; then
        sed -i '0,/^#endif \/\/ directwrite && direct2d$/s//#else\nclass QCustomFontFileLoader {};\n&/' \
            "$fonts"
    fi
}

toolchain=$top/cmake/mingw-w64-x86_64.cmake
build_qt windows "$toolchain" "about half an hour on two cores" "$(cat "$toolchain")" "${1:-}"
