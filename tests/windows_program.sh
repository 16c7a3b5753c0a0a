#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a Windows user meets it, under Wine on a private X server with a
# window manager: it opens titled "Zorvantile" with a 472 x 365 client area; a click on
# the answer button shows the right answer (read off a screenshot) and a tip; a
# tips.txt marked hidden is ignored. (The installer has a test of its own.)
#   windows_program.sh <installed-folder>
# Expects WINEPREFIX and WINEPATH as tools/windows.sh sets them. Set ZORVANTILE_SCREENSHOT
# to a path to keep the picture of the revealed card.
set -euo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/card_on_screen.sh"
if [[ ${1:-} != --inside ]]; then
    exec "$here/run_in_xvfb.sh" "$0" --inside "$@"
fi
stage=$(realpath "$2")
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; [[ -n ${KEEP_WINE_WORK:-} ]] || rm -rf "$work"' EXIT
unset QT_PLUGIN_PATH QT_QPA_PLATFORM # the program finds its own plugins beside it
wineserver -k 2>/dev/null || true # one left from another X server would not serve this one

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_window_manager

# Starts a program under Wine and waits for its window; sets $window.
start() {
    wine "$1" >"$work/wine.log" 2>&1 &
    window=$(wait_for_window 60) || fail "no window titled Zorvantile from $1"
    sleep 2 # the first paint
}

tip_changed() { # <before.png> <after.png>: whether the tip line differs
    local changed
    changed=$(compare -metric AE -crop 457x57+8+8 "$1" "$2" null: 2>&1 || true)
    [[ ${changed%% *} != 0 ]]
}

# Screenshots of the window before and after a click on the answer button:
# <name>-card.png and <name>-revealed.png.
reveal() {
    screenshot "$window" "$work/$1-card.png"
    click_answer_button "$window"
    sleep 2
    screenshot "$window" "$work/$1-revealed.png"
}

# Closes the window and answers the farewell box.
close() {
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    sleep 2
    xdotool key --clearmodifiers Return
    wineserver --wait
}

# 1. The program from the zip's folder.
start "$stage/Zorvantile.exe"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ $size == 472x365 ]] || fail "the client area is $size, not 472x365"
reveal zip
read_card "$work/zip-card.png"
right_answer
echo "the card on the screen: $a $op $b; the right answer: $hex, $binary, $n"
# Each answer field shows the right answer, and shows it more alike than its neighbours.
piece "$work/zip-revealed.png" result 288 160 145 95
piece "$work/zip-revealed.png" binary 280 264 153 41
piece "$work/zip-revealed.png" decimal 280 312 153 41
shown_hex=$(closest result $card_bold 72 "$hex" "$(printf '%X' $((n + 1)))" "$(printf '%X' $((n ^ 1)))")
shown_decimal=$(closest decimal $card_regular 24 "$n" "$((n + 1))" "$((n ^ 1))")
shown_binary=$(closest binary $card_regular 24 "$binary" "${binary%?}$((1 - ${binary: -1}))")
[[ $shown_hex == "$hex" && $shown_decimal == "$n" && $shown_binary == "$binary" ]] \
    || fail "the window does not show $hex, $binary, $n for $a $op $b"
tip_changed "$work/zip-card.png" "$work/zip-revealed.png" || fail "no tip after the answer"
if [[ -n ${ZORVANTILE_SCREENSHOT:-} ]]; then
    cp "$work/zip-revealed.png" "$ZORVANTILE_SCREENSHOT"
fi
close

# 2. A hidden tips.txt counts as none.
cp -r "$stage" "$work/hidden"
wine attrib.exe +h "$(winepath -w "$work/hidden/tips.txt")" >/dev/null 2>&1
start "$work/hidden/Zorvantile.exe"
reveal hidden
! tip_changed "$work/hidden-card.png" "$work/hidden-revealed.png" || fail "a hidden tips.txt was read"
close

echo "PASS: the Windows program and its hidden-file rule under Wine"
