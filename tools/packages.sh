# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tools: installs the Debian packages that are not installed yet.
#   require_packages [--no-recommends] <package>...
#   require_build_dependencies      what debian/control needs to build the package
#   missing_packages <package>...   prints those not installed, for a test that skips
#   debian_release                  the Debian release this machine's apt installs from,
#                                   by its suite's name (bookworm, trixie, sid)
#   debian_mirrors <release> [<architecture>...]   that release's (this machine's or
#                                   another's) main, updates and security suites on this
#                                   machine's own mirrors, as mmdebstrap takes them, one
#                                   to a line; with architectures, only the suites that
#                                   carry each of them
#   root_apt_options                this machine's apt settings that a root made from
#                                   those mirrors needs too (proxies, date checks), as
#                                   mmdebstrap's --aptopt options
# Asks apt only when something is missing, so a second run installs nothing.

# apt's own reading of its sources, both formats and every file of them; a school's mirror
# or a local repository is then what every root and download of the tools uses too.
apt_sources() {
    # shellcheck disable=SC2016 # apt's own placeholders
    apt-get indextargets --format '$(TARGET_OF) $(RELEASE) $(REPO_URI)' | sort -u
}

debian_release() {
    apt_sources | awk '$1 == "deb" && $2 !~ /-(updates|security|backports)$/ { print $2; exit }'
}

# Whether a suite on a mirror carries every architecture named, as its Release file lists
# them, read through apt (its proxy too). Debian's own mirrors carry every release
# architecture in every suite; a partial mirror may leave some out of a suite (its
# security suite, say), and a root of two architectures then cannot hold the same
# version of a shared library for both, as multiarch needs.
suite_carries() { # <archive> <suite> <architecture>...
    local archive=$1 suite=$2 release carried architecture
    shift 2
    (($#)) || return 0
    release=$(mktemp)
    if ! /usr/lib/apt/apt-helper download-file "${archive%/}/dists/$suite/InRelease" "$release" \
        >/dev/null 2>&1; then
        rm -f "$release"
        return 1
    fi
    carried=" $(sed -n 's/^Architectures: //p' "$release" | head -1) "
    rm -f "$release"
    for architecture in "$@"; do
        [[ $carried == *" $architecture "* ]] || return 1
    done
}

debian_mirrors() {
    local release=$1 ours archive security
    shift
    ours=$(debian_release)
    archive=$(apt_sources | awk -v suite="$ours" '$1 == "deb" && $2 == suite { print $3; exit }')
    security=$(apt_sources | awk -v suite="$ours-security" '$1 == "deb" && $2 == suite { print $3; exit }')
    if [[ -z $archive ]]; then
        echo "apt has no Debian release among its sources (apt-get indextargets)" >&2
        return 1
    fi
    if ! suite_carries "$archive" "$release" "$@"; then
        echo "the mirror $archive has no $release for $*" >&2
        return 1
    fi
    echo "deb $archive $release main"
    # Unstable has neither: its fixes land in it directly.
    if [[ ! $release =~ ^(sid|unstable)$ ]]; then
        if suite_carries "$archive" "$release-updates" "$@"; then
            echo "deb $archive $release-updates main"
        fi
        if [[ -n $security ]] && suite_carries "$security" "$release-security" "$@"; then
            echo "deb $security $release-security main"
        fi
    fi
}

root_apt_options() {
    local name value
    for name in Acquire::http::Proxy Acquire::https::Proxy Acquire::Check-Valid-Until \
        Acquire::Check-Date; do
        value=$(apt-config dump --format '%v%n' "$name" | head -1)
        if [[ -n $value ]]; then
            echo "--aptopt=$name \"$value\";"
        fi
    done
}

missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
            echo "$package"
        fi
    done
}

# Through sudo where this is not root.
as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Another run (from another clone, say) may be installing too: apt waits for dpkg's lock
# rather than failing at once.
apt_wait=(-o DPkg::Lock::Timeout=1200)

apt_update_once() {
    if [[ -z ${ZORVANTILE_APT_UPDATED:-} ]]; then
        as_root apt-get "${apt_wait[@]}" update
        ZORVANTILE_APT_UPDATED=1
    fi
}

# The Build-Depends of debian/control (and build-essential), read by apt from there.
require_build_dependencies() {
    if command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps debian/control 2>/dev/null; then
        return 0
    fi
    echo "Installing the build dependencies of debian/control"
    apt_update_once
    DEBIAN_FRONTEND=noninteractive as_root apt-get "${apt_wait[@]}" build-dep -y ./
}

require_packages() {
    local options=()
    if [[ ${1:-} == --no-recommends ]]; then
        options+=(--no-install-recommends)
        shift
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    apt_update_once
    DEBIAN_FRONTEND=noninteractive as_root apt-get "${apt_wait[@]}" install -y "${options[@]}" \
        "${missing[@]}"
}
