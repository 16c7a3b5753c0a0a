# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tools: installs the Debian packages that are not installed yet.
#   require_packages [--no-recommends] <package>...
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

require_packages() {
    local options=()
    if [[ ${1:-} == --no-recommends ]]; then
        options+=(--no-install-recommends)
        shift
    fi
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # Another run (from another clone, say) may be installing too: apt waits for dpkg's
    # lock rather than failing at once.
    local wait=(-o DPkg::Lock::Timeout=1200)
    if [[ -z ${ZORVANTILE_APT_UPDATED:-} ]]; then
        "${sudo[@]}" apt-get "${wait[@]}" update
        ZORVANTILE_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y "${options[@]}" \
        "${missing[@]}"
}
