#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the real screen reader, Orca, with speech-dispatcher and
# espeak-ng, reads the program on a private X server with a window manager, a private
# session bus and the accessibility bus. Keys go in through xdotool; what Orca says is
# read back from its debug log, and the sound itself, through a sound server, to a file.
#   orca_speaks.sh <program> [de]
# Passes when Orca speaks the card at start, the right answer at a reveal and the tip
# after it, the new card at a deal and after a toggle, and never logs that it was
# handed something it could not speak. With de, the whole desktop speaks German: Orca
# with a German voice, and the program in its German translation. Exit 77 (skipped)
# where Orca is not installed.
set -euo pipefail
here=$(dirname "$0")
source "$here/x_session.sh"
if [[ ${1:-} != --inside ]]; then
    skip_unless_installed orca speech-dispatcher espeak-ng openbox xdotool xprop pulseaudio \
        pactl parec
    if ! command -v localedef >/dev/null || [[ ! -f /usr/share/i18n/locales/en_US \
        || ! -f /usr/share/i18n/locales/de_DE ]]; then
        echo "SKIP: no English or German locale can be made (Debian package locales)"
        exit 77
    fi
    # Orca runs once for each user: a second Orca ends at once, and "orca --replace" kills
    # the first, a user's own screen reader among them. So the Orca tests of this user's
    # runs (two clones tested at once) take turns, and where another Orca runs, the test
    # leaves it alone and skips. The lock is held through the exec.
    skip_unless_installed pgrep
    lock=${XDG_CACHE_HOME:-$HOME/.cache}/zorvantile/orca.lock
    mkdir -p "${lock%/*}"
    exec {lock_fd}>"$lock"
    flock "$lock_fd"
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "SKIP: Orca is already running for this user, and runs only once for each user"
        exit 77
    fi
    exec "$here/run_with_accessibility_bus.sh" "$0" --inside "$@"
fi
program=$2
language=${3:-en}

# A home of its own, so that no setting of the user's is read or written.
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local/share \
    XDG_CACHE_HOME=$work/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogDir "$work"
EOF

# What Orca and the program say, in the language of the run, which the speech server,
# Orca and the program are started in. The notification is Orca's own word; the word for
# a button's role changes between Orca's releases ("push button" in 43, "button" in 48),
# so any words stand for it: what is checked is the program's own.
case $language in
en)
    locale=en_US screen_reader_on="Screen reader on" notification="notification"
    plus=plus times=times answer_button=Answer tip="Tip: "
    switches="Switches between plus and times"
    answer_words=("equals hex" binary decimal)
    ;;
de)
    locale=de_DE screen_reader_on="Bildschirmleser an" notification="Benachrichtigung"
    plus=plus times=mal answer_button="Lösung" tip="Tipp: "
    switches="Wechselt zwischen plus und mal"
    answer_words=("gleich hexadezimal" "binär" "dezimal")
    ;;
*)
    echo "FAIL: no words for the language $language" >&2
    exit 1
    ;;
esac
# A locale of the test's own, as a desktop in that language has it: in the C locale Orca
# 48 asks the speech server for the language "c".
mkdir -p "$work/locale"
localedef -i "$locale" -f UTF-8 "$work/locale/$locale.UTF-8" 2>/dev/null
speaking=(LOCPATH="$work/locale" LANG="$locale.UTF-8" LANGUAGE="$language")
voice=$language

pids=()
cleanup() {
    # Orca, which script started, is gone before the next test may start one.
    local orca
    orca=$(pgrep -P "${script_pid:-0}" -x orca || true)
    kill "${pids[@]}" 2>/dev/null || true
    if [[ -n $orca ]]; then
        kill -KILL "$orca" 2>/dev/null || true
        while kill -0 "$orca" 2>/dev/null; do sleep 0.1; done
    fi
    # speech-dispatcher runs on as a daemon after the session bus is gone.
    if [[ -f $work/speechd.pid ]]; then
        kill "$(cat "$work/speechd.pid")" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    [[ -n ${KEEP_ORCA_WORK:-} ]] || rm -rf "$work"
}
trap cleanup EXIT

