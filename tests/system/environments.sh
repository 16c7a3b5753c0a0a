#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in the environments that real desktops and shells give it, each row of the
# table below on a private X server of its own: closed standard streams, and display
# scales below 1, which Qt cannot draw the window at.
#   environments.sh <program>
set -euo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"

# name | what the row runs (a command, with its redirections; "$program" is the
# program, and variables are set with env) | what must
# follow: "window WxH" (a window of that client size appears, and stays until closed)
# or "exit N" (the program ends with that status, without a window) | a line that
# standard error must hold, or nothing.
# shellcheck disable=SC2016 # "$program" is the row's, expanded when the row runs
rows=(
    'closed standard error, no runtime folder|env -u XDG_RUNTIME_DIR "$program" 2>&-|window 472x365|'
    'closed standard error, unknown style|"$program" -style nosuchstyle 2>&-|window 472x365|'
    'closed standard input and output|"$program" <&- >&-|window 472x365|'
    'help to a closed output|"$program" --help >&-|exit 1|zorvantile: cannot write the answer: Bad file descriptor'
    'version to a closed output|"$program" --version >&-|exit 1|zorvantile: cannot write the answer: Bad file descriptor'
    'scale 0.5|env QT_SCALE_FACTOR=0.5 "$program"|window 472x365|zorvantile: QT_SCALE_FACTOR=0.5 asks for a scale below 1, at which Qt draws the window cut; using 1'
    'screen scales 0.75 and 2|env QT_SCREEN_SCALE_FACTORS="0.75;2" "$program"|window 472x365|zorvantile: QT_SCREEN_SCALE_FACTORS=0.75;2 asks for a scale below 1, at which Qt draws the window cut; using 1;2'
)

if [[ ${1:-} == --row ]]; then
    # One row, inside its X server.
    IFS='|' read -r name command expected message <<<"$2"
    program=$3
    work=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
    fail() {
        echo "FAIL: $name: $*"
        sed 's/^/    stderr: /' "$work/stderr"
        exit 1
    }
    # The row's own redirections come after this one, so a row that closes standard
    # error leaves nothing here. The program takes the shell's place, so that it is the
    # one ended at the end.
    export program
    bash -c 'exec 2>"$1"; eval "exec $2"' _ "$work/stderr" "$command" &
    started=$!
    case $expected in
    window*)
        window=$(wait_for_window 30) || fail "no window"
        size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
        [[ $size == "${expected#window }" ]] || fail "the window is $size, not ${expected#window }"
        kill -0 "$started" 2>/dev/null || fail "the program ended with its window shown"
        ;;
    exit*)
        status=0
        wait "$started" || status=$?
        [[ $status == "${expected#exit }" ]] || fail "exit status $status, not ${expected#exit }"
        ;;
    esac
    if [[ -n $message ]] && ! grep -qxF "$message" "$work/stderr"; then
        fail "standard error does not say: $message"
    fi
    echo "PASS: $name"
    exit 0
fi

skip_unless_installed xdotool xwininfo
program=$1
for row in "${rows[@]}"; do
    "$here/run_in_xvfb.sh" "$0" --row "$row" "$program"
done
