#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 or 13 machine for Zorvantile, builds it, then runs the program or the
# tests. All that changes the machine is done here, before the tests: the packages, and
# for the tests the clean Debian root that autopkgtest installs the package into.
#   tools/dev.sh run      install what is missing, build, start the program
#   tools/dev.sh test     install what is missing, build, run every test with ctest, the
#                         Windows tests under Wine among them when Qt for Windows has been
#                         built, the page in Chromium when Qt for WebAssembly has, and
#                         the arm64 package's under QEMU when its Debian roots have been
#                         made; then the same tests under the sanitizers, with short fuzz
#                         runs; last, every test that was skipped, with the reason
#   tools/dev.sh quick    the ordinary build and its tests only, without Windows, the web
#                         and arm64
#   tools/dev.sh windows  build Qt for Windows once (about half an hour), then the Windows
#                         program, its zip and its installer, and test them under Wine
#   tools/dev.sh web      build Qt for WebAssembly once (about 10 minutes), then the
#                         program as a folder of static files for any web server,
#                         build-web/site, and test it in headless Chromium
#   tools/dev.sh pi       register QEMU for arm64 programs and make the arm64 Debian roots
#                         once (about 8 minutes), then the arm64 package for the Raspberry
#                         Pi, build/zorvantile_<version>_arm64.deb, tested under QEMU
# A second run installs nothing new and rebuilds only what changed.
set -euo pipefail

mode=${1:-}
if [[ ! $mode =~ ^(run|test|quick|windows|web|pi)$ ]]; then
    echo "usage: $0 run|test|quick|windows|web|pi" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
source tools/packages.sh

require_packages \
    cmake make g++ pkgconf \
    qt6-base-dev qt6-base-dev-tools `# Qt Widgets, QtTest, moc, uic, rcc` \
    qt6-base-private-dev `# the tests start Qt's session management as a session manager does` \
    qt6-l10n-tools `# lrelease and lupdate, for the translations` \
    fonts-liberation2 `# Arial's metrics, built into the program` \
    librsvg2-bin `# the theme icons, drawn from the scalable one`
if [[ $mode != run ]]; then
    require_packages \
        xvfb xauth `# a real X server for the tests of the look` \
        dbus-daemon dbus-bin at-spi2-core `# the accessibility bus a screen reader uses` \
        python3 `# the resource check and the list of skipped tests` \
        python3-pefile gcc-mingw-w64-i686 `# the executable's Windows resources` \
        desktop-file-utils appstream build-essential debhelper lintian `# the Debian package` \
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
        procps `# pgrep, to find an Orca running: it runs once for each user` \
        locales `# a German desktop for the screen reader, made by localedef` \
        fonts-noto-cjk qt6-translations-l10n `# the Chinese, Japanese and Korean window; Qt's own words` \
        openbox xdotool x11-utils imagemagick \
        appstream-compose librsvg2-common `# and the loader it reads the scalable icon with`
    # The clean Debian root that autopkgtest installs the package into, made once.
    tools/test-root.sh amd64 >/dev/null
fi

werror=()
if [[ ${CI:-} == true ]]; then
    werror=(-DZORVANTILE_WERROR=ON) # warnings are errors in CI
fi
cmake --preset dev "${werror[@]}" >/dev/null
cmake --build --preset dev --parallel "$(nproc)"

# ctest's summary names the tests that did not run, but not why: each run's results are
# kept, and the end of the run lists every skipped test with its reason.
run_tests() { # <test preset> [<ctest option>...]
    if [[ -z ${results:-} ]]; then
        results=$(mktemp -d)
        trap 'rm -rf "$results"' EXIT
    fi
    ctest --preset "$@" --output-junit "$results/$1.xml"
}
list_skipped() { # <test preset> <what it is>, for each run
    while (($#)); do
        python3 tools/skipped_tests.py "$results/$1.xml" "$2"
        shift 2
    done
}

case $mode in
run)
    exec build/zorvantile
    ;;
quick)
    run_tests dev --label-exclude '^(windows|web|pi)$'
    list_skipped dev "Ordinary build"
    ;;
test)
    # The Windows program too, cross-built and run under Wine: the ctest test windows,
    # skipped with its reason where Qt for Windows has not been built; the page in
    # Chromium, the ctest test web, skipped where Qt for WebAssembly has not been built;
    # and the arm64 package under QEMU, the ctest test pi, skipped where its roots are
    # not made.
    run_tests dev
    # Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, built
    # with clang, which also builds the fuzz targets and gives each a short run.
    cmake --preset asan "${werror[@]}" >/dev/null
    cmake --build --preset asan --parallel "$(nproc)"
    run_tests asan
    list_skipped dev "Ordinary build" asan "Sanitizer build"
    ;;
windows)
    tools/windows.sh all
    ;;
web)
    tools/web.sh all
    ;;
pi)
    tools/pi.sh all
    ;;
esac