log=$work/orca.log
seen=0 # lines of the log already looked at
# Waits until Orca has said, after what was seen before, a line matching each pattern, in
# any order, and keeps in $said what it said that matched the first. Orca 51 says an
# announcement before a button's new description, Orca 48 after it: what is checked is
# that each was said.
heard() {
    local pattern line found last said_first missing
    for _ in $(seq 300); do
        last=$seen said_first='' missing=false
        for pattern in "$@"; do
            line=$(tail -n +$((seen + 1)) "$log" 2>/dev/null \
                | grep -n -m1 -E "SPEECH OUTPUT: '$pattern" || true)
            if [[ -z $line ]]; then
                missing=true
                break
            fi
            found=$((seen + ${line%%:*}))
            ((found <= last)) || last=$found
            line=${line%$'\r'}
            [[ -n $said_first ]] || said_first=${line#*SPEECH OUTPUT: \'}
        done
        if ! $missing; then
            seen=$last said=$said_first
            echo "heard: '$said"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: Orca never said /$*/; it said:" >&2
    grep -o "SPEECH OUTPUT: .*" "$log" | tail -n 12 >&2 || true
    exit 1
}
press() {
    xdotool key --clearmodifiers "$1"
}

start_window_manager
pids+=($!)
# The speech is heard through a sound server, as on a desktop, of the test's own: one
# sink that plays to nothing, whose sound is recorded. (speech-dispatcher's own ALSA
# output, writing to a file, crashed now and then in libasound when Orca cut speech
# short, on a busy machine: Orca then lost its speech server after the window's title.)
# Neither its CPU limit nor real-time scheduling, which a busy machine would trip.
pulseaudio --daemonize=no --exit-idle-time=-1 -n --no-cpu-limit --realtime=no \
    --high-priority=no --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=speech" >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
if ! wait_until 30 pactl info >/dev/null 2>&1; then
    cat "$work/pulseaudio.log" >&2
    fail "the sound server did not start (above)"
fi
# The sink hands out its first sound, silence, a second or two after the recorder asks:
# the speech starts only once the recording runs.
parec --device=speech.monitor --raw --latency-msec=20 >"$work/speech.raw" &
recorder=$!
pids+=("$recorder")
wait_until 30 test -s "$work/speech.raw" || fail "the sound server's sink was never recorded"
unset LANGUAGE LC_ALL LC_MESSAGES
env "${speaking[@]}" speech-dispatcher -d -t 0 -P "$work/speechd.pid"
# Orca writes its debug file line by line only to a terminal, so it gets one, and
# script(1) copies what it writes to the log as it comes.
env "${speaking[@]}" script --quiet --flush --command \
    "exec orca --user-prefs '$work/orca' --debug-file=/dev/tty" "$log" >/dev/null &
script_pid=$!
pids+=("$script_pid")
heard "$screen_reader_on"

env "${speaking[@]}" "$program" >"$work/program.log" 2>&1 &
pids+=($!)

hex='[0-9A-F]'
role='[[:alpha:]][[:alpha:] ]*'
card="($hex), ($plus|$times) ($hex)"
answer_pattern="$card, ${answer_words[0]} ([0-9A-F ]+), ${answer_words[1]} ([01 ]+), ${answer_words[2]} ([0-9]+)\."
# The window opens with the focus on the operation button, which reads the card. Orca
# says the window's title first, but not where Qt's accessibility bridge came up after
# the window had opened (a busy machine): the program can then tell the focus again,
# not the window's activation.
heard "$plus $role"
heard "$card\. $switches"

press Tab
heard "$answer_button $role"
press space
# Orca 43 says the announcement after its word for it, "notification ..."; Orca 48 says
# the word alone, then the text without its last full stop (and first the answer
# button's new description, which holds the answer too): the word and that stop are left
# out of what is compared.
announced="($notification )?"
heard "$announced$answer_pattern" ".*$tip"
answer=${said#"$notification "}
[[ $answer =~ ^$answer_pattern ]]
a=$((16#${BASH_REMATCH[1]})) b=$((16#${BASH_REMATCH[3]}))
expected=$((a + b))
[[ ${BASH_REMATCH[2]} == "$times" ]] && expected=$((a * b))
spokenHex=${BASH_REMATCH[4]// /} spokenBinary=${BASH_REMATCH[5]// /} spokenDecimal=${BASH_REMATCH[6]}
if ((16#$spokenHex != expected || 2#$spokenBinary != expected || spokenDecimal != expected)); then
    echo "FAIL: $a ${BASH_REMATCH[2]} $b is $expected, but Orca said: $answer" >&2
    exit 1
fi

press space
heard "$announced$card\.?'"
press shift+Tab
heard "$plus $role"
press Return
heard "$announced($hex), $times ($hex)\.?'"

if grep -q "bad content sent to speak" "$log"; then
    echo "FAIL: Orca was handed something it could not speak:" >&2
    grep "bad content sent to speak" "$log" >&2
    exit 1
fi
# The language Orca set the speech server's voice to, as its log reports it.
if ! grep -q "SD rate .*, language $voice" "$log"; then
    echo "FAIL: the speech server's voice did not speak $voice:" >&2
    grep "SD rate" "$log" | sort -u >&2 || true
    exit 1
fi
# The sink plays silence, zeros, whenever nothing speaks.
kill "$recorder"
wait "$recorder" || true
if [[ -z $(tr -d '\0' <"$work/speech.raw" | head -c 1) ]]; then
    echo "FAIL: no sound was made" >&2
    exit 1
fi
echo "PASS: Orca spoke the card, the answer, the tip, a deal and a toggle (voice: $voice, $(stat -c %s "$work/speech.raw") bytes of sound)"
