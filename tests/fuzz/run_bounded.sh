#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a bounded time over its seed corpus; what it finds goes to a
# scratch folder, never into the committed corpus.
#   run_bounded.sh <target> <seed-corpus> <seconds> [more libFuzzer options]
set -euo pipefail
target=$(realpath "$1")
seeds=$(realpath "$2")
seconds=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    "$@" "$scratch" "$seeds"
