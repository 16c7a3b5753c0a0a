#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A control of a running program, found as a screen reader finds it: through AT-SPI, by
the program's name, the control's role and its accessible name.

    atspi_control.py <program> <role> <name pattern>

Prints the control's accessible name and its place on the screen, tab-separated:
name, x, y, width, height. The role is AT-SPI's own (PUSH_BUTTON, LABEL), not its
printed name, which AT-SPI 2.56 changed ("push button" became "button"); the pattern is
a Python regular expression that the whole name must match. Waits up to
30 seconds for the program and the control to appear; exits 1 if none does.
"""

import re
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402 (the version is chosen first)


def controls(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from controls(child)


def find(program, role, pattern):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_name() != program:
            continue
        for control in controls(application):
            if control.get_role() == role and pattern.fullmatch(control.get_name() or ''):
                return control
    return None


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, role, pattern = sys.argv[1], getattr(Atspi.Role, sys.argv[2]), re.compile(sys.argv[3])
    deadline = time.monotonic() + 30
    while (control := find(program, role, pattern)) is None:
        if time.monotonic() > deadline:
            print('FAIL: %s shows no %s named /%s/' % (program, sys.argv[2], pattern.pattern),
                  file=sys.stderr)
            sys.exit(1)
        time.sleep(0.2)
    place = control.get_extents(Atspi.CoordType.SCREEN)
    print('\t'.join([control.get_name(), str(place.x), str(place.y), str(place.width),
                     str(place.height)]))


main()
