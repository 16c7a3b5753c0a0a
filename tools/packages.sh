# shellcheck shell=bash
# Sourced by the tools: installs the Debian packages that are not installed yet.
#   require_packages [--no-recommends] <package>...
#   missing_packages <package>...   prints those not installed, for a test that skips
# Asks apt only when something is missing, so a second run installs nothing.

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
