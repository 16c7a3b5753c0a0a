#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program for the browser: built with Debian's emscripten against Qt for WebAssembly
# built from Debian's own Qt source (tools/web-qt.sh), into one folder of static files
# that any web server serves, build-web/site; tested in Debian's Chromium, headless.
#   tools/web.sh test  build and test in Chromium if Qt for WebAssembly is built, else say
#                      why in one line and exit 77 (skipped); the ctest test web of the
#                      ordinary build runs this
#   tools/web.sh all   install what is missing and build Qt for WebAssembly first
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/web-env.sh

mode=${1:-}
packages=(
    emscripten ninja-build dpkg-dev # Qt for WebAssembly and the program
    fonts-liberation2 # the window's fonts, built into the program
    fonts-noto-cjk python3-fonttools # Chinese, Japanese and Korean letters, cut to size
    gzip brotli # the page's files precompressed for web servers
    chromium python3 python3-pil # the test in a real browser, and its screenshots read
)
if [[ $mode == all ]]; then
    require_packages --no-recommends "${packages[@]}"
    tools/web-qt.sh >&2
    qt=$(tools/web-qt.sh --where)
elif ! qt=$(tools/web-qt.sh --where 2>/dev/null) || [[ ! -f $qt/.complete ]]; then
    echo "SKIP: the program in the browser and its test in Chromium: Qt for WebAssembly is" \
        "not built; tools/dev.sh web builds it once (about 10 minutes on two cores)."
    exit 77
elif absent=$(missing_packages "${packages[@]}") && [[ -n $absent ]]; then
    echo "SKIP: the program in the browser: not installed: ${absent//$'\n'/ };" \
        "tools/dev.sh web installs them"
    exit 77
fi
web_environment

# The pictures are made at build time by a tool of the ordinary build, which the web
# preset names.
if [[ ! -x build/resources/zorvantile_make_pictures ]]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target zorvantile_make_pictures
fi

start=$(date +%s)
# Afresh, since the cache would keep the Qt for WebAssembly that it was first made with.
cmake --preset web --fresh -DZORVANTILE_WERROR="${CI:+ON}" >/dev/null
cmake --build --preset web
echo "Program for the browser built in $(($(date +%s) - start)) s"
# Installed afresh into build-web/site and opened in Chromium (tests/web_page.py) by the
# web preset's tests.
rm -rf build-web/site
ctest --preset web
echo "Measured in headless Chromium on 127.0.0.1: $(cat build-web/figures.json)"

# What a learner's browser downloads to start: the page, Qt's loader, the program; each
# compressed as the build left it beside the file, or else here (the page itself).
site=build-web/site
download=(index.html qtloader.js zorvantile.js zorvantile.wasm)
compressed() { # <suffix> <command...>
    local suffix=$1 file
    shift
    for file in "${download[@]}"; do
        if [[ -f $file$suffix ]]; then cat "$file$suffix"; else "$@" "$file"; fi
    done | wc -c
}
plain=$(cd "$site" && cat "${download[@]}" | wc -c)
gzipped=$(cd "$site" && compressed .gz gzip -9nc)
brotli=$(cd "$site" && compressed .br brotli -c)
echo "Made $site: the page downloads $plain bytes, $gzipped gzipped, $brotli with brotli"
