# Sourced by the Debian package tests: Debian roots unpacked from cached tar files, and
# the package as a user meets it in a clean one (installed with apt, started on a private
# X server, one click on the answer button read back from a screenshot, purged). The same
# steps serve every architecture: an arm64 root runs under QEMU through binfmt_misc.
# Needs root; a test calls begin_work before anything else of these.

debian_root_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
debian_roots=()

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The test's work folder, $work. As the test ends, however it ends, the roots are
# released, what it started in the background is stopped and the folder removed, never
# into a mount left behind.
begin_work() {
    work=$(mktemp -d)
    trap end_work EXIT
}
end_work() {
    release_roots
    kill $(jobs -p) 2>/dev/null || true
    rm -rf --one-file-system "$work"
}

# The sources as the package is built from them: what git tracks or would track, without
# the build folders.
copy_sources() { # <source-dir> <folder>
    mkdir -p "$2"
    (cd "$1" && git ls-files --cached --others --exclude-standard | grep -v '^build' \
        | tar -cf - -T -) | tar -xf - -C "$2"
}

# Lets the kernel run arm64 programs through QEMU: binfmt_misc mounted, Debian's entry for
# QEMU enabled. That entry's F flag opens QEMU at once, so that it serves inside every
# root too, where no QEMU is installed. Fails where the kernel will not.
enable_arm64_emulation() {
    if [[ ! -f /proc/sys/fs/binfmt_misc/status ]]; then
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || return 1
    fi
    if [[ $(head -1 /proc/sys/fs/binfmt_misc/qemu-aarch64 2>/dev/null) != enabled ]]; then
        update-binfmts --enable qemu-aarch64 || return 1
    fi
}

# Makes a Debian 12 root of the architecture with debootstrap, as small as it makes
# them, and keeps it as a tar file for unpack_root.
debootstrap_tar() { # <architecture> <tar> <work folder>
    local folder=$3/debootstrap-$1
    mkdir -p "$(dirname "$2")"
    debootstrap --arch="$1" --variant=minbase bookworm "$folder" http://deb.debian.org/debian \
        >"$3/debootstrap.log" 2>&1 || { tail -20 "$3/debootstrap.log"; fail "debootstrap"; }
    tar -C "$folder" -cf "$2.part" . && mv "$2.part" "$2"
    rm -rf --one-file-system "$folder"
}

# Unpacks a cached root into a new folder and mounts what apt and the program need in it.
unpack_root() { # <tar> <folder>
    mkdir "$2"
    tar -C "$2" -xf "$1"
    debian_roots+=("$2")
    mount --bind /proc "$2/proc"
    mount --bind /dev "$2/dev"
    mount --bind /dev/pts "$2/dev/pts"
    cp /etc/resolv.conf "$2/etc/resolv.conf"
}

# Unmounts everything mounted in the roots unpacked so far, the deepest first.
release_roots() {
    local root mount
    for root in "${debian_roots[@]}"; do
        findmnt -rno TARGET | awk -v root="$root/" 'index($0, root) == 1' | sort -r \
            | while read -r mount; do umount -l "$mount"; done
    done
}

# Seconds since the step's start, for the timings that the tests print.
step_start() { step_started=${EPOCHREALTIME/./}; }
step_seconds() { seconds_since "$step_started"; }
seconds_since() { # <microseconds since the epoch>
    local tenths=$(((${EPOCHREALTIME/./} - $1) / 100000))
    echo "$((tenths / 10)).$((tenths % 10))"
}

# Installs the package with apt into the clean root, as its user would; the tips edited as
# an administrator edits them; the program started on a private X server, its answer
# button clicked and the tip read back from a screenshot; then purged, and nothing of it
# may be left. Prints how long each step took.
install_start_purge() { # <root> <deb> <work folder>
    local root=$1 deb=$2 work=$3
    cp "$deb" "$root/tmp/"
    local before
    before=$(chroot "$root" find / -xdev | sort)
    step_start
    chroot "$root" apt-get -qq update
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get -qq install -y --no-install-recommends \
        "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 \
        || { tail -20 "$work/install.log"; fail "the package did not install"; }
    echo "installed with apt in $(step_seconds) s"
    printf 'Tip from etc\n' >"$root/etc/zorvantile/tips.txt" # as an administrator edits it

    step_start
    (
        # The program in the root, on an X server of the test's.
        export -n XAUTHORITY
        exec "$debian_root_here/run_in_xvfb.sh" bash -c '
            set -euo pipefail
            root=$1 work=$2
            source "$3"
            source "$4"
            mkdir -p "$root/tmp/.X11-unix"
            mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
            cp "$XAUTHORITY" "$root/tmp/xauthority"
            XAUTHORITY=/tmp/xauthority chroot "$root" /usr/bin/zorvantile >"$work/program.log" 2>&1 &
            started=${EPOCHREALTIME/./}
            window=$(wait_for_window 120) || { cat "$work/program.log" >&2; exit 1; }
            echo "window shown after $(seconds_since "$started") s"
            sleep 1
            click_answer_button "$window"
            sleep 1
            screenshot "$window" "$work/tip.png" -crop 457x20+8+8 +repage -resize 300%
            tesseract "$work/tip.png" - --psm 7 2>/dev/null >"$work/tip.txt"
            kill %1
            wait %1 || true
            umount -l "$root/tmp/.X11-unix"
        ' bash "$root" "$work" "$debian_root_here/x_session.sh" \
            "$debian_root_here/debian_root.sh"
    )
    grep -q "Tip from etc" "$work/tip.txt" || fail "the tip shown was: $(cat "$work/tip.txt")"
    echo "started, clicked and read back in $(step_seconds) s: the tip came from /etc"

    step_start
    chroot "$root" dpkg --purge zorvantile >/dev/null
    local after left
    after=$(chroot "$root" find / -xdev | sort)
    left=$(comm -13 <(echo "$before") <(echo "$after") | grep -E 'zorvantile' || true)
    [[ -z $left ]] || fail "purging left: $left"
    echo "purged in $(step_seconds) s, without a trace"
}
