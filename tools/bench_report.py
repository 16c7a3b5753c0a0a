# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the benchmark table from the figures that tools/bench.sh collected."""
import json, platform, subprocess, sys
part, work = sys.argv[1], sys.argv[2]
cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")


def ratios(ours, designed, bare):
    return f"{ours / bare:.2f} | {ours / designed:.2f} | {designed / bare:.2f}"


if part == "startup":
    print(f"Machine: {cpu}, {subprocess.getoutput('nproc')} cores, {platform.system()} {platform.release()}")
    print()
    print("| Start-up, start to first paint and out | Zorvantile | its window as designed "
          "| bare Qt window | Zorvantile / bare | Zorvantile / designed | designed / bare |")
    print("|---|---|---|---|---|---|---|")
    for label, name in (("offscreen", "offscreen"), ("xvfb", "X11 (Xvfb)")):
        ours, designed, bare = (r["median"] * 1000 for r in
                                json.load(open(f"{work}/startup-{label}.json"))["results"])
        print(f"| time, {name} (median of 60) | {ours:.1f} ms | {designed:.1f} ms | {bare:.1f} ms "
              f"| {ratios(ours, designed, bare)} |")
    for label, name in (("offscreen", "offscreen"), ("xvfb", "X11 (Xvfb)")):
        ours, designed, bare = (int(line) for line in open(f"{work}/peak-{label}"))
        print(f"| peak resident memory, {name} | {ours} KiB | {designed} KiB | {bare} KiB "
              f"| {ratios(ours, designed, bare)} |")
    ours, designed, bare = (int(line) for line in open(f"{work}/instructions"))
    print(f"| instructions, offscreen (callgrind) | {ours:,} | {designed:,} | {bare:,} "
          f"| {ratios(ours, designed, bare)} |")
    print()
    print("Zorvantile / designed is what the program adds to its window; designed / bare is "
          "what Qt itself spends on the window's content (its controls, texts and fonts).")
    sys.exit()

print("| Tips file | reveal | ratio | deal | ratio | peak memory | ratio |")
print("|---|---|---|---|---|---|---|")
rows = {}
for case in ("none", "three", "many", "oneline", "sparse"):
    reveal, deal, rss = open(f"{work}/reveal-{case}").read().split()
    rows[case] = (float(reveal), float(deal), int(rss))
base = rows["three"]
names = {"none": "no file (10,000 reveals)", "three": "3 lines (10,000 reveals)",
         "many": "256 MiB, 4 Mi lines of 64 bytes (10,000 reveals)",
         "oneline": "256 MiB, one line (1,000 reveals)",
         "sparse": "1 TiB sparse, one line (1,000 reveals)"}
for case, (reveal, deal, rss) in rows.items():
    print(f"| {names[case]} | {reveal:.1f} µs | {reveal / base[0]:.2f} | {deal:.1f} µs "
          f"| {deal / base[1]:.2f} | {rss} KiB | {rss / base[2]:.2f} |")
print()
try:
    arm64 = json.load(open(f"{work}/startup-arm64.json"))["results"]
    reveal, deal, _ = (float(f) for f in open(f"{work}/reveal-three-arm64").read().split())
except FileNotFoundError:
    print("(arm64 under QEMU: not measured; tools/dev.sh pi makes its roots)")
else:
    amd64 = json.load(open(f"{work}/startup-offscreen.json"))["results"]
    print("| amd64 and arm64 under QEMU, offscreen (emulated: no Raspberry Pi's figure) "
          "| amd64 | arm64, emulated | ratio |")
    print("|---|---|---|---|")
    for name, native, emulated in (("start-up, Zorvantile", amd64[0], arm64[0]),
                                   ("start-up, bare Qt window", amd64[2], arm64[1])):
        print(f"| {name} (mean of 60 and of 20) | {native['mean'] * 1000:.1f} ms "
              f"| {emulated['mean'] * 1000:.1f} ms | {emulated['mean'] / native['mean']:.1f} |")
    for name, native, emulated in (("reveal, 3-line tips (10,000 and 1,000)", base[0], reveal),
                                   ("deal, 3-line tips (10,000 and 1,000)", base[1], deal)):
        print(f"| {name} | {native:.1f} µs | {emulated:.1f} µs | {emulated / native:.1f} |")
print()
print("| AnyNumBase | time per operation |")
print("|---|---|")
for b in json.load(open(f"{work}/numbers.json"))["benchmarks"]:
    print(f"| {b['name']} | {b['real_time']:.0f} {b['time_unit']} |")
