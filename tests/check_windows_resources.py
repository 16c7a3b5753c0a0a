#!/usr/bin/env python3
"""Reads back the Windows resources of the executable: the icon group and its image, and
the version record.
  check_windows_resources.py <resource-script> <maker> <copyright>
      compiles the script with MinGW and links it into a small PE program first
  check_windows_resources.py --exe <program.exe> <maker> <copyright>
      reads them from the built program itself
  check_windows_resources.py --strings <file.exe>
      prints the string table of any executable's version record, one key=value a line"""

import struct
import subprocess
import sys
import tempfile
from pathlib import Path

SKIP = 77

EXPECTED_STRINGS = [
    ("Comments", "Digital 'flash cards' to help you learn hexadecimal addition and multiplication."),
    ("CompanyName", None),  # the maker's name, checked against the project's setting
    ("FileDescription", "Freeware - please donate."),
    ("LegalCopyright", None),
    ("ProductName", "Zorvantile"),
    ("FileVersion", "1.00"),
    ("ProductVersion", "1.00"),
    ("InternalName", "Zorvantile"),
    ("OriginalFilename", "Zorvantile.exe"),
]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def align4(offset):
    return (offset + 3) & ~3


def parse_block(data, offset=0):
    """One VS_VERSIONINFO-style node: (key, value bytes, value type, children)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    pos = align4(key_end + 2)
    size = value_length * 2 if value_type == 1 else value_length
    value = data[pos:pos + size]
    pos = align4(pos + size)
    children = []
    while pos < end:
        child, child_end = parse_block(data, pos)
        children.append(child)
        pos = align4(child_end)
    return (key, value, value_type, children), end


def text(value):
    return value.decode("utf-16-le").rstrip("\0")


def version_strings(exe):
    """The version record's key and the children of its root block."""
    version = run("wrestool", "-x", "--raw", "--type=16", exe)
    (key, value, _, children), _ = parse_block(version)
    return key, value, {child[0]: child for child in children}


def main():
    if sys.argv[1] == "--strings":
        _, _, blocks = version_strings(sys.argv[2])
        for table in blocks["StringFileInfo"][3]:
            for entry in table[3]:
                print(f"{entry[0]}={text(entry[1])}")
        return 0
    given_exe = sys.argv[2] if sys.argv[1] == "--exe" else None
    rc_file = None if given_exe else sys.argv[1]
    maker, copyright_text = sys.argv[-2], sys.argv[-1]
    tools = ["wrestool"] if given_exe else [
        "i686-w64-mingw32-windres", "i686-w64-mingw32-gcc", "wrestool"]
    missing = [t for t in tools if subprocess.run(["which", t], capture_output=True).returncode]
    if missing:
        print("SKIP: not installed:", ", ".join(missing))
        return SKIP

    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, wanted {wanted!r}")

    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        exe = given_exe
        if not exe:
            run("i686-w64-mingw32-windres", "-i", rc_file, "-o", str(work / "resources.o"))
            (work / "stub.c").write_text("int main(void) { return 0; }\n")
            exe = str(work / "stub.exe")
            run("i686-w64-mingw32-gcc", str(work / "stub.c"), str(work / "resources.o"),
                "-o", exe)

        listing = run("wrestool", "-l", exe).decode()
        expect("resources", sorted(line.split(" [")[0] for line in listing.splitlines()), [
            "--type=14 --name=1 --language=0",
            "--type=16 --name=1 --language=1033",
            "--type=3 --name=30001 --language=0",
        ])

        group = run("wrestool", "-x", "--raw", "--type=14", "--name=1", exe)
        reserved, kind, count = struct.unpack_from("<HHH", group, 0)
        expect("icon group header", (reserved, kind, count), (0, 1, 1))
        width, height, colours, _, planes, bits, size, number = struct.unpack_from(
            "<BBBBHHIH", group, 6)
        expect("icon group entry", (width, height, planes, bits, size, number),
               (32, 32, 1, 24, 3240, 30001))

        image = run("wrestool", "-x", "--raw", "--type=3", "--name=30001", exe)
        expect("icon image size", len(image), 3240)
        header = struct.unpack_from("<IiiHH", image, 0)
        expect("icon image header", header, (40, 32, 64, 1, 24))

        key, value, blocks = version_strings(exe)
        expect("version record key", key, "VS_VERSION_INFO")
        fixed = struct.unpack_from("<13I", value, 0)
        expect("fixed part signature", hex(fixed[0]), hex(0xFEEF04BD))
        expect("file version", (fixed[2] >> 16, fixed[2] & 0xFFFF, fixed[3] >> 16,
                                fixed[3] & 0xFFFF), (1, 0, 0, 0))
        expect("product version", (fixed[4] >> 16, fixed[4] & 0xFFFF, fixed[5] >> 16,
                                   fixed[5] & 0xFFFF), (1, 0, 0, 0))
        expect("file flags", fixed[7], 0)
        expect("file OS", fixed[8], 0x4)
        expect("file type", fixed[9], 0x1)

        tables = blocks["StringFileInfo"][3]
        expect("string tables", [t[0] for t in tables], ["040904B0"])
        strings = [(entry[0], text(entry[1])) for entry in tables[0][3]]
        wanted = [(k, v if v is not None else {"CompanyName": maker,
                                               "LegalCopyright": copyright_text}[k])
                  for k, v in EXPECTED_STRINGS]
        expect("string table", strings, wanted)
        translation = blocks["VarFileInfo"][3][0]
        expect("translation", (translation[0], struct.unpack("<HH", translation[1])),
               ("Translation", (0x0409, 0x04B0)))

    for failure in failures:
        print("FAIL:", failure)
    print("PASS" if not failures else f"{len(failures)} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
