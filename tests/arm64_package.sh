#!/usr/bin/env bash
# The arm64 Debian package, as a Raspberry Pi's user meets it, run here under QEMU:
# - cross-built by dpkg-buildpackage -a arm64 -Pcross in a Debian 12 build root;
# - lintian finds nothing in it, at any level it reports by default;
# - the test suites, built for arm64 too, pass in an arm64 Debian 12 root on Qt's
#   offscreen platform;
# - installed with apt into a clean arm64 Debian 12 root, the program starts on a
#   private X server, a click on its answer button shows the tip from /etc; purged,
#   nothing of it is left.
# Each step prints how long it took: under emulation, which is no Raspberry Pi's speed.
#   arm64_package.sh <source-dir> <version> <build root> <suites root> <clean root>
# The roots are tar files that tools/pi.sh makes; needs root and QEMU in binfmt_misc.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(realpath "$1")
version=$2
cross_tar=$3
suites_tar=$4
clean_tar=$5

source "$here/x_session.sh"
source "$here/debian_root.sh"
skip_unless_installed lintian xvfb-run xdotool import tesseract qemu-aarch64-static
begin_work
started=${EPOCHREALTIME/./}

# 1. The package, built as Debian cross-builds: the compilers and Qt's tools are the build
# machine's, the libraries arm64's.
step_start
cross=$work/cross
unpack_root "$cross_tar" "$cross"
build=/build/zorvantile-$version # the same path in every root
copy_sources "$source_dir" "$cross$build"
if ! chroot "$cross" sh -c "cd $build && dpkg-checkbuilddeps -a arm64 -P cross" 2>/dev/null; then
    # debian/control asks for more than the cached root has.
    chroot "$cross" apt-get -qq update
    DEBIAN_FRONTEND=noninteractive chroot "$cross" apt-get -qq -y --no-install-recommends \
        build-dep -a arm64 -P cross "$build" >/dev/null
fi
echo "build root unpacked in $(step_seconds) s"
step_start
chroot "$cross" sh -c "cd $build && dpkg-buildpackage -a arm64 -Pcross -us -uc -b" >"$work/package.log" 2>&1 \
    || { tail -30 "$work/package.log"; fail "dpkg-buildpackage -a arm64 failed"; }
deb=$cross/build/zorvantile_${version}_arm64.deb
[[ $(dpkg-deb -f "$deb" Architecture) == arm64 ]] || fail "$(basename "$deb") is not for arm64"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/lib/zorvantile/zorvantile >"$work/program"
readelf -h "$work/program" | grep -q 'Machine: *AArch64' || fail "the program is not an arm64 program"
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes) in $(step_seconds) s"

# 2. lintian.
step_start
lintian --display-info --fail-on error,warning,info "$cross/build/zorvantile_${version}_arm64.changes" \
    || fail "lintian found the above"
echo "lintian: nothing to report ($(step_seconds) s)"

# 3. The suites that need no display, built for arm64 and run in an arm64 root. Each is
# an arm64 program: the build's emulator, QEMU, runs it against the arm64 root's Qt.
# Two stay on amd64: tst_soak, whose 100,000 clicks take over four minutes under QEMU,
# and tst_startup, whose QProcess QEMU 7.2 cannot start (Qt's clone with CLONE_PIDFD is
# refused with EINVAL); step 4 starts the installed program instead.
suites=(tst_anynumbase tst_platform tst_cardcycle tst_linereader tst_tips tst_slowmedium
        tst_look tst_farewell tst_translations)
step_start
if ! chroot "$cross" cmake -S "$build" -B /build/suites -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$build/cmake/aarch64-linux-gnu.cmake" \
    -DZORVANTILE_WERROR="${CI:+ON}" >"$work/suites.log" 2>&1 \
    || ! chroot "$cross" cmake --build /build/suites --parallel "$(nproc)" \
        --target "${suites[@]}" >>"$work/suites.log" 2>&1; then
    tail -30 "$work/suites.log"
    fail "the suites did not build for arm64"
fi
echo "suites built for arm64 in $(step_seconds) s"
step_start
runner=$work/suites
unpack_root "$suites_tar" "$runner"
mkdir "$runner/build"
mount --bind "$cross/build" "$runner/build"
pattern="^($(IFS='|' && echo "${suites[*]}"))\$"
# Every suite named must pass: a skip here would hide what arm64 does differently.
chroot "$runner" ctest --test-dir /build/suites --output-on-failure --no-tests=error \
    -R "$pattern" | tee "$work/ctest.log" || fail "the suites failed on arm64"
if grep -q 'Skipped\|Not Run' "$work/ctest.log"; then
    fail "a suite did not run on arm64"
fi
[[ $(grep -c 'Passed' "$work/ctest.log") == "${#suites[@]}" ]] \
    || fail "not every suite named ran on arm64"
umount -l "$runner/build"
echo "suites passed on arm64 under QEMU in $(step_seconds) s"

# 4. A clean arm64 root: install, start, click, purge.
step_start
unpack_root "$clean_tar" "$work/clean"
echo "clean root unpacked in $(step_seconds) s"
install_start_purge "$work/clean" "$deb" "$work"
echo "PASS: the arm64 package, built, checked, installed, started and purged in" \
    "$(seconds_since "$started") s"
