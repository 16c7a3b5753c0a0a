# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the tips files of the reveal benchmark, one folder each, into the given folder."""
import os
import sys

work = sys.argv[1]


def line(i):
    return b"Tip %07d: 0123456789ABCDEF 0123456789ABCDEF 0123456789AB\r\n" % i  # 64 bytes


for name in ("none", "three", "many", "oneline", "sparse"):
    os.makedirs(os.path.join(work, name))
with open(os.path.join(work, "three", "tips.txt"), "wb") as f:
    f.write(b"".join(line(i) for i in range(3)))
with open(os.path.join(work, "many", "tips.txt"), "wb") as f:  # 4 Mi lines, 256 MiB
    for start in range(0, 4 << 20, 1 << 16):
        f.write(b"".join(line(i) for i in range(start, start + (1 << 16))))
with open(os.path.join(work, "oneline", "tips.txt"), "wb") as f:  # one line of 256 MiB
    block = b"0123456789ABCDEF" * (1 << 16)
    for _ in range(256):
        f.write(block)
with open(os.path.join(work, "sparse", "tips.txt"), "wb") as f:  # 1 TiB of zeros, no room
    f.truncate(1 << 40)
