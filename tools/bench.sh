#!/usr/bin/env bash
# Builds the benchmarks and prints one table: start-up against a bare Qt window, reveal
# cost as the tips file grows, and AnyNumBase per operation. Timing figures only; the
# tests never assert on time.
#   tools/bench.sh [--fuzz-minutes N]   also run each fuzz target for N minutes
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_minutes=0
if [[ ${1:-} == --fuzz-minutes ]]; then
    fuzz_minutes=$2
fi

packages=(cmake make g++ pkgconf qt6-base-dev qt6-base-dev-tools fonts-liberation2
          xvfb xauth hyperfine time libbenchmark-dev python3)
if ((fuzz_minutes > 0)); then
    packages+=(clang libclang-rt-14-dev)
fi
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' \
        || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi

build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORVANTILE_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
bench=$build/bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Writing the tips files ..." >&2
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
line = lambda i: b"Tip %07d: 0123456789ABCDEF 0123456789ABCDEF 0123456789AB\r\n" % i  # 64 bytes
for name in ("none", "three", "many", "oneline"):
    os.makedirs(os.path.join(work, name))
with open(os.path.join(work, "three", "tips.txt"), "wb") as f:
    f.write(b"".join(line(i) for i in range(3)))
with open(os.path.join(work, "many", "tips.txt"), "wb") as f:   # 4 Mi lines, 256 MiB
    for start in range(0, 4 << 20, 1 << 16):
        f.write(b"".join(line(i) for i in range(start, start + (1 << 16))))
with open(os.path.join(work, "oneline", "tips.txt"), "wb") as f:  # one line of 256 MiB
    block = b"0123456789ABCDEF" * (1 << 16)
    for _ in range(256):
        f.write(block)
PY

startup() {  # <platform label> <command prefix...>: hyperfine both, alternating
    local label=$1
    shift
    "$@" hyperfine -N --warmup 10 --runs 60 --export-json "$work/startup-$label.json" \
        "$bench/bench_launch" "$bench/bench_bare" >/dev/null 2>&1
}
echo "Start-up ..." >&2
QT_QPA_PLATFORM=offscreen startup offscreen env
QT_QPA_PLATFORM=xcb startup xvfb xvfb-run --auto-servernum \
    --server-args="-screen 0 1280x1024x24 -dpi 96" env

peak() {  # peak resident memory in KiB, the median of five runs
    for _ in 1 2 3 4 5; do
        QT_QPA_PLATFORM=offscreen /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1
    done | sort -n | sed -n 3p
}
peak_launch=$(peak "$bench/bench_launch")
peak_bare=$(peak "$bench/bench_bare")

echo "Reveals ..." >&2
for case in none three many; do
    "$bench/bench_reveal" "$work/$case" 10000 2>/dev/null >"$work/reveal-$case"
done
# Every second reveal of a one-line file reads the whole 256 MiB line to its end.
"$bench/bench_reveal" "$work/oneline" 200 2>/dev/null >"$work/reveal-oneline"

echo "AnyNumBase ..." >&2
"$bench/bench_numbers" --benchmark_format=json --benchmark_min_time=0.2 \
    >"$work/numbers.json" 2>/dev/null

python3 - "$work" "$peak_launch" "$peak_bare" <<'PY'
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
for case in ("none", "three", "many", "oneline"):
    reveal, deal, rss = open(f"{work}/reveal-{case}").read().split()
    rows[case] = (float(reveal), float(deal), int(rss))
base = rows["three"]
names = {"none": "no file (10,000 reveals)", "three": "3 lines (10,000 reveals)",
         "many": "256 MiB, 4 Mi lines of 64 bytes (10,000 reveals)",
         "oneline": "256 MiB, one line (200 reveals)"}
for case, (reveal, deal, rss) in rows.items():
    print(f"| {names[case]} | {reveal:.1f} µs | {reveal / base[0]:.2f} | {deal:.1f} µs "
          f"| {deal / base[1]:.2f} | {rss} KiB | {rss / base[2]:.2f} |")
print()
print("| AnyNumBase | time per operation |")
print("|---|---|")
for b in json.load(open(f"{work}/numbers.json"))["benchmarks"]:
    print(f"| {b['name']} | {b['real_time']:.0f} {b['time_unit']} |")
PY

if ((fuzz_minutes > 0)); then
    fuzz=build-fuzz
    CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZORVANTILE_FUZZ=ON >/dev/null
    cmake --build "$fuzz" --parallel "$(nproc)" --target fuzz_anynumbase fuzz_tips >/dev/null
    for target in anynumbase tips; do
        echo "Fuzzing $target for $fuzz_minutes minutes ..." >&2
        fuzz/run_bounded.sh "$fuzz/fuzz/fuzz_$target" "fuzz/corpus/$target" \
            $((fuzz_minutes * 60)) 2>&1 | grep -E '^(Done|stat::number_of_executed_units)' || true
    done
fi
