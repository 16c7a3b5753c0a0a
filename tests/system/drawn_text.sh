# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests that read what the window draws under Wine, where its controls
# are (uia_controls.sh). A part of the picture is compared with the same text drawn by
# ImageMagick in Liberation Sans (what Arial is under Wine), both trimmed to their ink
# and brought to one size; the candidate that differs least is what the window shows.
# The pieces go to $work.

# The tests that source this file use these, and give $work.
# shellcheck disable=SC2034,SC2154
card_bold=Liberation-Sans-Bold
# shellcheck disable=SC2034
card_regular=Liberation-Sans

piece() { # <picture> <name> <x> <y> <width> <height>: that part, trimmed, as <name>.png
    convert "$1" -crop "${5}x${6}+${3}+${4}" +repage -trim +repage "$work/$2.png"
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

right_answer() { # sets n, hex and binary to the answer of the card a op b
    n=$((16#$a + 16#$b))
    [[ $op == x ]] && n=$((16#$a * 16#$b))
    hex=$(printf '%X' $n)
    binary=''
    local bit
    for ((bit = 4 * ${#hex} - 1; bit >= 0; --bit)); do
        binary+=$(((n >> bit) & 1))
    done
}
