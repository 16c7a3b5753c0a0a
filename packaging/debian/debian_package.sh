#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a packager and a desktop user meet it:
# - built with dpkg-buildpackage from a copy of the sources, twice, in two folders, to
#   the same bytes;
# - lintian finds nothing at its strictest, in the packages or in the source package;
# - the desktop entry and the AppStream metadata validate, and appstreamcli compose (what
#   software centres are made from) lists the program with its icon;
# - the tips are a conffile in /etc, reached through a link beside the program, and the
#   program holds no copy of the fonts it depends on;
# - installed into a clean Debian root of this machine's release, the package passes its
#   autopkgtest tests (debian/tests): it starts on a private X server and its first tip
#   comes from /etc; --help and --version; purged, nothing of it is left.
#   debian_package.sh <source-dir> <work-dir> <application-id> <version> <release-date>
# Everything it makes is in <work-dir>, which it empties first. The clean root is a tar
# file that the set-up makes and names in ZORVANTILE_TEST_ROOT; without it, the test skips.
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"
source_dir=$(realpath "$1") work=$2 app_id=$3 version=$4 release_date=$5
for tool in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate autopkgtest; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [[ ! -x /usr/libexec/appstreamcli-compose ]]; then
    echo "SKIP: appstreamcli compose is not installed (Debian package appstream-compose)"
    exit 77
fi
testbed=${ZORVANTILE_TEST_ROOT:-}
if [[ ! -f $testbed ]]; then
    echo "SKIP: no clean Debian root for autopkgtest (ZORVANTILE_TEST_ROOT names none);" \
        "tools/dev.sh test makes one and names it"
    exit 77
fi
if ! grep -q "^$(id -un):" /etc/subuid 2>/dev/null; then
    echo "SKIP: $(id -un) has no subordinate ids for autopkgtest's user namespace;" \
        "tools/dev.sh test gives them"
    exit 77
fi
require_user_namespaces

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")

# 1. Two builds, in two folders of different names, give the same package; the first
# makes the source package too, as an upload has it. (Not reprotest: its variations need
# FUSE for disorderfs and other users to build as, which a test run cannot count on.)
build() { # <folder> <what to build: -F for the source too, -b for the packages only>
    local folder=$work/$1/zorvantile-$version
    copy_sources "$source_dir" "$folder"
    # Without the test suites, which this run of the tests has run already.
    (cd "$folder" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc "$2" -Pnocheck \
        >"$work/$1.log" 2>&1) \
        || { tail -30 "$work/$1.log"; fail "dpkg-buildpackage failed"; }
}
started=$SECONDS
build first -F
build second-elsewhere -b
deb=$work/first/zorvantile_${version}_amd64.deb
[[ -f $work/first/zorvantile-dbgsym_${version}_amd64.deb ]] || fail "no debug-symbols package"
for package in zorvantile zorvantile-dbgsym; do
    cmp -s "$work/first/${package}_${version}_amd64.deb" \
        "$work/second-elsewhere/${package}_${version}_amd64.deb" \
        || fail "two builds of $package differ"
done
echo "built twice alike in $((SECONDS - started)) s: $(basename "$deb") ($(stat -c %s "$deb")" \
    "bytes) and its dbgsym"

# 2. lintian.
check_with_lintian "$work/first/zorvantile_${version}_amd64.changes"

# 3. What a software centre reads.
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/$app_id.desktop"
appstreamcli validate --pedantic --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null \
    || appstreamcli validate --pedantic --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<release version=\"$version\" date=\"$release_date\"" \
    "$tree/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metadata names another release"
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)" +%F)
[[ $(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version) == "$version" \
    && $changelog_date == "$release_date" ]] || fail "debian/changelog names another release"
appstreamcli compose --no-net --origin=zorvantile --result-root="$work/catalog" "$tree" \
    >"$work/compose.log" 2>&1 || { cat "$work/compose.log"; fail "appstreamcli compose failed"; }
catalog=$(find "$work/catalog" -name zorvantile.xml.gz -exec zcat {} +)
grep -q "<id>$app_id</id>" <<<"$catalog" || fail "the catalog does not list $app_id"
grep -q '<icon type="cached"' <<<"$catalog" || fail "the catalog has no icon for $app_id"
echo "compose lists $app_id with icons: $(grep -o '<icon type="cached"[^>]*>' <<<"$catalog" | tr '\n' ' ')"

# 4. The tips: a conffile in /etc, and the link the program reads them through.
dpkg-deb --ctrl-tarfile "$deb" | tar -xOf - ./conffiles | grep -qx /etc/zorvantile/tips.txt \
    || fail "/etc/zorvantile/tips.txt is no conffile"
[[ $(readlink "$tree/usr/lib/zorvantile/tips.txt") == /etc/zorvantile/tips.txt ]] \
    || fail "the program's tips.txt does not lead to /etc"
# One copy of the fonts on the machine, the one fonts-liberation2 keeps up to date.
if grep -q 'Digitized data copyright' "$tree/usr/lib/zorvantile/zorvantile"; then
    fail "the program carries a copy of the Liberation fonts"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 fonts-liberation2; do
    grep -q "$package" <<<"$depends" || fail "no dependency on $package: $depends"
done

# 5. The installed package's own tests, in a clean root of this machine's release.
test_installed "$deb" "$work/first/zorvantile-$version" amd64 "$testbed" "$work"
echo "PASS: the package built, checked, installed, tested and purged"
