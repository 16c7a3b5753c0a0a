#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The arm64 Debian package, for the Raspberry Pi (64-bit Raspberry Pi OS is Debian for
# arm64) and any other arm64 Debian of this machine's release: cross-built from debian/ by
# sbuild in a clean build root, its portable test suites run in the build under QEMU, then
# installed and tested by autopkgtest in a clean arm64 root under QEMU
# (packaging/debian/arm64_package.sh). Both roots are tar files in the cache; sbuild and
# autopkgtest unpack them afresh into user namespaces of their own, so nothing here needs
# root but the set-up.
#   tools/pi.sh setup    install what it needs, register QEMU for arm64 programs and make
#                        the roots, once (about 6 minutes)
#   tools/pi.sh missing  print in one line what the package's build and test lack here,
#                        with the command that makes it; nothing where they can run
#   tools/pi.sh run      the package and its tests; leaves the package in build/,
#                        zorvantile_<version>_arm64.deb
#   tools/pi.sh --where  the build root's tar file
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/cache.sh

mode=${1:-}
if [[ ! $mode =~ ^(setup|missing|run|--where)$ ]]; then
    echo "usage: $0 setup|missing|run|--where" >&2
    exit 2
fi
release=$(debian_release)
mapfile -t mirrors < <(debian_mirrors "$release")
mapfile -t apt_options < <(root_apt_options)
# The build root: amd64 with the arm64 cross compilers and the build dependencies of
# debian/control for arm64 (and Google Benchmark's, for tools/bench.sh); named by them,
# so that a changed debian/control makes it anew.
build_root=$cache_dir/sbuild-$release-amd64-arm64-$(sha256sum debian/control | cut -c1-8).tar
if [[ $mode == --where ]]; then
    echo "$build_root"
    exit 0
fi
packages=(
    qemu-user-static # arm64 programs run here
    sbuild mmdebstrap autopkgtest uidmap # the roots, the build and the installed tests
    arch-test # which mmdebstrap needs to make a root of another architecture
    dpkg-dev lintian binutils # the package's checks
)
# QEMU's entry in binfmt_misc, as systemd-binfmt would make it from QEMU's own line; its
# F flag opens QEMU at once, so that it serves inside every root too.
arm64_emulation=/proc/sys/fs/binfmt_misc/qemu-aarch64
emulation_line=/usr/lib/binfmt.d/qemu-aarch64.conf

if [[ $mode == missing ]]; then
    if absent=$(missing_packages "${packages[@]}") && [[ -n $absent ]]; then
        echo "not installed: ${absent//$'\n'/ }; tools/dev.sh pi installs them"
    elif [[ ! -f $build_root || ! -f $(tools/test-root.sh --where arm64) ]]; then
        echo "the arm64 Debian roots are not made; tools/dev.sh pi makes them once (about" \
            "6 minutes)"
    elif [[ $(head -1 "$arm64_emulation" 2>/dev/null) != enabled ]]; then
        echo "QEMU is not registered for arm64 programs (binfmt_misc); tools/dev.sh pi" \
            "registers it"
    fi
    exit 0
elif [[ $mode == setup ]]; then
    require_packages --no-recommends "${packages[@]}"
    if [[ ! -f /proc/sys/fs/binfmt_misc/status ]]; then
        as_root mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    fi
    if [[ $(head -1 "$arm64_emulation" 2>/dev/null) != enabled ]]; then
        grep -v '^#' "$emulation_line" | as_root tee /proc/sys/fs/binfmt_misc/register \
            >/dev/null
    fi
    start=$SECONDS
    # The clean arm64 root that autopkgtest installs the package into.
    tools/test-root.sh arm64 >/dev/null
    (
        lock_cache "$(basename "$build_root")"
        [[ -f $build_root ]] && exit 0
        echo "Making the $release build root for arm64 with mmdebstrap" >&2
        rm -f "$build_root.part"
        # The hooks' words are mmdebstrap's to expand, inside the root.
        # shellcheck disable=SC2016
        mmdebstrap --format=tar --variant=buildd --architectures=amd64,arm64 \
            --include=crossbuild-essential-arm64,libbenchmark-dev:arm64 \
            --customize-hook='mkdir -p "$1/tmp/zorvantile/debian"' \
            --customize-hook='copy-in debian/control /tmp/zorvantile/debian' \
            --customize-hook='chroot "$1" apt-get -y --no-install-recommends build-dep -a arm64 -P cross /tmp/zorvantile' \
            --customize-hook='rm -r "$1/tmp/zorvantile"' \
            "${apt_options[@]}" "$release" "$build_root.part" "${mirrors[@]}" >&2 \
            || { rm -f "$build_root.part"; exit 1; }
        mv "$build_root.part" "$build_root"
    )
    echo "arm64 roots ready in $((SECONDS - start)) s"
    exit 0
fi

# The version is the package's, as debian/changelog names it.
packaging/debian/arm64_package.sh "$PWD" "$(dpkg-parsechangelog -S Version)" "$build_root" \
    "$(tools/test-root.sh --where arm64)" "$PWD/build"
