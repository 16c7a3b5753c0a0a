#!/usr/bin/env bash
# The program under a real window manager (openbox) on a private X server: the whole
# window, frame and title bar included, is centred on the screen, and its WM_CLASS is the
# one the desktop entry names, so a taskbar ties the window to its entry.
#   window_manager.sh <program> <desktop-entry>
# Set ZORVANTILE_SCREENSHOT to a path to keep a picture of the screen.
set -euo pipefail
if [[ ${1:-} != --inside ]]; then
    for tool in openbox xdotool xwininfo xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    exec "$(dirname "$0")/run_in_xvfb.sh" "$0" --inside "$@"
fi
program=$2
entry=$3
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
sleep 1
"$program" >/dev/null 2>&1 &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zorvantile$' | head -1)
# Wait until the window manager has framed the window and the program has moved it.
for _ in $(seq 50); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' || true)
    [[ -n $extents ]] && break
    sleep 0.1
done
sleep 1
read -r left right top bottom <<<"${extents//,/ }"
x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
frame_x=$((x - left)) frame_y=$((y - top))
frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
echo "frame $frame_width x $frame_height at $frame_x, $frame_y (title bar $top px)"
off_x=$((2 * frame_x + frame_width - 1280)) off_y=$((2 * frame_y + frame_height - 1024))
if ((off_x < -2 || off_x > 2 || off_y < -2 || off_y > 2)); then
    echo "FAIL: the framed window is off centre by $((off_x / 2)), $((off_y / 2))"
    exit 1
fi
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*= //')
startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [[ $wm_class != *"\"$startup\""* ]]; then
    echo "FAIL: WM_CLASS is $wm_class, but the desktop entry names $startup"
    exit 1
fi
if [[ -n ${ZORVANTILE_SCREENSHOT:-} ]]; then
    import -window root "$ZORVANTILE_SCREENSHOT"
fi
echo "PASS: centred with its frame; WM_CLASS $wm_class"
