#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, cross-built with Debian's MinGW-w64 against Qt for Windows built
# from Debian's own Qt source (tools/windows-qt.sh), packed as a zip and an installer,
# and tested under Wine: the windows workflow, build-windows/.
#   tools/windows.sh setup    install what it needs and build Qt for Windows, once
#   tools/windows.sh missing  print in one line what the workflow lacks here, with the
#                             command that makes it; nothing where it can run
#   tools/windows.sh run      the windows workflow
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

# Besides the build dependencies of debian/control, which tools/dev.sh installs first.
packages=(
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev perl # Qt for Windows
    wine64 wine nsis unzip osslsigncode openssl python3 python3-pefile # the program, its packages, their checks
    locales # a German Windows for the installer
    xvfb xauth openbox xdotool x11-utils imagemagick # their X session
)
case ${1:-} in
setup)
    require_packages --no-recommends "${packages[@]}"
    tools/windows-qt.sh >&2
    ;;
missing)
    if absent=$(missing_packages "${packages[@]}") && [[ -n $absent ]]; then
        echo "not installed: ${absent//$'\n'/ }; tools/dev.sh windows installs them"
    elif ! tools/windows-qt.sh --made; then
        echo "Qt for Windows is not built; tools/dev.sh windows builds it once (about half" \
            "an hour on two cores)"
    fi
    ;;
run)
    start=$SECONDS
    cmake --workflow --preset windows
    echo "Windows program built, packed and tested in $((SECONDS - start)) s"
    ;;
*)
    echo "usage: $0 setup|missing|run" >&2
    exit 2
    ;;
esac
