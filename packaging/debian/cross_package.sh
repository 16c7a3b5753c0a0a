#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package for another architecture, as Debian's build daemons build it and as
# its users meet it, run here under QEMU:
# - cross-built by sbuild (--host, the cross profile) in a clean build root, where the
#   build runs the portable test suites, programs of that architecture, under QEMU;
# - it is a package of that architecture's programs, and lintian finds nothing in it at
#   its strictest;
# - given a test root: installed into it, a clean root of that architecture, it passes its
#   autopkgtest tests (debian/tests): the program starts on a private X server, a click
#   on its answer button shows the tip from /etc; --help and --version; purged, nothing
#   of it is left. Without one, the package is only built and checked (a big-endian
#   build, say, whose suites are what matters).
# Each step prints how long it took: under emulation, which is no real machine's speed.
#   cross_package.sh <architecture> <source-dir> <version> <build root> <out-dir> [<test root>]
# The roots are tar files that tools/pi.sh makes, having installed sbuild, autopkgtest
# and lintian; QEMU must be registered in binfmt_misc for the architecture.
# Works in <out-dir>/<architecture>-package, and leaves a tested package in <out-dir>.
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"
architecture=$1 source_dir=$(realpath "$2") version=$3 build_root=$4 out_dir=$(realpath "$5")
test_root=${6:-}
# How readelf names each architecture's machine.
declare -A machines=([arm64]=AArch64 [armhf]=ARM [s390x]='IBM S/390')
machine=${machines[$architecture]:?no machine known for $architecture}
require_user_namespaces
work=$out_dir/$architecture-package
rm -rf "$work"
mkdir -p "$work/out"
started=$SECONDS

# 1. The package, built as Debian cross-builds: the compilers and Qt's tools are the build
# machine's, the libraries the architecture's. The source is what git tracks or would
# track.
source=$work/zorvantile-$version
copy_sources "$source_dir" "$source"
step=$SECONDS
# With DEB_BUILD_OPTIONS set, sbuild leaves out nocheck, which it adds to a cross build
# by default: the portable suites run in the build. The root is named by its file, so the
# distribution only names the one of debian/changelog in the .changes.
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$(nproc)" sbuild --chroot-mode=unshare \
    --chroot="$build_root" --dist="$(dpkg-parsechangelog -S Distribution)" \
    --host="$architecture" --profiles=cross --arch-any --no-arch-all --no-source \
    --no-clean-source --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
    --build-dir="$work/out" --nolog) >"$work/sbuild.log" 2>&1 \
    || { tail -60 "$work/sbuild.log"; fail "sbuild"; }
deb=$work/out/zorvantile_${version}_$architecture.deb
[[ -f $deb ]] || { tail -30 "$work/sbuild.log"; fail "sbuild made no $(basename "$deb")"; }
grep -E '^ *[0-9]+% tests passed|^[0-9]+/[0-9]+ Test' "$work/sbuild.log" \
    || fail "the build ran no test suite"
grep -q '100% tests passed' "$work/sbuild.log" || fail "a test suite failed on $architecture"
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes), its suites passing on" \
    "$architecture, in $((SECONDS - step)) s"

# 2. A package of the architecture's programs, and lintian.
[[ $(dpkg-deb -f "$deb" Architecture) == "$architecture" ]] \
    || fail "$(basename "$deb") is not for $architecture"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/lib/zorvantile/zorvantile >"$work/program"
readelf -h "$work/program" | grep -q "Machine: *$machine\$" \
    || fail "the program is not an $architecture program: $(readelf -h "$work/program" | grep Machine)"
check_with_lintian "$work/out/zorvantile_${version}_$architecture.changes"
if [[ -z $test_root ]]; then
    echo "PASS: the $architecture package, built and checked, its suites passing, in" \
        "$((SECONDS - started)) s"
    exit 0
fi

# 3. The installed package's own tests, in a clean root of the architecture under QEMU.
test_installed "$deb" "$source" "$architecture" "$test_root" "$work"

cp "$deb" "$out_dir/"
echo "PASS: the $architecture package, built, checked, installed, started and purged in" \
    "$((SECONDS - started)) s; it is $out_dir/$(basename "$deb")"
