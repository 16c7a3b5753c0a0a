#!/usr/bin/env bash
# The Windows program as a Windows user meets it, under Wine on a private X server with a
# window manager: it opens titled "Zorvantile" with a 472 x 365 client area; a click on
# the answer button shows the right answer (read off a screenshot) and a tip; a
# tips.txt marked hidden is ignored; the installer installs silently for the user, the
# installed program starts, and the uninstaller takes everything away again.
#   windows_program.sh <installed-folder> <setup.exe>
# Expects WINEPREFIX and WINEPATH as tools/windows.sh sets them. Set ZORVANTILE_SCREENSHOT
# to a path to keep the picture of the revealed card.
set -euo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
if [[ ${1:-} != --inside ]]; then
    exec "$here/run_in_xvfb.sh" "$0" --inside "$@"
fi
stage=$(realpath "$2")
setup=$(realpath "$3")
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; [[ -n ${KEEP_WINE_WORK:-} ]] || rm -rf "$work"' EXIT
unset QT_PLUGIN_PATH QT_QPA_PLATFORM # the program finds its own plugins beside it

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

# Reading the screen: a part of the window is compared with the same text drawn by
# ImageMagick in Liberation Sans (what Arial is under Wine), both trimmed to their ink
# and brought to one size. The candidate that differs least is what the window shows.
crop() { # <name> <x> <y> <width> <height>: that part of the window, trimmed
    screenshot "$window" "$work/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -trim +repage
}
difference() { # <name> <text> <font> <points>: root-mean-square difference, 0 to 1
    local size
    size=$(identify -format '%wx%h' "$work/$1.png")
    convert -background white -fill black -font "$3" -pointsize "$4" -density 96 \
        label:"$2" -trim +repage -resize "$size!" "$work/$1-drawn.png"
    compare -metric RMSE "$work/$1.png" "$work/$1-drawn.png" null: 2>&1 \
        | sed 's/.*(\(.*\))/\1/'
}
closest() { # <name> <font> <points> <candidate>...: the candidate drawn most alike
    local name=$1 font=$2 points=$3 best='' least=2 text value
    shift 3
    for text in "$@"; do
        value=$(difference "$name" "$text" "$font" "$points")
        if awk "BEGIN { exit !($value < $least) }"; then
            least=$value best=$text
        fi
    done
    echo "$best"
}
digits=(0 1 2 3 4 5 6 7 8 9 A B C D E F)
bold=Liberation-Sans-Bold
regular=Liberation-Sans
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

# The version record's strings that Windows shows for a program, each with a value.
has_version_strings() {
    local strings key
    strings=$("$here/check_windows_resources.py" --strings "$1")
    for key in CompanyName LegalCopyright ProductName ProductVersion; do
        grep -q "^$key=." <<<"$strings" || fail "$(basename "$1") has no $key"
    done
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
crop number1 96 88 105 105
crop number2 96 200 105 105
crop operation 24 152 49 95 # inside the button's edge and focus mark
a=$(closest number1 $bold 72 "${digits[@]}")
b=$(closest number2 $bold 72 "${digits[@]}")
op=$(closest operation $bold 72 + x)
n=$((16#$a + 16#$b))
[[ $op == x ]] && n=$((16#$a * 16#$b))
hex=$(printf '%X' $n)
binary=''
for ((bit = 4 * ${#hex} - 1; bit >= 0; --bit)); do
    binary+=$(((n >> bit) & 1))
done
echo "the card on the screen: $a $op $b; the right answer: $hex, $binary, $n"
# Each answer field shows the right answer, and shows it more alike than its neighbours.
crop result 288 160 145 95
crop binary 280 264 153 41
crop decimal 280 312 153 41
shown_hex=$(closest result $bold 72 "$hex" "$(printf '%X' $((n + 1)))" "$(printf '%X' $((n ^ 1)))")
shown_decimal=$(closest decimal $regular 24 "$n" "$((n + 1))" "$((n ^ 1))")
shown_binary=$(closest binary $regular 24 "$binary" "${binary%?}$((1 - ${binary: -1}))")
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

# 3. The installer, silently, for this user; the installed program; the uninstaller.
has_version_strings "$setup"
wine "$setup" /S
wineserver --wait
user=$(id -un)
installed=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Zorvantile
[[ -f $installed/Zorvantile.exe && -f $installed/Uninstall.exe ]] || fail "nothing installed in $installed"
ls "$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zorvantile.lnk" \
    >/dev/null || fail "no Start-menu entry"
has_version_strings "$installed/Uninstall.exe"
start "$installed/Zorvantile.exe"
close
uninstall() {
    wine "$installed/Uninstall.exe" /S
    wineserver --wait
    sleep 2 # the uninstaller runs on from a copy of itself
    wineserver --wait
}
uninstall
[[ ! -e $installed ]] || fail "the uninstaller left: $(ls -A "$installed")"

# Tips that the user has changed stay, and only they.
wine "$setup" /S
wineserver --wait
echo "My own tip" >>"$installed/tips.txt"
uninstall
[[ $(ls -A "$installed") == tips.txt ]] || fail "after uninstalling, not just the changed tips: $(ls -A "$installed")"
rm -r "$installed"
echo "PASS: the Windows program, its hidden-file rule, its installer and uninstaller under Wine"
