#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server (x_session.sh: 1280 x 1024 at 96 dots per inch)
# with Qt on it; exit 77 (skipped) where no X server can be started.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
export QT_QPA_PLATFORM=xcb
run_on_x_server "$@"
