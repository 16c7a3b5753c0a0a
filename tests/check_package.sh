#!/usr/bin/env bash
# Checks what a desktop installs: the .desktop entry and AppStream metadata validate, and
# the .deb holds the program beside its tips, the launcher link, the entry, the icon
# and the metadata, and depends on Qt's libraries.
#   check_package.sh <build-dir> <application-id>
set -euo pipefail
build=$1
app_id=$2

for tool in desktop-file-validate appstreamcli cpack dpkg-deb dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

desktop-file-validate "$build/resources/$app_id.desktop"
appstreamcli validate --no-net "$build/resources/$app_id.metainfo.xml"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" \
    || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/zorvantile_*.deb)

contents=$(dpkg-deb -c "$deb")
status=0
for path in \
    ./usr/lib/zorvantile/zorvantile \
    ./usr/lib/zorvantile/tips.txt \
    "./usr/bin/zorvantile -> ../lib/zorvantile/zorvantile" \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
    "./usr/share/metainfo/$app_id.metainfo.xml"; do
    if ! grep -qF -- "$path" <<<"$contents"; then
        echo "FAIL: the package lacks $path"
        status=1
    fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 fonts-liberation2; do
    if ! grep -q "$package" <<<"$depends"; then
        echo "FAIL: the package does not depend on $package ($depends)"
        status=1
    fi
done
if ((status == 0)); then
    echo "PASS: $(basename "$deb") depends on: $depends"
fi
exit $status
