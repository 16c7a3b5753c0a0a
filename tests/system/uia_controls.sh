# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests of the Windows program under Wine: its controls as a Windows
# screen reader finds them, through UI Automation. Wine's prefix gets a recording
# stand-in for UIAutomationCore.dll (tests/windows/uia_recorder.cpp; Qt loads that
# library from the system folder alone), which lists the window's controls whenever a
# client asks the window for its root, as uia_client.exe does.
# With x_session.sh and drawn_text.sh, which those tests use too.
#   start_uia_test --inside <run-under-wine> <installed-folder> <uiautomationcore.dll>
#                  <uia_client.exe>
#                                the test's own arguments, on its X server, before the
#                                program starts: Wine's settings, a work folder $work
#                                (kept at the end with KEEP_WINE_WORK set), a copy of the
#                                build's prefix with the stand-in, its record $uia_record,
#                                the installed folder $stage, the English words, and a
#                                window manager
#   uia_controls                 the controls now, one a line, their fields parted by
#                                tabs: type, name, left, top, width, height (in screen
#                                pixels), full description, focused (1 or 0)
#   uia_control <type> <name pattern>   the line of the first such control; fails if none
#   uia_click <type> <name pattern>     clicks it, as a user does: the pointer moved
#                                       onto its middle, then the left button
#   uia_card                     sets a, op (+ or x) and b to the card, as the operation
#                                button's description gives it to a screen reader

uia_folder=$(dirname "${BASH_SOURCE[0]}")
source "$uia_folder/x_session.sh"
source "$uia_folder/drawn_text.sh"

start_uia_test() { # --inside <run-under-wine> <installed-folder> <uiautomationcore.dll> <uia_client.exe>
    eval "$("$2" --environment)"
    # shellcheck disable=SC2034 # for the test that sources this file
    stage=$(realpath "$3")
    work=$(mktemp -d)
    trap 'wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; [[ -n ${KEEP_WINE_WORK:-} ]] || rm -rf "$work"' EXIT
    unset QT_PLUGIN_PATH QT_QPA_PLATFORM # the program finds its own plugins beside it
    export LC_ALL=C.UTF-8 # the words checked are the English ones, whatever this machine speaks
    wineserver -k 2>/dev/null || true # one left from another X server would not serve this one
    # A copy of the prefix, so that the stand-in never reaches the one the other tests use.
    cp -a "$WINEPREFIX" "$work/prefix"
    export WINEPREFIX=$work/prefix
    cp "$4" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
    export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}uiautomationcore=n"
    uia_client=$5 uia_record=$work/uia.log
    : >"$uia_record"
    UIA_RECORD=$(winepath -w "$uia_record")
    export UIA_RECORD
    start_window_manager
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
