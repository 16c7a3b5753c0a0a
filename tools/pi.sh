#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages for the Raspberry Pi: arm64 (64-bit Raspberry Pi OS, and any arm64
# Debian of this machine's release) and armhf (32-bit Raspberry Pi OS, and any armhf
# Debian), each cross-built from debian/ by sbuild in a clean build root, its portable
# test suites run in the build under QEMU, then installed and tested by autopkgtest in a
# clean root of its architecture under QEMU; and beside them a big-endian build (s390x),
# whose portable suites must pass as on Debian's build daemons, which build the package
# for every release architecture (packaging/debian/cross_package.sh). The roots are tar
# files in the cache; sbuild and autopkgtest unpack them afresh into user namespaces of
# their own, so nothing here needs root but the set-up.
#   tools/pi.sh setup    install what it needs, register QEMU for each architecture's
#                        programs and make the roots, once (about 15 minutes)
#   tools/pi.sh missing  print in one line what the packages' builds and tests lack here,
#                        with the command that makes it; nothing where they can run
#   tools/pi.sh run      the packages and their tests; leaves the Raspberry Pi's packages
#                        in build/, zorvantile_<version>_arm64.deb and _armhf.deb
#   tools/pi.sh --where <architecture>   that architecture's build root's tar file
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
source tools/cache.sh

mode=${1:-}
if [[ ! $mode =~ ^(setup|missing|run|--where)$ ]]; then
    echo "usage: $0 setup|missing|run|--where <architecture>" >&2
    exit 2
fi
pi_architectures=(arm64 armhf) # built, tested when installed, and kept
architectures=("${pi_architectures[@]}" s390x)
# QEMU's name for an architecture's programs is its GNU processor, as debian/rules has it.
qemu_name() { dpkg-architecture -a "$1" -q DEB_HOST_GNU_CPU 2>/dev/null; }
release=$(debian_release)
mapfile -t apt_options < <(root_apt_options)
# A build root for each architecture: amd64 with its cross compilers and the build
# dependencies of debian/control for it (for arm64 Google Benchmark's too, for
# tools/bench.sh); named by them, so that a changed debian/control makes it anew.
build_root() { # <architecture>
    echo "$cache_dir/sbuild-$release-amd64-$1-$(sha256sum debian/control | cut -c1-8).tar"
}
if [[ $mode == --where ]]; then
    build_root "${2:?usage: $0 --where <architecture>}"
    exit 0
fi
packages=(
    qemu-user-static # the architectures' programs run here
    sbuild mmdebstrap autopkgtest uidmap # the roots, the builds and the installed tests
    iproute2 # with which Debian 13's sbuild brings up each build's own loopback
    arch-test # which mmdebstrap needs to make a root of another architecture
    dpkg-dev lintian binutils # the packages' checks
)
# QEMU's entry in binfmt_misc, as systemd-binfmt would make it from QEMU's own line; its
# F flag opens QEMU at once, so that it serves inside every root too.
emulation() { echo "/proc/sys/fs/binfmt_misc/qemu-$(qemu_name "$1")"; }
emulated() { [[ $(head -1 "$(emulation "$1")" 2>/dev/null) == enabled ]]; }

is_pi() { [[ " ${pi_architectures[*]} " == *" $1 "* ]]; }
# Each root that the architecture's package is made and tested in.
roots() { # <architecture>
    build_root "$1"
    if is_pi "$1"; then tools/test-root.sh --where "$1"; fi
}

if [[ $mode == missing ]]; then
    if absent=$(missing_packages "${packages[@]}") && [[ -n $absent ]]; then
        echo "not installed: ${absent//$'\n'/ }; tools/dev.sh pi installs them"
        exit 0
    fi
    # The big-endian build's root is not required: a mirror may lack its packages.
    for architecture in "${pi_architectures[@]}"; do
        while read -r root; do
            if [[ ! -f $root ]]; then
                echo "the $architecture Debian roots are not made; tools/dev.sh pi makes" \
                    "them once (about 15 minutes)"
                exit 0
            fi
        done < <(roots "$architecture")
        if ! emulated "$architecture"; then
            echo "QEMU is not registered for $architecture programs (binfmt_misc);" \
                "tools/dev.sh pi registers it"
            exit 0
        fi
    done
    exit 0
elif [[ $mode == setup ]]; then
    require_packages --no-recommends "${packages[@]}"
    if [[ ! -f /proc/sys/fs/binfmt_misc/status ]]; then
        as_root mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    fi
    start=$SECONDS
    for architecture in "${architectures[@]}"; do
        if ! emulated "$architecture"; then
            grep -v '^#' "/usr/lib/binfmt.d/qemu-$(qemu_name "$architecture").conf" \
                | as_root tee /proc/sys/fs/binfmt_misc/register >/dev/null
        fi
        # The clean root that autopkgtest installs a Raspberry Pi's package into.
        if is_pi "$architecture"; then
            tools/test-root.sh "$architecture" >/dev/null
        fi
        build_root=$(build_root "$architecture")
        mapfile -t mirrors < <(debian_mirrors "$release" amd64 "$architecture")
        include=crossbuild-essential-$architecture
        [[ $architecture != arm64 ]] || include+=,libbenchmark-dev:arm64
        if ! (
            lock_cache "$(basename "$build_root")"
            [[ -f $build_root ]] && exit 0
            echo "Making the $release build root for $architecture with mmdebstrap" >&2
            rm -f "$build_root.part"
            # The hooks' words are mmdebstrap's to expand, inside the root.
            # shellcheck disable=SC2016
            mmdebstrap --format=tar --variant=buildd --architectures="amd64,$architecture" \
                --include="$include" \
                --customize-hook='mkdir -p "$1/tmp/zorvantile/debian"' \
                --customize-hook='copy-in debian/control /tmp/zorvantile/debian' \
                --customize-hook="chroot \"\$1\" apt-get -y --no-install-recommends build-dep -a $architecture -P cross /tmp/zorvantile" \
                --customize-hook='rm -r "$1/tmp/zorvantile"' \
                "${apt_options[@]}" "$release" "$build_root.part" "${mirrors[@]}" >&2 \
                || { rm -f "$build_root.part"; exit 1; }
            mv "$build_root.part" "$build_root"
        ); then
            # A mirror that carries only some architectures (one that serves the
            # architectures' indexes but not all their packages, say) leaves out the
            # big-endian build; the Raspberry Pi's packages need their roots.
            is_pi "$architecture" && exit 1
            echo "no $architecture build root could be made from this machine's mirrors" \
                "(above): the big-endian build is left out" >&2
        fi
    done
    echo "the roots ready in $((SECONDS - start)) s"
    exit 0
fi

# The version is the package's, as debian/changelog names it.
version=$(dpkg-parsechangelog -S Version)
for architecture in "${pi_architectures[@]}"; do
    packaging/debian/cross_package.sh "$architecture" "$PWD" "$version" \
        "$(build_root "$architecture")" "$PWD/build" "$(tools/test-root.sh --where "$architecture")"
done
if [[ -f $(build_root s390x) ]] && emulated s390x; then
    packaging/debian/cross_package.sh s390x "$PWD" "$version" "$(build_root s390x)" "$PWD/build"
else
    echo "SKIP: the big-endian (s390x) build: no build root or no QEMU for it; tools/dev.sh" \
        "pi makes both where this machine's mirrors carry s390x's packages"
fi
