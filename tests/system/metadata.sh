#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metadata as built: valid for desktop-file-validate
# and for appstreamcli at its strictest, and with the name, summary and screenshot in
# every language the program is translated into.
#   metadata.sh <desktop entry> <metadata> <language>...
# Exit 77 (skipped) where the validators are not installed.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian packages desktop-file-utils, appstream)"
        exit 77
    fi
done
entry=$1 metadata=$2
shift 2

desktop-file-validate "$entry" || fail "desktop-file-validate found the above"
appstreamcli validate --pedantic --no-net "$metadata" >/dev/null \
    || { appstreamcli validate --pedantic --no-net "$metadata"; fail "appstreamcli found the above"; }

for language in "$@"; do
    for key in GenericName Comment Keywords; do
        grep -q "^${key}\[$language\]=." "$entry" || fail "no ${key}[$language] in the desktop entry"
    done
    for element in summary p caption image; do
        grep -q "<$element xml:lang=\"$language\">[^<]" "$metadata" \
            || fail "no <$element xml:lang=\"$language\"> in the metadata"
    done
done
echo "PASS: both valid, in English and in $*"
