#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zorvantile, builds it, then runs the program or the tests.
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing, build, run every test with ctest;
#                       then the same tests under the sanitizers, and short fuzz runs
# A second run installs nothing new and rebuilds only what changed.
set -euo pipefail

mode=${1:-}
if [[ $mode != run && $mode != test ]]; then
    echo "usage: $0 run|test" >&2
    exit 2
fi
cd "$(dirname "$0")/.."

packages=(
    cmake make g++ pkgconf              # the build
    qt6-base-dev qt6-base-dev-tools     # Qt Widgets, QtTest, moc, uic, rcc
    fonts-liberation2                   # metric-compatible Arial for the window's fonts
)
if [[ $mode == test ]]; then
    packages+=(
        xvfb xauth                      # a real X server for the tests of the look
        dbus-daemon dbus-bin at-spi2-core # the accessibility bus a screen reader uses
        python3 gcc-mingw-w64-i686 icoutils # the executable's Windows resources
        desktop-file-utils appstream dpkg-dev file # the desktop entry and the .deb
        clang libclang-rt-14-dev        # the sanitizers and the fuzz targets
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi

build=build
werror=OFF
if [[ ${CI:-} == true ]]; then
    werror=ON # warnings are errors in CI
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANTILE_WERROR=$werror
cmake --build "$build" --parallel "$(nproc)"

if [[ $mode == run ]]; then
    exec "$build/zorvantile"
fi
ctest --test-dir "$build" --output-on-failure

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, built with
# clang, which also builds the fuzz targets and gives each a short run.
sanitized=build-sanitize
CC=clang CXX=clang++ cmake -S . -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZORVANTILE_WERROR=$werror -DZORVANTILE_FUZZ=ON
cmake --build "$sanitized" --parallel "$(nproc)"
ctest --test-dir "$sanitized" --output-on-failure --label-exclude packaging
