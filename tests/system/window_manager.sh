#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a real window manager (openbox) on a private X server: the whole
# window, frame and title bar included, is centred on the screen, or, where it is larger
# than the screen (QT_SCALE_FACTOR=3), has its title bar at the top and its close button
# on the screen; its WM_CLASS is the one the desktop entry names, so a taskbar ties the
# window to its entry.
#   window_manager.sh <program> <desktop-entry>
# Set ZORVANTILE_SCREENSHOT to a path to keep a picture of the screen.
set -euo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
if [[ ${1:-} != --inside ]]; then
    skip_unless_installed openbox xdotool xwininfo xprop
    exec "$here/run_in_xvfb.sh" "$0" --inside "$@"
fi
program=$2
entry=$3
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
start_window_manager
"$program" >/dev/null 2>&1 &
window=$(wait_for_window 30) || exit 1
# Wait until the window manager has framed the window and the program has moved it.
extents=''
for _ in $(seq 50); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' || true)
    [[ -n $extents ]] && break
    sleep 0.1
done
sleep 1
# Without the frame's size the centring below would measure the client area alone.
number='^-?[0-9]+$'
read -r left right top bottom <<<"${extents//,/ }"
for edge in left right top bottom; do
    [[ ${!edge:-} =~ $number ]] \
        || fail "the window manager never gave the frame's size (_NET_FRAME_EXTENTS: '$extents')"
done
((top > 0)) || fail "the window has no title bar (_NET_FRAME_EXTENTS: $extents)"
geometry=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
for value in x y width height; do
    [[ ${!value} =~ $number ]] || fail "xwininfo gave no $value for the window: $geometry"
done
frame_x=$((x - left)) frame_y=$((y - top))
frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
echo "frame $frame_width x $frame_height at $frame_x, $frame_y (title bar $top px)"
screen_width=${x_screen_size%x*} screen_height=${x_screen_size#*x}
if ((frame_width > screen_width || frame_height > screen_height)); then
    ((frame_y == 0)) || fail "the frame larger than the screen is not at its top"
    # Qt places the frame in whole pixels of the scaled screen, which may leave the edge
    # out by one of them.
    scaled_pixel=$(awk "BEGIN { print int(${QT_SCALE_FACTOR:-1} + 0.999) }")
    ((frame_x + frame_width <= screen_width + scaled_pixel)) \
        || fail "the close button is off the screen by $((frame_x + frame_width - screen_width))"
    placed="title bar and close button on the screen"
else
    off_x=$((2 * frame_x + frame_width - screen_width))
    off_y=$((2 * frame_y + frame_height - screen_height))
    if ((off_x < -2 || off_x > 2 || off_y < -2 || off_y > 2)); then
        fail "the framed window is off centre by $((off_x / 2)), $((off_y / 2))"
    fi
    placed="centred with its frame"
fi
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*= //')
startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [[ $wm_class != *"\"$startup\""* ]]; then
    fail "WM_CLASS is $wm_class, but the desktop entry names $startup"
fi
if [[ -n ${ZORVANTILE_SCREENSHOT:-} ]]; then
    screenshot root "$ZORVANTILE_SCREENSHOT"
fi
echo "PASS: $placed; WM_CLASS $wm_class"
