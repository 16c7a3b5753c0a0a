#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12, 13 or unstable machine for Zorvantile, builds it, then runs the
# program or the tests. All that changes the machine is done here, before the tests: the
# packages, and for the tests the clean Debian root that autopkgtest installs the package
# into. Each build is a CMake workflow preset (CMakePresets.json), which configures,
# builds and tests it.
#   tools/dev.sh run      install what is missing, build, start the program
#   tools/dev.sh test     install what is missing, then the dev and asan workflows (every
#                         test, then every test again under the sanitizers with short fuzz
#                         runs), then each platform whose Qt or Debian roots are there:
#                         the web and windows workflows and the Raspberry Pi packages;
#                         last, every test and platform that was skipped, with the reason
#   tools/dev.sh quick    the dev workflow only
#   tools/dev.sh windows  build Qt for Windows once (about half an hour), then the windows
#                         workflow: the Windows program, its zip and its installer, tested
#                         under Wine
#   tools/dev.sh web      build Qt for WebAssembly once (about 10 minutes), then the web
#                         workflow: the page as a folder of static files for any web
#                         server, build-web/site, tested in headless Chromium
#   tools/dev.sh pi       register QEMU for arm64, armhf and s390x programs and make their
#                         Debian roots once (about 15 minutes), then the Raspberry Pi's
#                         packages, build/zorvantile_<version>_arm64.deb and _armhf.deb,
#                         and a big-endian (s390x) build, tested under QEMU
# A second run installs nothing new and rebuilds only what changed.
set -euo pipefail

mode=${1:-}
if [[ ! $mode =~ ^(run|test|quick|windows|web|pi)$ ]]; then
    echo "usage: $0 run|test|quick|windows|web|pi" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
source tools/packages.sh

# What the program needs to build: debian/control's Build-Depends.
require_build_dependencies
if [[ $mode =~ ^(test|quick)$ ]]; then
    require_packages \
        xvfb xauth `# a real X server for the tests of the look` \
        dbus-daemon dbus-bin at-spi2-core `# the accessibility bus a screen reader uses` \
        python3 `# the resource check and the list of skipped tests` \
        python3-pefile gcc-mingw-w64-i686 `# the executable's Windows resources` \
        desktop-file-utils appstream lintian `# the Debian package` \
        autopkgtest mmdebstrap uidmap `# its tests, installed in a clean Debian root` \
        clang `# the sanitizers and the fuzz targets` \
        clang-format shellcheck `# the format check: the C++ and the shell scripts`
    # clang's runtime for the sanitizers and libFuzzer is named by clang's major version,
    # which is the release's own (14 on Debian 12, 19 on Debian 13).
    require_packages "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
    # The screen reader and its speech (espeak-ng-data holds every language's voice),
    # without the desktop that Orca recommends; a window manager; reading screenshots;
    # software-centre data.
    require_packages --no-recommends \
        orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
        pulseaudio pulseaudio-utils `# the sound server it speaks through` \
        procps `# pgrep, to find an Orca running: it runs once for each user` \
        locales `# a German desktop for the screen reader, made by localedef` \
        openbox xdotool x11-utils imagemagick \
        appstream-compose librsvg2-common `# and the loader it reads the scalable icon with`
    # The clean Debian root that autopkgtest installs the package into, made once; the
    # package's test finds it here.
    ZORVANTILE_TEST_ROOT=$(tools/test-root.sh amd64)
    export ZORVANTILE_TEST_ROOT
fi
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# ctest's summary names the tests that did not run, but not why: each test preset keeps
# its results in junit.xml of its build folder, and the end of the run lists every
# skipped test with its reason, and every platform that did not run with its own.
skipped_platforms=()
workflow() { # <workflow preset> <its build folder> <what it is>
    cmake --workflow --preset "$1"
    ran+=("$2/junit.xml" "$3")
}
list_skipped() {
    local index
    for ((index = 0; index < ${#ran[@]}; index += 2)); do
        python3 tools/skipped_tests.py "${ran[index]}" "${ran[index + 1]}"
    done
    if ((${#skipped_platforms[@]})); then
        echo "Platforms not built or tested here:"
        printf '  %s\n' "${skipped_platforms[@]}"
    fi
}
# Builds and tests a platform where the set-up has made what it needs, else notes why not.
# <build folder> is "" where the platform runs no ctest.
# A part that the platform's run could not build or test, which it names on a line of
# its own beginning "SKIP: ", is listed at the end too.
platform() { # <tools script> <build folder> <what it is>
    local missing output line
    missing=$("tools/$1" missing)
    if [[ -n $missing ]]; then
        skipped_platforms+=("$3: $missing")
        return
    fi
    output=$(mktemp)
    "tools/$1" run | tee "$output"
    while IFS= read -r line; do
        skipped_platforms+=("$3: ${line#SKIP: }")
    done < <(grep '^SKIP: ' "$output" || true)
    rm -f "$output"
    [[ -z $2 ]] || ran+=("$2/junit.xml" "$3")
}

ran=()
case $mode in
run)
    cmake --preset dev >/dev/null
    cmake --build --preset dev
    exec build/zorvantile
    ;;
quick)
    workflow dev build "Ordinary build"
    list_skipped
    ;;
test)
    workflow dev build "Ordinary build"
    workflow asan build-sanitize "Sanitizer build"
    platform web.sh build-web "The page in Chromium"
    platform windows.sh build-windows "The Windows program under Wine"
    platform pi.sh "" "The Raspberry Pi packages and the big-endian build under QEMU"
    list_skipped
    ;;
windows)
    tools/windows.sh setup
    tools/windows.sh run
    ;;
web)
    tools/web.sh setup
    tools/web.sh run
    ;;
pi)
    tools/pi.sh setup
    tools/pi.sh run
    ;;
esac
