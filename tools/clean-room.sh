#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A maintainer's proof of the README: its commands, from a fresh clone of this clone's
# HEAD, in a clean Debian root of the release named, made by mmdebstrap as Debian's
# minbase variant with git and sudo (so: nothing of this machine's but its apt mirrors,
# proxy and date checks), and a summary.
#   tools/clean-room.sh bookworm|trixie|sid [test|run|quick|web|windows|pi] [--user]
# test (the default) runs `CI=true bash .ci/run`, as CI does; any other word runs
# `tools/dev.sh <word>`. With --user the command runs as a user with sudo rights, not as
# root. The root lives in a private mount namespace that pivots into it, so that its
# own tests can make user namespaces as on a real machine; it is removed at the end,
# and the run's output is kept in build/clean-room-<release>.log.
# Needs root and mmdebstrap (tools/dev.sh installs nothing for it: this is no user's
# command).
set -euo pipefail
cd "$(dirname "$0")/.."

release=${1:-}
command=${2:-test}
as_user=${3:-}
if [[ ! $release =~ ^(bookworm|trixie|sid)$ || ! $command =~ ^(test|run|quick|web|windows|pi)$
    || ! $as_user =~ ^(|--user)$ ]]; then
    echo "usage: $0 bookworm|trixie|sid [test|run|quick|web|windows|pi] [--user]" >&2
    exit 2
fi
if ((EUID != 0)); then
    echo "$0 needs root (a Debian root and a mount namespace)" >&2
    exit 2
fi
source tools/packages.sh
require_packages --no-recommends mmdebstrap

work=$(mktemp -d "${TMPDIR:-/var/tmp}/zorvantile-clean-room.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
trap 'exit 130' INT TERM # the root is removed however the run ends
root=$work/root
mkdir -p build
log=$PWD/build/clean-room-$release${as_user:+-user}-$command.log

start=$SECONDS
# The release's own suites (security and updates too, as an installed machine has them),
# which mmdebstrap also writes into the root's sources.
mapfile -t mirrors < <(debian_mirrors "$release")
mapfile -t apt_options < <(root_apt_options)
# netbase, which every installed Debian has (priority important) and minbase leaves
# out: it makes /etc/hosts, without which the name localhost is unknown.
mmdebstrap --variant=minbase --include=git,ca-certificates,sudo,passwd,netbase "${apt_options[@]}" \
    "$release" "$root" "${mirrors[@]}" >"$work/mmdebstrap.log" 2>&1 \
    || { tail -20 "$work/mmdebstrap.log"; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "clean $release root made in $((SECONDS - start)) s"

# The fresh clone: what is committed, nothing of this work tree's.
home=/root
if [[ -n $as_user ]]; then
    chroot "$root" useradd --create-home --shell /bin/bash learner
    echo 'learner ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/learner"
    home=/home/learner
fi
git clone --quiet --no-local "$PWD" "$root$home/zorvantile"
chroot "$root" chown -R "$(stat -c %u "$root$home"):$(stat -c %g "$root$home")" "$home/zorvantile"
echo "cloned $(git rev-parse --short HEAD) into $home/zorvantile"

if [[ $command == test ]]; then
    inner="cd ~/zorvantile && CI=true bash .ci/run"
else
    inner="cd ~/zorvantile && CI=true tools/dev.sh $command"
fi
if [[ -n $as_user ]]; then
    inner="exec su - learner -c '$inner'"
fi

# The root becomes the namespace's root (pivot_root, not chroot, under which the kernel
# refuses new user namespaces) with the kernel's file systems that a machine has.
start=$SECONDS
set +e
# shellcheck disable=SC2016 # the inner shell expands its own words
unshare --mount --propagation private bash -euc '
    root=$1 inner=$2
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/run"
    mkdir -p "$root/.host"
    cd "$root"
    pivot_root . .host
    exec chroot . /bin/bash -c "umount -l /.host && rmdir /.host && $inner"
' bash "$root" "$inner" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
minutes=$(((SECONDS - start) / 60)) seconds=$(((SECONDS - start) % 60))
echo
echo "== clean $release root, $command${as_user:+ as a user with sudo}: exit $status after" \
    "${minutes} min ${seconds} s"
# ctest's totals, then the list of skipped tests with their reasons that ends the run.
awk '/^[0-9]+% tests passed|^Total Test time/ { print; next }
    /^(Ordinary|Sanitizer) build:/ { skips = 1 } skips' "$log"
exit "$status"
