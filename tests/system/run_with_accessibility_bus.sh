#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server with a private session bus and the AT-SPI
# accessibility bus running, as a screen reader would have it, so that Qt sends its
# accessibility events; exit 77 (skipped) where these cannot be started.
set -euo pipefail
here=$(dirname "$0")
if [[ ${1:-} == --inside ]]; then
    shift
    # Starting the bus here is what a screen reader's session does.
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    exec "$@"
fi
if ! command -v dbus-run-session >/dev/null || ! command -v dbus-send >/dev/null \
    || [[ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ]]; then
    echo "SKIP: no session bus or AT-SPI (Debian packages dbus, at-spi2-core)"
    exit 77
fi
exec "$here/run_in_xvfb.sh" dbus-run-session -- "$0" --inside "$@"
