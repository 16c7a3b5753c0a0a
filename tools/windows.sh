#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, cross-built with Debian's MinGW-w64 against Qt for Windows built
# from Debian's own Qt source (tools/windows-qt.sh), packed as a zip and an installer,
# and tested under Wine: the windows preset, build-windows/, once Qt for Windows and the
# packages are there.
#   tools/windows.sh test  build and test under Wine if Qt for Windows is built, else
#                          say why in one line and exit 77 (skipped); the ctest test
#                          windows of the ordinary build runs this
#   tools/windows.sh all   install what is missing and build Qt for Windows first
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

mode=${1:-}
packages=(
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev perl # Qt for Windows
    qt6-l10n-tools qt6-translations-l10n # the translations, made and deployed
    wine64 wine nsis unzip osslsigncode openssl python3 python3-pefile # the program, its packages, their checks
    locales # a German Windows for the installer
    xvfb xauth openbox xdotool x11-utils imagemagick fonts-liberation2 # their X session
)
qt=$(tools/windows-qt.sh --where)
if [[ $mode == all ]]; then
    require_packages --no-recommends "${packages[@]}"
    tools/windows-qt.sh >&2
elif [[ ! -f $qt/.complete ]]; then
    echo "SKIP: the Windows program, its packages and their tests under Wine: Qt for" \
        "Windows is not built; tools/dev.sh windows builds it once (about half an hour on two cores)."
    exit 77
elif absent=$(missing_packages "${packages[@]}") && [[ -n $absent ]]; then
    echo "SKIP: the Windows program: not installed: ${absent//$'\n'/ };" \
        "tools/dev.sh windows installs them"
    exit 77
fi

start=$(date +%s)
# Afresh, since the cache would keep the Qt for Windows that it was first made with.
cmake --preset windows --fresh -DZORVANTILE_WERROR="${CI:+ON}" >/dev/null
cmake --build --preset windows
echo "Windows program built and packed in $(($(date +%s) - start)) s"
# The portable test suites under Wine, on Qt's offscreen platform (the look needs the
# fonts of the windows platform, which the program's screenshot checks); the resources
# read back from the built program; the program itself, its installer and what a
# screen reader is handed, each on an X server of its own.
ctest --preset windows
