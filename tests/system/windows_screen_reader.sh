#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader is handed, under Wine on a private X server with a window
# manager. No Windows screen reader runs here, so the prefix gets a recording stand-in
# for UIAutomationCore.dll (Qt loads that library from the system folder alone), and a
# client asks the window for its UI Automation root as NVDA and Narrator do when they
# start (uia_controls.sh). Then real keys, and clicks on the controls found by their
# names; the card is read from the controls at each step.
# Passes when:
# - the focused button, as UI Automation shows it to a screen reader that starts late,
#   holds the card on the screen in its full description;
# - each deal (a click or key on the answer button, a toggle) hands over exactly one
#   notification, the card on the screen, and each reveal exactly one, the right answer
#   for that card in hexadecimal, binary and decimal, then the tip;
# - every notification comes from an element that leads to the Zorvantile window by its
#   handle, as NVDA needs to place it;
# - no name, value or description change hands over a card or an answer a second time;
# - Tab, Space and Return work the buttons, and the focused one, and only it, bears a
#   dark frame at least two pixels wide.
#   windows_screen_reader.sh <run-under-wine> <installed-folder> <uiautomationcore.dll> <uia_client.exe>
set -euo pipefail
source "$(dirname "$0")/uia_controls.sh"
run_inside_x_server "$0" "$@"
start_uia_test "$@"
record=$uia_record


wine "$stage/Zorvantile.exe" >"$work/wine.log" 2>&1 &
window=$(wait_for_window 60) || fail "no window titled Zorvantile"
sleep 2 # the first paint

shot() { screenshot root "$work/shot.png"; }
# Sets a, op and b to the card, as the controls give it.
current_card() {
    sleep 1
    uia_card || fail "no card among the window's controls"
}
spoken_card() {
    local word=plus
    [[ $op == x ]] && word='times'
    echo "$a, $word $b"
}

# The longest run of dark pixels (3:1 against white or more) along a row near a button's
# top, above its caption, from its left edge inwards: the focus frame, where there is one.
frame_width() { # <left> <top>
    convert "$work/shot.png" -crop "12x1+$1+$(($2 + 12))" +repage -colorspace gray \
        -depth 8 txt:- | awk -F'[(),]' 'NR > 1 {
            if ($3 + 0 < 150) { run++; if (run > longest) longest = run } else run = 0
        } END { print longest + 0 }'
}
# The left and top of the button and whether UI Automation says it has the focus.
button_place() { # <name pattern>
    uia_control button "$1" | cut -f3,4,8 --output-delimiter=' '
}
expect_focus_on() { # <operation|answer>
    local operation answer on_operation on_answer
    read -r -a operation < <(button_place '(plus|times)')
    read -r -a answer < <(button_place Answer)
    shot
    on_operation=$(frame_width "${operation[0]}" "${operation[1]}")
    on_answer=$(frame_width "${answer[0]}" "${answer[1]}")
    if [[ $1 == operation ]]; then
        [[ ${operation[2]} == 1 && ${answer[2]} == 0 ]] \
            || fail "UI Automation does not give the focus to the operation button alone"
        ((on_operation >= 2 && on_answer == 0)) \
            || fail "focus on the operation button: frames $on_operation and $on_answer px"
    else
        [[ ${answer[2]} == 1 && ${operation[2]} == 0 ]] \
            || fail "UI Automation does not give the focus to the answer button alone"
        ((on_answer >= 2 && on_operation == 0)) \
            || fail "focus on the answer button: frames $on_operation and $on_answer px"
    fi
    echo "focus frame on the $1 button"
}

