#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the tests of a ctest run that did not run, each with its reason, from the JUnit
file that the test presets write. ctest's own summary names a skipped test but not why;
every test here says why on a line of its output that starts with "SKIP".
  skipped_tests.py <junit-file> <what ran>"""

import sys
import xml.etree.ElementTree as ElementTree


def reasons(output):
    lines = [line.strip() for line in output.replace("\r", "").splitlines() if line.strip()]
    said = [line for line in lines if line.startswith("SKIP")]
    return said or lines[-1:] or ["(the test printed nothing)"]


def main():
    junit, what = sys.argv[1], sys.argv[2]
    skipped = []
    for case in ElementTree.parse(junit).getroot().iter("testcase"):
        if case.get("status") in ("notrun", "disabled"):
            skipped.append((case.get("name"), reasons(case.findtext("system-out") or "")))
    if not skipped:
        print(f"{what}: no test was skipped")
        return 0
    print(f"{what}: {len(skipped)} test(s) skipped, wholly or in part:")
    for name, said in skipped:
        print(f"  {name}")
        for line in said:
            print(f"      {line}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
