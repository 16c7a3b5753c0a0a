#!/usr/bin/env bash
# The arm64 Debian package, for the Raspberry Pi (Raspberry Pi OS is Debian 12 for arm64)
# and any other arm64 Debian 12: cross-built by Debian's own tools from debian/ in a
# Debian 12 build root, then tested in arm64 Debian 12 roots under QEMU
# (tests/arm64_package.sh). The three roots are cached in ~/.cache/zorvantile.
#   tools/pi.sh test  the package and its tests, if the roots are cached, else say why in
#                     one line and exit 77 (skipped); the ctest test pi runs this
#   tools/pi.sh all   install what is missing and make the roots first (about 6 minutes)
#   tools/pi.sh --where  the build root, the suites' root and the clean root, on one line
# Needs root, for the Debian roots and for QEMU's entry in binfmt_misc.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

mode=${1:-}
if [[ ! $mode =~ ^(test|all|--where)$ ]]; then
    echo "usage: $0 test|all|--where" >&2
    exit 2
fi
# What the suites link and load, the translations of Qt's own words and the fonts they
# look at (the Chinese window's too); ctest, to run them.
suites_packages=(libqt6widgets6 libqt6test6 qt6-qpa-plugins qt6-translations-l10n
                 fonts-liberation2 fonts-noto-cjk cmake)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zorvantile
amd64_root=$cache/bookworm-minbase.tar       # shared with the amd64 package test
cross_root=$cache/bookworm-arm64-cross.tar   # amd64, with the arm64 cross compilers and libraries
clean_root=$cache/bookworm-arm64-minbase.tar # arm64, as debootstrap leaves it
# arm64, with the suites' packages; named by them, so that a root made for another list
# is made anew.
suites_root=$cache/bookworm-arm64-suites-$(md5sum <<<"${suites_packages[*]}" | cut -c1-8).tar
if [[ $mode == --where ]]; then
    echo "$cross_root $suites_root $clean_root"
    exit 0
fi
packages=(debootstrap qemu-user-static binfmt-support `# the roots and their emulation`
          dpkg-dev lintian binutils `# the package's checks`
          xvfb xauth xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-eng `# the X session`)

if ((EUID != 0)); then
    echo "SKIP: the arm64 package and its tests under QEMU need root (Debian roots, binfmt_misc)"
    exit 77
fi
if [[ $mode == test ]]; then
    for root in "$cross_root" "$suites_root" "$clean_root"; do
        if [[ ! -f $root ]]; then
            echo "SKIP: the arm64 package and its tests under QEMU: the arm64 Debian roots are" \
                "not made; tools/dev.sh pi makes them once (about 6 minutes)."
            exit 77
        fi
    done
fi
require_packages --no-recommends "${packages[@]}"

source tests/debian_root.sh
if ! enable_arm64_emulation; then
    echo "SKIP: the arm64 package and its tests under QEMU: this kernel will not run arm64" \
        "programs through QEMU (binfmt_misc)"
    exit 77
fi
begin_work

# Keeps a root for the next runs, as tar does it: whole, or not at all.
keep_root() { # <folder> <tar>
    chroot "$1" apt-get clean
    rm -f "$1/etc/resolv.conf"
    release_roots
    tar -C "$1" -cf "$2.part" . && mv "$2.part" "$2"
}

apt_in() { # <root> <apt-get arguments>...
    local root=$1
    shift
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get -qq -y --no-install-recommends "$@" \
        >"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; fail "apt-get $* in $root"; }
}

# The build root's build dependencies: those of debian/control, for arm64 where they are
# libraries, and those of the test suites and the benchmarks (tools/bench.sh).
cross_dependencies() { # <root>
    mkdir -p "$1/tmp/control/debian"
    cp debian/control "$1/tmp/control/debian/"
    apt_in "$1" build-dep -a arm64 -P cross /tmp/control
    apt_in "$1" install qt6-base-private-dev:arm64 libbenchmark-dev:arm64
    rm -r "$1/tmp/control"
}

if [[ $mode == all ]]; then
    start=$SECONDS
    [[ -f $amd64_root ]] || debootstrap_tar amd64 "$amd64_root" "$work"
    [[ -f $clean_root ]] || debootstrap_tar arm64 "$clean_root" "$work"
    if [[ ! -f $cross_root ]]; then
        unpack_root "$amd64_root" "$work/cross"
        chroot "$work/cross" dpkg --add-architecture arm64
        apt_in "$work/cross" update
        apt_in "$work/cross" install build-essential crossbuild-essential-arm64
        cross_dependencies "$work/cross"
        keep_root "$work/cross" "$cross_root"
    fi
    if [[ ! -f $suites_root ]]; then
        # QEMU too, which runs each suite as the build's emulator.
        unpack_root "$clean_root" "$work/suites"
        apt_in "$work/suites" update
        apt_in "$work/suites" install "${suites_packages[@]}"
        cp /usr/bin/qemu-aarch64-static "$work/suites/usr/bin/"
        keep_root "$work/suites" "$suites_root"
    fi
    echo "arm64 roots ready in $((SECONDS - start)) s"
fi

version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt | head -1)
tests/arm64_package.sh "$PWD" "$version" "$cross_root" "$suites_root" "$clean_root"