seen=0 # lines of the record already looked at
news() { tail -n +$((seen + 1)) "$record"; }
# Waits for the notification of one step, then a moment more for any second copy, and
# checks that exactly one came, from the program's window; sets $said.
expect_one_notification() { # <what it is for>
    for _ in $(seq 100); do
        grep -q '^notify' < <(news) && break
        sleep 0.1
    done
    sleep 1
    local lines count kind processing place steps
    lines=$(news | grep '^notify' || true)
    count=$(grep -c . <<<"$lines" || true)
    ((count == 1)) || fail "$count notifications for $1: $(news)"
    kind=$(cut -f2 <<<"$lines") processing=$(cut -f3 <<<"$lines") said=$(cut -f4 <<<"$lines")
    place=$(cut -f5 <<<"$lines") steps=$(cut -f6 <<<"$lines")
    [[ $place == Zorvantile ]] \
        || fail "the notification for $1 does not lead to the Zorvantile window ($place)"
    echo "notified for $1 (kind $kind, processing $processing, window $place, $steps steps up): $said"
    seen=$(wc -l <"$record")
}
press() {
    xdotool windowactivate --sync "$window" key --clearmodifiers "$1"
}
# Checks that the answer said is the right one for the card read before the reveal.
expect_answer() { # <tip line>
    local spaced
    right_answer
    spaced=$hex
    # Two decimal digits side by side are spoken apart.
    [[ $hex =~ ^[0-9][0-9]$ ]] && spaced="${hex:0:1} ${hex:1:1}"
    local expected
    expected="$(spoken_card), equals hex $spaced, binary $(sed 's/./& /g; s/ $//' <<<"$binary"), decimal $n. Tip: $1"
    [[ $said == "$expected" ]] || fail "for $(spoken_card) the answer said was: $said; expected: $expected"
}

# 1. A screen reader starts after the window opened.
wine "$uia_client" Zorvantile || fail "the client found no window"
for _ in $(seq 50); do
    grep -q '^focus' "$record" && break
    sleep 0.1
done
focus=$(grep '^focus' "$record" | head -1) || fail "the window gave no focused element: $(cat "$record")"
# cut, not read: an empty field between two tabs is a field.
name=$(cut -f2 <<<"$focus") help=$(cut -f3 <<<"$focus") description=$(cut -f4 <<<"$focus")
current_card
echo "focused element: name '$name', help text '$help', full description '$description'"
[[ $name == plus && $description == "$(spoken_card). "* ]] \
    || fail "the focused button does not hold the card $(spoken_card)"
seen=$(wc -l <"$record")
expect_focus_on operation

tips=()
mapfile -t tips < <(tr -d '\r' <"$stage/tips.txt")

# 2. The keyboard: Tab, Space to reveal, Space to deal, Shift+Tab and Return to toggle.
press Tab
sleep 1
expect_focus_on answer
press space
expect_one_notification "a reveal by Space"
expect_answer "${tips[0]}"
press space
expect_one_notification "a deal by Space"
current_card
[[ $said == "$(spoken_card)" ]] || fail "dealt $(spoken_card), said: $said"
press shift+Tab
sleep 1
expect_focus_on operation
press Return
expect_one_notification "a toggle by Return"
current_card
[[ $op == x && $said == "$(spoken_card)" ]] || fail "toggled to $(spoken_card), said: $said"

# 3. The mouse: a reveal, a deal from the answer button, a toggle.
uia_click button Answer
expect_one_notification "a reveal by a click"
expect_answer "${tips[1]}"
uia_click button Answer
expect_one_notification "a deal by a click"
current_card
[[ $said == "$(spoken_card)" ]] || fail "dealt $(spoken_card), said: $said"
uia_click button '(plus|times)'
expect_one_notification "a toggle by a click"
current_card
[[ $op == + && $said == "$(spoken_card)" ]] || fail "toggled to $(spoken_card), said: $said"

# 4. Nothing handed over twice through a changed property.
if grep -P '^property\t.*(, (plus|times) |equals hex)' "$record"; then
    fail "a property change carried a card or an answer"
fi
echo "recorded: $(grep -c '^notify' "$record") notifications," \
    "$(grep -c '^event' "$record" || true) other events," \
    "$(grep -c '^property' "$record" || true) property changes"

xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
sleep 2
xdotool key --clearmodifiers Return
wineserver --wait
echo "PASS: a Windows screen reader is handed each card and each answer once, from the window"
