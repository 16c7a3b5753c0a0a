# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tools: installs the Debian packages that are not installed yet.
#   require_packages [--no-recommends] <package>...
#   require_build_dependencies      what debian/control needs to build the package
#   missing_packages <package>...   prints those not installed, for a test that skips
#   debian_release                  this machine's Debian release, by its name (bookworm)
#   debian_mirrors                  the release's main, updates and security suites, as
#                                   mmdebstrap takes them, one to a line
# Asks apt only when something is missing, so a second run installs nothing.

debian_release() {
    (. /etc/os-release && echo "$VERSION_CODENAME")
}

debian_mirrors() {
    local release
    release=$(debian_release)
    echo "deb http://deb.debian.org/debian $release main"
    echo "deb http://deb.debian.org/debian $release-updates main"
    echo "deb http://deb.debian.org/debian-security $release-security main"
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
