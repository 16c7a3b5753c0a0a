#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clean Debian root that autopkgtest tests the installed package in: this machine's
# Debian release, as mmdebstrap makes it for apt (nothing more than apt needs), with the
# tools of debian/tests already in it so that each run downloads only the package's own
# dependencies; kept as a tar file in the cache. autopkgtest unpacks it afresh for every
# run into a user namespace (autopkgtest-virt-unshare), which needs a range of
# subordinate ids for the user who runs it: made here too, where missing.
#   tools/test-root.sh <architecture>          make it, once; print the tar file
#   tools/test-root.sh --where <architecture>  print the tar file, made or not
# Making it is set-up (tools/dev.sh test, tools/dev.sh pi); the tests only use it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tools/cache.sh"
source "$top/tools/packages.sh"

where=false
if [[ ${1:-} == --where ]]; then
    where=true
    shift
fi
architecture=${1:?usage: $0 [--where] <architecture>}
release=$(debian_release)
mapfile -t mirrors < <(debian_mirrors "$release")
mapfile -t apt_options < <(root_apt_options)
# The tests' own dependencies, as debian/tests/control lists them, without the package;
# and dpkg-dev, which autopkgtest itself needs in the root to read the tests.
tools=$(awk '/^(#|$)/ { depends = 0; next } /^[A-Za-z-]+:/ { depends = /^Depends:/ } depends' "$top/debian/tests/control" \
    | sed 's/^Depends://; s/[, ]\+/\n/g; $a dpkg-dev' | grep -vx '@\|' | sort -u)
key=$(sha256sum <<<"$tools" | cut -c1-8)
tarball=$cache_dir/autopkgtest-$release-$architecture-$key.tar
if $where; then
    echo "$tarball"
    exit 0
fi

# autopkgtest-virt-unshare maps the user's subordinate ids into the root.
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid 2>/dev/null || ! grep -q "^$user:" /etc/subgid 2>/dev/null; then
    # The range after every range given so far.
    first=$(cat /etc/subuid /etc/subgid 2>/dev/null \
        | awk -F: 'BEGIN { end = 100000 } $2 + $3 > end { end = $2 + $3 } END { print end }')
    as_root usermod --add-subuids "$first-$((first + 65535))" \
        --add-subgids "$first-$((first + 65535))" "$user"
    echo "Subordinate ids $first-$((first + 65535)) given to $user, for autopkgtest" >&2
fi

lock_cache "$(basename "$tarball")"
if [[ ! -f $tarball ]]; then
    echo "Making a clean Debian $release root for $architecture with mmdebstrap" >&2
    rm -f "$tarball.part"
    # As root mmdebstrap works in a folder; as a user, in a user namespace of its own.
    mmdebstrap --format=tar --variant=apt --architectures="$architecture" --include="${tools//$'\n'/,}" \
        "${apt_options[@]}" "$release" "$tarball.part" "${mirrors[@]}" >&2 \
        || { rm -f "$tarball.part"; exit 1; }
    mv "$tarball.part" "$tarball"
fi
echo "$tarball"
