"""Prints the benchmark table from the figures that tools/bench.sh collected."""
import json, platform, subprocess, sys
work, peak_launch, peak_bare = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
print(f"Machine: {cpu}, {subprocess.getoutput('nproc')} cores, {platform.system()} {platform.release()}")
print()
print("| Start-up, start to first paint and out | Zorvantile | bare Qt window | ratio |")
print("|---|---|---|---|")
for label in ("offscreen", "xvfb"):
    results = json.load(open(f"{work}/startup-{label}.json"))["results"]
    ours, bare = (r["mean"] * 1000 for r in results)
    print(f"| time, {label} (mean of 60) | {ours:.1f} ms | {bare:.1f} ms | {ours / bare:.2f} |")
print(f"| peak memory, offscreen | {peak_launch} KiB | {peak_bare} KiB | {peak_launch / peak_bare:.2f} |")
print()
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
print("| AnyNumBase | time per operation |")
print("|---|---|")
for b in json.load(open(f"{work}/numbers.json"))["benchmarks"]:
    print(f"| {b['name']} | {b['real_time']:.0f} {b['time_unit']} |")
