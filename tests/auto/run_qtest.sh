#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program and tells ctest what it proved. A QtTest program exits 0 when a
# function was skipped (QSKIP) and with the number of failed functions otherwise, so
# ctest alone would count a skip as a pass and 77 failures as a skip. This gives ctest:
#   the program's own code when anything failed (1 in place of 77), or when it crashed;
#   77 (skipped) when nothing failed but something was skipped, each reason on a line
#      that starts with "SKIP";
#   0 only when every function ran and passed.
#   run_qtest.sh <test program> [arguments...]
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
# The results go to a file as well as to the screen: under Wine, a Windows program's
# standard output does not reach a pipe. (A rooted path is a path on Wine's Z: drive,
# which is the whole file system.)
"$@" -o "$output,txt" -o -,txt
status=$?
if ((status != 0)); then
    ((status == 77)) && status=1
    exit "$status"
fi
# The last totals line, without the carriage return that Wine ends lines with.
totals='^Totals: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped'
if ! [[ $(tr -d '\r' <"$output" | grep -E "$totals" | tail -1) =~ $totals ]]; then
    echo "FAIL: the program ended without QtTest's totals, so nothing says what it checked"
    exit 1
fi
passed=${BASH_REMATCH[1]} failed=${BASH_REMATCH[2]} skipped=${BASH_REMATCH[3]}
if ((failed > 0)); then
    exit 1
fi
if ((skipped > 0)); then
    echo "SKIPPED: $skipped skipped, $passed passed, none failed"
    exit 77
fi
