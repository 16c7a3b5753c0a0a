# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the Debian package tests (debian_package.sh, cross_package.sh): what they do
# alike, with the tools Debian checks its own packages with.
#   fail <message>                         says why the test failed, and ends it
#   copy_sources <source-dir> <folder>     what git tracks or would track, without the
#                                          build folders: the sources a package is built from
#   check_with_lintian <changes>           lintian finds nothing, at its strictest, in the
#                                          packages, the source and the .buildinfo it lists
#   require_user_namespaces                skips the test where none can be made
#   test_installed <deb> <source-folder> <architecture> <root tar> <work>
#       autopkgtest installs the package into a fresh copy of the clean root, unpacked
#       into a user namespace of its own, and runs the tests of debian/tests

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

copy_sources() {
    mkdir -p "$2"
    (cd "$1" && git ls-files --cached --others --exclude-standard | grep -v '^build' \
        | tar -cf - -T -) | tar -xf - -C "$2"
}

check_with_lintian() {
    local started=$SECONDS tag known suppressed=()
    # The tags that say only that the package is built on older releases too, left out
    # where this lintian knows them (it refuses to leave out a tag it does not know):
    # - newer-standards-version: Debian 12's and 13's lintian know the policy up to 4.6.2
    #   and 4.7.2, and the package follows the current one;
    # - redundant-priority-optional-field, redundant-rules-requires-root-no-field: what
    #   unstable's dpkg takes by default, Debian 12's dpkg does not;
    # - package-uses-old-debhelper-compat-version: compat 14 is newer than Debian 12's
    #   debhelper.
    known=$(lintian-explain-tags --list-tags)
    for tag in newer-standards-version redundant-priority-optional-field \
        redundant-rules-requires-root-no-field package-uses-old-debhelper-compat-version; do
        if grep -qx -- "$tag" <<<"$known"; then
            suppressed+=("$tag")
        fi
    done
    # Before 2.143 lintian read a fuzzing seed (tests/fuzz/corpus), binary data without a
    # line break, as a source file of one long line; 2.143 reads the rest as before.
    if dpkg --compare-versions "$(lintian --version | sed 's/^Lintian v//')" lt 2.143; then
        suppressed+=(very-long-line-length-in-source-file)
    fi
    lintian -I -E --pedantic --fail-on error,warning,info,pedantic,experimental \
        --suppress-tags "$(IFS=,; echo "${suppressed[*]}")" "$1" || fail "lintian found the above"
    echo "lintian: nothing to report ($((SECONDS - started)) s)"
}

# sbuild and autopkgtest work in user namespaces. Where the kernel or a container refuses
# them (a chroot, a sandbox, user.max_user_namespaces=0), util-linux's unshare may wait for
# ever rather than fail, so one is asked for first, briefly.
require_user_namespaces() {
    if ! timeout --kill-after=5 20 unshare --map-auto --map-root-user --user --mount true \
        >/dev/null 2>&1; then
        echo "SKIP: this machine makes no user namespace with subordinate ids (unshare" \
            "--map-auto --map-root-user --user failed or hung: a chroot, a container or" \
            "the kernel's settings refuse it), and autopkgtest tests in one"
        exit 77
    fi
}

# What each test that did not pass wrote, from autopkgtest's output folder, and its summary.
failed_tests_output() { # <output folder>
    local tests=() test output
    mapfile -t tests < <(awk '$2 != "PASS" { print $1 }' "$1/summary" 2>/dev/null)
    for test in "${tests[@]}"; do
        for output in "$1/$test-stdout" "$1/$test-stderr"; do
            if [[ -s $output ]]; then
                echo "--- $(basename "$output")"
                cat "$output"
            fi
        done
    done
    cat "$1/summary" 2>/dev/null || tail -40 "$1/log"
}

test_installed() {
    local deb=$1 source=$2 architecture=$3 root=$4 work=$5 started=$SECONDS
    # --apt-upgrade: the root's package lists are not kept, and its packages are brought
    # up to date as a user's machine is.
    autopkgtest --apt-upgrade --output-dir "$work/autopkgtest" "$deb" "$source/" \
        -- unshare --arch "$architecture" --tarball "$root" --prefix "$work/testbed-" \
        >"$work/autopkgtest.log" 2>&1 || { failed_tests_output "$work/autopkgtest"; fail "autopkgtest"; }
    cat "$work/autopkgtest/summary"
    grep -q ' PASS' "$work/autopkgtest/summary" || fail "autopkgtest ran no test"
    echo "installed in a clean $architecture root, tested by autopkgtest and purged in" \
        "$((SECONDS - started)) s"
}
