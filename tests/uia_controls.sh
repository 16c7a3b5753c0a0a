# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests of the Windows program under Wine: its controls as a Windows
# screen reader finds them, through UI Automation. Wine's prefix gets a recording
# stand-in for UIAutomationCore.dll (tests/windows/uia_recorder.cpp; Qt loads that
# library from the system folder alone), which lists the window's controls whenever a
# client asks the window for its root, as uia_client.exe does.
#   use_uia_recorder <uiautomationcore.dll> <uia_client.exe> <record file>
#                                after WINEPREFIX is set, before the program starts
#   uia_controls                 the controls now, one a line, their fields parted by
#                                tabs: type, name, left, top, width, height (in screen
#                                pixels), full description, focused (1 or 0)
#   uia_control <type> <name pattern>   the line of the first such control; fails if none
#   uia_click <type> <name pattern>     clicks it, as a user does: the pointer moved
#                                       onto its middle, then the left button
#   uia_card                     sets a, op (+ or x) and b to the card, as the operation
#                                button's description gives it to a screen reader

use_uia_recorder() {
    uia_client=$2 uia_record=$3
    cp "$1" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
    export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}uiautomationcore=n"
    : >"$uia_record"
    UIA_RECORD=$(winepath -w "$uia_record")
    export UIA_RECORD
}

uia_controls() {
    wine "$uia_client" Zorvantile || return 1
    # The lines written after the last root asked for.
    awk -F'\t' '$1 == "root" { delete lines; n = 0 } $1 == "control" { lines[++n] = $0 }
        END { for (i = 1; i <= n; ++i) print substr(lines[i], 9) }' "$uia_record"
}

uia_control() { # <type> <name pattern>
    local line
    line=$(uia_controls | awk -F'\t' -v type="$1" -v name="$2" \
        '$1 == type && $2 ~ ("^" name "$") { print; exit }')
    if [[ -z $line ]]; then
        echo "FAIL: no $1 named like '$2' among the window's controls" >&2
        return 1
    fi
    echo "$line"
}

uia_click() { # <type> <name pattern>
    local line x y width height
    line=$(uia_control "$1" "$2") || return 1
    # cut, not read: an empty field between two tabs is a field.
    x=$(cut -f3 <<<"$line") y=$(cut -f4 <<<"$line")
    width=$(cut -f5 <<<"$line") height=$(cut -f6 <<<"$line")
    xdotool mousemove "$((x + width / 2))" "$((y + height / 2))" click 1
}

uia_card() {
    local description
    description=$(uia_control button '(plus|times)' | cut -f7) || return 1
    if [[ ! $description =~ ^([0-9A-F]),\ (plus|times)\ ([0-9A-F])\. ]]; then
        echo "FAIL: the operation button's description holds no card: $description" >&2
        return 1
    fi
    # Read by the tests that source this file.
    # shellcheck disable=SC2034
    a=${BASH_REMATCH[1]} op=+ b=${BASH_REMATCH[3]}
    # shellcheck disable=SC2034
    [[ ${BASH_REMATCH[2]} == times ]] && op=x
    return 0
}
