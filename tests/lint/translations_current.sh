#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .ts files as lupdate leaves them: lupdate's own command, run on a copy of the
# sources and of the .ts files, must change nothing (no text missing, no note lost, no
# place moved), or a translator who updates them meets unfinished work that is not theirs.
#   translations_current.sh <source folder> <work folder> <lupdate command ending in -ts>
set -euo pipefail
source_folder=$1 work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
# lupdate writes each text's place relative to its .ts file: the copy keeps the layout,
# of the folders that the command reads and of the .ts files.
for folder in "$@" translations; do
    if [[ $folder != -* && -d $source_folder/$folder ]]; then
        mkdir -p "$work/$(dirname "$folder")"
        cp -r "$source_folder/$folder" "$work/$folder"
    fi
done
cd "$work"
"$@" translations/*.ts
changed=0
for ts in translations/*.ts; do
    if ! diff -u "$source_folder/$ts" "$ts"; then
        changed=1
    fi
done
if ((changed)); then
    echo "FAIL: the .ts files are not up to date; run: cmake --build <build folder> --target update_translations"
    exit 1
fi
echo "PASS: lupdate changes none of the .ts files"
