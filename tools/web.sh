#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program for the browser: built with Debian's emscripten against Qt for WebAssembly
# built from Debian's own Qt source (tools/web-qt.sh), into one folder of static files
# that any web server serves, build-web/site; tested in Debian's Chromium, headless: the
# web workflow.
#   tools/web.sh setup    install what it needs and build Qt for WebAssembly, once
#   tools/web.sh missing  print in one line what the workflow lacks here, with the command
#                         that makes it; nothing where it can run
#   tools/web.sh run      the web workflow, and what the page downloads
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/web-env.sh

# Besides the build dependencies of debian/control, which tools/dev.sh installs first.
packages=(
    emscripten ninja-build dpkg-dev # Qt for WebAssembly and the program
    python3-fonttools # Chinese, Japanese and Korean letters, cut to size
    zopfli brotli # the page's files precompressed for web servers
    chromium chromium-driver python3-selenium # the test in a real browser, driven by WebDriver
    python3 python3-pil # and its screenshots read
)
case ${1:-} in
setup)
    require_packages --no-recommends "${packages[@]}"
    web_environment
    tools/web-qt.sh >&2
    exit
    ;;
missing)
    if absent=$(missing_packages "${packages[@]}") && [[ -n $absent ]]; then
        echo "not installed: ${absent//$'\n'/ }; tools/dev.sh web installs them"
    elif ! web_environment_made || ! tools/web-qt.sh --made; then
        echo "Qt for WebAssembly is not built; tools/dev.sh web builds it once (about 10" \
            "minutes on two cores)"
    fi
    exit
    ;;
run) ;;
*)
    echo "usage: $0 setup|missing|run" >&2
    exit 2
    ;;
esac

# The pictures are made at build time by a tool of the ordinary build, which the web
# preset names.
if [[ ! -x build/resources/zorvantile_make_pictures ]]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target zorvantile_make_pictures
fi
start=$SECONDS
# The site is installed afresh into build-web/site by the web preset's tests.
rm -rf build-web/site
cmake --workflow --preset web
echo "Program for the browser built and tested in $((SECONDS - start)) s"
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
