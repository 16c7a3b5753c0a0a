#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The software centres' screenshots as the build makes them: one for every language, each
# of the window's size, and each language's other than the English one.
#   screenshots.sh <make_screenshots> <folder> <language>...
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
tool=$1 folder=$2
shift 2
rm -rf "$folder"
mkdir -p "$folder"
"$tool" "$folder" en "$@"

size() { # <png>: its width x height, from its header
    python3 -c 'import struct, sys
print("%dx%d" % struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24]))' "$1"
}
english=$folder/screenshot-en.png
[[ $(size "$english") == 472x365 ]] || fail "the English screenshot is $(size "$english")"
for language in "$@"; do
    file=$folder/screenshot-$language.png
    [[ -f $file ]] || fail "no screenshot for $language"
    [[ $(size "$file") == 472x365 ]] || fail "the $language screenshot is $(size "$file")"
    ! cmp -s "$file" "$english" || fail "the $language screenshot is the English one"
done
echo "PASS: the window in English and in $*"
