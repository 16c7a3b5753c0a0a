#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a Windows user meets it, under Wine on a private X server with a
# window manager: it opens titled "Zorvantile" with a 472 x 365 client area; a click on
# the answer button shows the right answer for the card and a tip; a tips.txt marked
# hidden is ignored. The controls are found by their names through UI Automation, as a
# screen reader finds them (uia_controls.sh), the card and the answer read from them, and
# the answer read off the screen where they are. (The installer has a test of its own.)
#   windows_program.sh <run-under-wine> <installed-folder> <uiautomationcore.dll> <uia_client.exe>
# Set ZORVANTILE_SCREENSHOT to a path to keep the picture of the revealed card.
set -euo pipefail
source "$(dirname "$0")/uia_controls.sh"
run_inside_x_server "$0" "$@"
start_uia_test "$@"


# Starts a program under Wine and waits for its window; sets $window.
start() {
    wine "$1" >"$work/wine.log" 2>&1 &
    window=$(wait_for_window 60) || fail "no window titled Zorvantile from $1"
    sleep 2 # the first paint
}

# Reads the card, clicks the answer button, and takes the screen as it then is:
# <name>-revealed.png. Sets a, op, b, and controls to the controls after the click.
reveal() {
    uia_card || fail "no card among the window's controls"
    uia_click button Answer || fail "no answer button"
    sleep 2
    screenshot root "$work/$1-revealed.png"
    controls=$(uia_controls)
}
# The box of the first control of the type whose name is the text given.
box_of() { # <type> <name>
    awk -F'\t' -v type="$1" -v name="$2" '$1 == type && $2 == name { print $3, $4, $5, $6; exit }' \
        <<<"$controls"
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
tips=()
mapfile -t tips < <(tr -d '\r' <"$stage/tips.txt")
reveal zip
right_answer
echo "the card: $a $op $b; the right answer: $hex, $binary, $n"
word=plus
[[ $op == x ]] && word='times'
described=$(awk -F'\t' '$1 == "button" && $2 == "Answer" { print $7; exit }' <<<"$controls")
[[ $described == "$a, $word $b, equals hex "* ]] \
    || fail "the answer button describes another card: $described"
read -r x y width height < <(box_of button Answer) || fail "the answer button has no box"
binary_box=$(box_of text "$binary") decimal_box=$(box_of text "$n")
[[ -n $binary_box && -n $decimal_box ]] \
    || fail "no text shows $binary and $n: $(cut -f1,2 <<<"$controls" | tr '\t\n' ': ')"
[[ -n $(box_of text "Tip: ${tips[0]}") ]] || fail "the tip shown is not the first of tips.txt"
# Each answer is drawn where its control is, more alike it than its neighbours (the
# answer button's caption inside its edge and focus frame).
piece "$work/zip-revealed.png" result $((x + 8)) $((y + 8)) $((width - 16)) $((height - 16))
# shellcheck disable=SC2086 # a box is four numbers
piece "$work/zip-revealed.png" binary $binary_box
# shellcheck disable=SC2086
piece "$work/zip-revealed.png" decimal $decimal_box
shown_hex=$(closest result $card_bold 72 "$hex" "$(printf '%X' $((n + 1)))" "$(printf '%X' $((n ^ 1)))")
shown_decimal=$(closest decimal $card_regular 24 "$n" "$((n + 1))" "$((n ^ 1))")
shown_binary=$(closest binary $card_regular 24 "$binary" "${binary%?}$((1 - ${binary: -1}))")
[[ $shown_hex == "$hex" && $shown_decimal == "$n" && $shown_binary == "$binary" ]] \
    || fail "the window draws $shown_hex, $shown_binary, $shown_decimal, not $hex, $binary, $n"
echo "shown, read and drawn: $hex, $binary, $n, and the tip '${tips[0]}'"
if [[ -n ${ZORVANTILE_SCREENSHOT:-} ]]; then
    import -window "$window" "$ZORVANTILE_SCREENSHOT"
fi
close

# 2. A hidden tips.txt counts as none.
cp -r "$stage" "$work/hidden"
wine attrib.exe +h "$(winepath -w "$work/hidden/tips.txt")" >/dev/null 2>&1
start "$work/hidden/Zorvantile.exe"
reveal hidden
! grep -qP '^text\tTip: ' <<<"$controls" || fail "a hidden tips.txt was read"
grep -qP '^text\tThank you ' <<<"$controls" || fail "the thank-you line went with no tip to show"
close

echo "PASS: the Windows program and its hidden-file rule under Wine"
