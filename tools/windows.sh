#!/usr/bin/env bash
# The Windows program, cross-built with Debian's MinGW-w64 against Qt for Windows built
# from Debian's own Qt source (tools/windows-qt.sh), and tested under Wine.
#   tools/windows.sh test  build and test under Wine if Qt for Windows is built, else
#                          say in one line that this was skipped
#   tools/windows.sh all   also install what is missing and build Qt for Windows first
set -euo pipefail
cd "$(dirname "$0")/.."
qt=$(tools/windows-qt.sh --where)
if [[ ${1:-} == test && ! -f $qt/.complete ]]; then
    echo "Windows build and Wine tests skipped: Qt for Windows is not built yet;" \
        "tools/dev.sh windows builds it once (about an hour)."
    exit 0
fi
echo "The Windows build is not written yet." >&2
exit 1
