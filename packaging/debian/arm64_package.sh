#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The arm64 Debian package, as a Raspberry Pi's user meets it, run here under QEMU:
# - cross-built by sbuild (--host=arm64, the cross profile) in a clean build root, where
#   the build runs the portable test suites, arm64 programs, under QEMU;
# - it is an arm64 package of arm64 programs, and lintian finds nothing in it at its
#   strictest;
# - installed into a clean arm64 root, it passes its autopkgtest tests (debian/tests):
#   the program starts on a private X server, a click on its answer button shows the tip
#   from /etc; --help and --version; purged, nothing of it is left.
# Each step prints how long it took: under emulation, which is no Raspberry Pi's speed.
#   arm64_package.sh <source-dir> <version> <build root> <test root> <out-dir>
# The roots are tar files that tools/pi.sh makes, having installed sbuild, autopkgtest
# and lintian; QEMU must be registered in binfmt_misc.
# Works in <out-dir>/arm64-package, and leaves the package that passed in <out-dir>.
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"
source_dir=$(realpath "$1") version=$2 build_root=$3 test_root=$4 out_dir=$(realpath "$5")
require_user_namespaces
work=$out_dir/arm64-package
rm -rf "$work"
mkdir -p "$work/out"
started=$SECONDS

# 1. The package, built as Debian cross-builds: the compilers and Qt's tools are the build
# machine's, the libraries arm64's. The source is what git tracks or would track.
source=$work/zorvantile-$version
copy_sources "$source_dir" "$source"
step=$SECONDS
# With DEB_BUILD_OPTIONS set, sbuild leaves out nocheck, which it adds to a cross build
# by default: the portable suites run in the build. The root is named by its file, so the
# distribution only names the one of debian/changelog in the .changes.
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$(nproc)" sbuild --chroot-mode=unshare \
    --chroot="$build_root" --dist="$(dpkg-parsechangelog -S Distribution)" \
    --host=arm64 --profiles=cross --arch-any --no-arch-all --no-source --no-clean-source \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --build-dir="$work/out" \
    --nolog) >"$work/sbuild.log" 2>&1 || { tail -60 "$work/sbuild.log"; fail "sbuild"; }
deb=$work/out/zorvantile_${version}_arm64.deb
[[ -f $deb ]] || { tail -30 "$work/sbuild.log"; fail "sbuild made no $(basename "$deb")"; }
grep -E '^ *[0-9]+% tests passed|^[0-9]+/[0-9]+ Test' "$work/sbuild.log" \
    || fail "the build ran no test suite"
grep -q '100% tests passed' "$work/sbuild.log" || fail "a test suite failed on arm64"
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes), its suites passing on arm64," \
    "in $((SECONDS - step)) s"

# 2. An arm64 package of arm64 programs, and lintian.
[[ $(dpkg-deb -f "$deb" Architecture) == arm64 ]] || fail "$(basename "$deb") is not for arm64"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/lib/zorvantile/zorvantile >"$work/program"
readelf -h "$work/program" | grep -q 'Machine: *AArch64' || fail "the program is not an arm64 program"
check_with_lintian "$work/out/zorvantile_${version}_arm64.changes"

# 3. The installed package's own tests, in a clean arm64 root under QEMU.
test_installed "$deb" "$source" arm64 "$test_root" "$work"

cp "$deb" "$out_dir/"
echo "PASS: the arm64 package, built, checked, installed, started and purged in" \
    "$((SECONDS - started)) s; it is $out_dir/$(basename "$deb")"
