#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads back the Windows resources of the executable with pefile: the icon group and its
image, the version record, whose numbers and strings must be the ones CMake wrote into
the resource script, and the application manifest.
  check_resources.py --rc <resource-script> <numbers> <key=value>...
      compiles the script with MinGW and links it into a small PE program first
  check_resources.py --exe <program.exe> <numbers> <key=value>...
      reads them from the built program itself
  check_resources.py --strings <file.exe>
      prints the string table of any executable's version record, one key=value a line
<numbers> is the record's file and product version as the script gives them ("1,0,0,0");
the key=value pairs are its strings, in their order."""

import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SKIP = 77
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
NEUTRAL, US_ENGLISH = 0, 0x0409

try:
    import pefile
except ImportError:
    pefile = None


def text(value):
    return value.decode("utf-8", "backslashreplace")


def string_tables(pe):
    """The version record's string tables: (name, [(key, value)...]) in their order."""
    tables = []
    for block in pe.FileInfo[0] if hasattr(pe, "FileInfo") else []:
        if block.Key == b"StringFileInfo":
            for table in block.StringTable:
                tables.append((text(table.LangID),
                               [(text(k), text(v)) for k, v in table.entries.items()]))
    return tables


def translations(pe):
    found = []
    for block in pe.FileInfo[0] if hasattr(pe, "FileInfo") else []:
        if block.Key == b"VarFileInfo":
            for var in block.Var:
                found += [(text(k), v) for k, v in var.entry.items()]
    return found


def resource(pe, kind, name):
    """The bytes of one resource (in its first language), or none."""
    for kind_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name_entry in kind_entry.directory.entries if kind_entry.id == kind else []:
            if name_entry.id == name:
                data = name_entry.directory.entries[0].data.struct
                return pe.get_data(data.OffsetToData, data.Size)
    return b""


def version_numbers(most, least):
    return (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)


def check(exe, numbers, wanted_strings):
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, wanted {wanted!r}")

    pe = pefile.PE(exe)
    listing = sorted((kind.id, name.id, language.id)
                     for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries
                     for name in kind.directory.entries
                     for language in name.directory.entries)
    expect("resources (type, name, language)", listing,
           [(RT_ICON, 30001, NEUTRAL), (RT_GROUP_ICON, 1, NEUTRAL), (RT_VERSION, 1, US_ENGLISH),
            (RT_MANIFEST, 1, NEUTRAL)])

    # pefile reads no icon groups; the group's header and its one entry are fixed sizes.
    group = resource(pe, RT_GROUP_ICON, 1)
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    expect("icon group header", (reserved, kind, count), (0, 1, 1))
    width, height, _, _, planes, bits, size, number = struct.unpack_from("<BBBBHHIH", group, 6)
    expect("icon group entry", (width, height, planes, bits, size, number),
           (32, 32, 1, 24, 3240, 30001))
    image = resource(pe, RT_ICON, 30001)
    expect("icon image size", len(image), 3240)
    expect("icon image header", struct.unpack_from("<IiiHH", image, 0), (40, 32, 64, 1, 24))

    expect("version record key", text(pe.VS_VERSIONINFO[0].Key), "VS_VERSION_INFO")
    fixed = pe.VS_FIXEDFILEINFO[0]
    expect("fixed part signature", hex(fixed.Signature), hex(0xFEEF04BD))
    expect("file version", version_numbers(fixed.FileVersionMS, fixed.FileVersionLS), numbers)
    expect("product version", version_numbers(fixed.ProductVersionMS, fixed.ProductVersionLS),
           numbers)
    expect("file flags", fixed.FileFlags, 0)
    expect("file OS", fixed.FileOS, 0x4)
    expect("file type", fixed.FileType, 0x1)

    tables = string_tables(pe)
    expect("string tables", [name for name, _ in tables], ["040904B0"])
    expect("string table", tables[0][1] if tables else [], wanted_strings)
    expect("translation", translations(pe), [("Translation", "0x0409 0x04b0")])

    # What Windows reads before the program starts, by the elements' local names.
    manifest = ElementTree.fromstring(resource(pe, RT_MANIFEST, 1) or b"<none/>")
    found = {}
    for element in manifest.iter():
        name = element.tag.rsplit("}", 1)[-1]
        if name == "requestedExecutionLevel":
            found["execution level"] = element.get("level")
        elif name == "supportedOS":
            found.setdefault("supported systems", []).append(element.get("Id"))
        elif name in ("dpiAwareness", "longPathAware"):
            found[name] = (element.text or "").strip()
    expect("manifest", found, {"execution level": "asInvoker",
                                "supported systems": [WINDOWS_10_AND_11],
                                "dpiAwareness": "PerMonitorV2", "longPathAware": "true"})
    return failures


def main():
    if pefile is None:
        print("SKIP: pefile is not installed (Debian package python3-pefile)")
        return SKIP
    if sys.argv[1] == "--strings":
        for table in string_tables(pefile.PE(sys.argv[2])):
            for key, value in table[1]:
                print(f"{key}={value}")
        return 0

    mode, given, numbers, *pairs = sys.argv[1:]
    numbers = tuple(int(n) for n in numbers.split(","))
    wanted_strings = [tuple(pair.split("=", 1)) for pair in pairs]
    tools = [] if mode == "--exe" else ["i686-w64-mingw32-windres", "i686-w64-mingw32-gcc"]
    missing = [tool for tool in tools if not shutil.which(tool)]
    if missing:
        print("SKIP: not installed:", ", ".join(missing))
        return SKIP

    with tempfile.TemporaryDirectory() as work:
        exe = given
        if mode == "--rc":
            work = Path(work)
            subprocess.run(["i686-w64-mingw32-windres", "-i", given, "-o",
                            str(work / "resources.o")], check=True)
            (work / "stub.c").write_text("int main(void) { return 0; }\n")
            exe = str(work / "stub.exe")
            subprocess.run(["i686-w64-mingw32-gcc", str(work / "stub.c"),
                            str(work / "resources.o"), "-o", exe], check=True)
        failures = check(exe, numbers, wanted_strings)

    for failure in failures:
        print("FAIL:", failure)
    print("PASS" if not failures else f"{len(failures)} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
