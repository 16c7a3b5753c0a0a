#!/usr/bin/env bash
# The Windows program as a Windows user meets it, under Wine on a private X server with a
# window manager: it opens titled "Zorvantile" with a 472 x 365 client area; a click on
# the answer button shows the right answer (read off a screenshot by OCR) and a tip; a
# tips.txt marked hidden is ignored; the installer installs silently for the user, the
# installed program starts, and the uninstaller takes everything away again.
#   windows_program.sh <installed-folder> <setup.exe>
# Expects WINEPREFIX, WINEPATH and QT_PLUGIN_PATH as tools/windows.sh sets them.
set -euo pipefail
if [[ ${1:-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
        "$0" --inside "$@"
fi
stage=$(realpath "$2")
setup=$(realpath "$3")
here=$(dirname "$0")
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
unset QT_PLUGIN_PATH # the program finds its own plugins beside it

openbox >/dev/null 2>&1 &
sleep 1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts a program under Wine and waits for its window; sets $window.
start() {
    wine "$1" >"$work/wine.log" 2>&1 &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvantile$' | head -1) \
        || fail "no window titled Zorvantile from $1"
    sleep 2 # the first paint
}

# Text read off a part of the window: <name> <x> <y> <width> <height> [characters].
read_text() {
    local name=$1 x=$2 y=$3 w=$4 h=$5 allowed=${6:-}
    import -window "$window" -crop "${w}x${h}+${x}+${y}" +repage -resize 300% \
        "$work/$name.png"
    local options=(--psm 7)
    [[ -n $allowed ]] && options+=(-c "tessedit_char_whitelist=$allowed")
    tesseract "$work/$name.png" - "${options[@]}" 2>/dev/null | tr -d ' \n\f'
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
xdotool mousemove --window "$window" 360 207 click 1
sleep 2
import -window "$window" "$work/revealed.png"
a=$(read_text number1 96 88 105 105 0123456789ABCDEF)
op=$(read_text operation 16 144 65 111 'x+')
b=$(read_text number2 96 200 105 105 0123456789ABCDEF)
hex=$(read_text result 280 152 161 111 0123456789ABCDEF)
binary=$(read_text binary 280 264 153 41 01)
decimal=$(read_text decimal 280 312 153 41 0123456789)
tip=$(read_text tip 8 8 457 20)
echo "read off the screen: $a $op $b = $hex, binary $binary, decimal $decimal; $tip"
[[ $a =~ ^[0-9A-F]$ && $b =~ ^[0-9A-F]$ && $op =~ ^[x+]$ ]] || fail "no card: '$a' '$op' '$b'"
n=$((16#$a + 16#$b))
[[ $op == x ]] && n=$((16#$a * 16#$b))
((16#$hex == n && 2#$binary == n && decimal == n)) \
    || fail "$a $op $b is $n, but the window shows $hex, $binary, $decimal"
((${#binary} % 4 == 0)) || fail "the binary answer $binary is not in whole groups of four"
[[ $tip == Tip:* ]] || fail "no tip after the answer: $tip"
cp "$work/revealed.png" "$work/../zorvantile-wine.png" 2>/dev/null || true
close

# 2. A hidden tips.txt counts as none.
cp -r "$stage" "$work/hidden"
(cd "$work/hidden" && wine attrib +h tips.txt >/dev/null 2>&1)
start "$work/hidden/Zorvantile.exe"
xdotool mousemove --window "$window" 360 207 click 1
sleep 2
tip=$(read_text tip 8 8 457 20)
[[ $tip == Thankyou* ]] || fail "a hidden tips.txt was read: $tip"
close

# 3. The installer, silently, for this user; the installed program; the uninstaller.
for exe in "$setup"; do
    strings=$(python3 "$here/check_windows_resources.py" --strings "$exe")
    for key in CompanyName LegalCopyright ProductName ProductVersion; do
        grep -q "^$key=." <<<"$strings" || fail "$(basename "$exe") has no $key"
    done
done
wine "$setup" /S
wineserver --wait
installed=$(winepath -u 'C:\users' 2>/dev/null)/$USER/AppData/Local/Programs/Zorvantile
[[ -f $installed/Zorvantile.exe && -f $installed/Uninstall.exe ]] || fail "nothing installed in $installed"
ls "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zorvantile.lnk" \
    >/dev/null || fail "no Start-menu entry"
start "$installed/Zorvantile.exe"
close
wine "$installed/Uninstall.exe" /S
wineserver --wait
sleep 2
wineserver --wait
[[ ! -e $installed ]] || fail "the uninstaller left: $(ls -A "$installed")"
echo "PASS: the Windows program, its hidden-file rule, its installer and uninstaller under Wine"
