# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the tests and tools that drive a program on a private X server: the server
# and its settings, the window manager, finding the program's window, clicking it and
# taking pictures of it. Every X server of the tests is this one, so that every test
# sees the same screen, unless it asks for another size.

x_session_folder=$(dirname "${BASH_SOURCE[0]}")

# 1280 x 1024 pixels at 96 dots per inch, the density the window's sizes are given in;
# reachable through its socket only. A test of another screen size sets X_SCREEN_SIZE.
x_screen_size=${X_SCREEN_SIZE:-1280x1024}
x_server_args="-screen 0 ${x_screen_size}x24 -dpi 96 -nolisten tcp"

# Says why the test failed, and ends it.
fail() { # <message>
    echo "FAIL: $*" >&2
    exit 1
}

# Exits 77 (skipped), naming what is missing, unless every tool given is installed.
skip_unless_installed() { # <tool>...
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# Runs a command on an X server of its own, which ends with it; exit 77 (skipped) where
# no X server can be started.
run_on_x_server() { # <command>...
    if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null \
        || ! command -v xauth >/dev/null; then
        echo "SKIP: Xvfb is not installed (Debian packages xvfb, xauth)"
        exit 77
    fi
    # xvfb-run takes the first free display number from where it starts looking: from a
    # place of its own for each run, two test runs at once do not race for one number.
    xvfb-run --auto-servernum --server-num=$((100 + RANDOM % 800)) \
        --server-args="$x_server_args" "$@"
}

# Runs the calling script again on an X server of its own (run_in_xvfb.sh), with --inside
# before its arguments, unless this is that run: call it as  run_inside_x_server "$0" "$@"
run_inside_x_server() { # <script> <its arguments>...
    if [[ ${2:-} != --inside ]]; then
        exec "$x_session_folder/run_in_xvfb.sh" "$1" --inside "${@:2}"
    fi
}

# Starts openbox in the background and returns once it manages the screen, so that the
# next window is framed; $! is then openbox. An openbox that ends before it manages the
# screen is told of with what it said, and started once more: the test is of the program,
# not of the window manager's start.
start_window_manager() {
    local said attempt _
    said=$(mktemp)
    for attempt in 1 2; do
        openbox >"$said" 2>&1 &
        for _ in $(seq 300); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                rm -f "$said"
                return 0
            fi
            kill -0 $! 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 $! 2>/dev/null; then
            echo "openbox runs but has not managed the screen within 30 s; it said:" >&2
        else
            local status=0
            wait $! || status=$?
            echo "openbox ended with status $status before it managed the screen" \
                "(attempt $attempt); it said:" >&2
        fi
        cat "$said" >&2
        kill -0 $! 2>/dev/null && break # a second openbox would find the screen taken
    done
    rm -f "$said"
    echo "FAIL: openbox did not start managing the screen" >&2
    exit 1
}

# Runs the command every tenth of a second until it succeeds, for up to the seconds
# given; its status is that of the last run.
wait_until() { # <seconds> <command>...
    local tries=$(($1 * 10)) _
    shift
    for _ in $(seq $((tries - 1))); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Prints the id of the visible window titled Zorvantile, waiting up to the seconds given
# for it to appear; fails when none does.
wait_for_window() { # <seconds>
    # Asked again and again rather than once with --sync: a window that goes away while
    # xdotool walks the window tree (Wine makes and drops such windows at start) ends
    # that walk with an X error.
    local window='' _
    for _ in $(seq $(($1 * 10))); do
        window=$(xdotool search --onlyvisible --name '^Zorvantile$' 2>/dev/null | head -1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    if [[ -z $window ]]; then
        echo "FAIL: no window titled Zorvantile appeared within $1 s" >&2
        return 1
    fi
    echo "$window"
}


# Clicks a control of the program, found as a screen reader finds it, by its role and
# accessible name through AT-SPI (atspi_control.py), as a user does: the pointer moved
# onto its middle, then the left button. Needs the accessibility bus
# (run_with_accessibility_bus.sh).
click_control() { # <AT-SPI role: PUSH_BUTTON> <name pattern>
    local place x y width height
    place=$("$x_session_folder/atspi_control.py" Zorvantile "$1" "$2") || return 1
    IFS=$'\t' read -r _ x y width height <<<"$place"
    xdotool mousemove "$((x + width / 2))" "$((y + height / 2))" click 1
}
# Prints the accessible name of the program's control, found in the same way: a label's
# name is its text.
control_name() { # <AT-SPI role: LABEL> <name pattern>
    local place
    place=$("$x_session_folder/atspi_control.py" Zorvantile "$1" "$2") || return 1
    cut -f1 <<<"$place"
}

# A picture of a window ("root" for the whole screen) as the X server shows it; further
# arguments go to ImageMagick's import, such as -crop.
screenshot() { # <window> <file> [<import option>...]
    local window=$1 file=$2
    shift 2
    import -window "$window" "$@" "$file"
}
