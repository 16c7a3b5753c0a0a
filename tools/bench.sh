#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints one table: start-up against a bare Qt window and
# against the program's window as designed with nothing of the program behind it, reveal
# cost as the tips file grows, and AnyNumBase per operation; with the arm64 build root of
# tools/pi.sh, start-up and a reveal on arm64 under QEMU beside them; with Qt for
# WebAssembly, the page's download and its time to the first card. Timing figures
# only; the tests never assert on time.
#   tools/bench.sh [startup] [--fuzz-minutes N]
# startup measures start-up only; --fuzz-minutes also runs each fuzz target for N minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

only_startup=false
if [[ ${1:-} == startup ]]; then
    only_startup=true
    shift
fi
fuzz_minutes=0
if [[ ${1:-} == --fuzz-minutes ]]; then
    fuzz_minutes=$2
fi

source tools/packages.sh
require_packages cmake make g++ pkgconf qt6-base-dev qt6-base-dev-tools fonts-liberation2 \
    xvfb xauth hyperfine time valgrind libbenchmark-dev python3
if ((fuzz_minutes > 0)); then
    require_packages clang
    require_packages "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi

build='build-bench'
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORVANTILE_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
bench=$build/bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program, its window as designed, and the bare window, one after another in each
# measurement, on Qt's offscreen platform and on a private X server of the tests' size
# and density.
startup_programs=(bench_launch bench_designed bench_bare)
on_x_server=(xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -dpi 96 -nolisten tcp')
startup() { # <platform label> <platform> <command prefix...>
    local label=$1 platform=$2
    shift 2
    QT_QPA_PLATFORM=$platform "$@" hyperfine -N --warmup 10 --runs 60 \
        --export-json "$work/startup-$label.json" "${startup_programs[@]/#/$bench/}" \
        >/dev/null 2>&1
}
peak() { # <platform label> <platform> <command prefix...>: peak resident memory in KiB,
    # the median of five runs of each
    local label=$1 platform=$2 program
    shift 2
    for program in "${startup_programs[@]}"; do
        for _ in 1 2 3 4 5; do
            # shellcheck disable=SC2016 # the inner shell expands them
            QT_QPA_PLATFORM=$platform "$@" sh -c '/usr/bin/time -f %M "$0" 2>&1 >/dev/null | tail -1' \
                "$bench/$program"
        done | sort -n | sed -n 3p
    done >"$work/peak-$label"
}
# Instructions, which unlike times are the same from run to run whatever else the machine
# does.
instructions() {
    local program
    for program in "${startup_programs[@]}"; do
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
            --callgrind-out-file="$work/callgrind-$program" "$bench/$program" >/dev/null 2>&1
        callgrind_annotate "$work/callgrind-$program" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
    done >"$work/instructions"
}
echo "Start-up ..." >&2
startup offscreen offscreen env
startup xvfb xcb "${on_x_server[@]}"
peak offscreen offscreen env
peak xvfb xcb "${on_x_server[@]}"
instructions
python3 tools/bench_report.py startup "$work"
if $only_startup; then
    exit 0
fi

echo "Writing the tips files ..." >&2
python3 tools/bench_tips_files.py "$work"

echo "Reveals ..." >&2
for case in none three many; do
    "$bench/bench_reveal" "$work/$case" 10000 2>/dev/null >"$work/reveal-$case"
done
for case in oneline sparse; do
    "$bench/bench_reveal" "$work/$case" 1000 2>/dev/null >"$work/reveal-$case"
done

echo "AnyNumBase ..." >&2
"$bench/bench_numbers" --benchmark_format=json --benchmark_min_time=0.2 \
    >"$work/numbers.json" 2>/dev/null

# Start-up and a reveal built for arm64 and run under QEMU: an emulated figure, to set
# beside the amd64 one, and no Raspberry Pi's. Fewer runs, each being slower. They are
# built and run in the arm64 package's build root (tools/pi.sh), which holds the cross
# compilers, and Qt and the fonts for arm64: unpacked here into a user namespace, as
# sbuild does it, and every command run in it with a /dev and /proc of its own, which
# adds a few milliseconds to each start.
build_root=$(tools/pi.sh --where arm64)
if [[ -f $build_root && $(head -1 /proc/sys/fs/binfmt_misc/qemu-aarch64 2>/dev/null) == enabled ]]; then
    echo "arm64 under QEMU ..." >&2
    root=$work/arm64-root
    as_root=(unshare --map-auto --map-root-user)
    trap '"${as_root[@]}" rm -rf "$work"' EXIT
    mkdir "$root"
    "${as_root[@]}" tar -C "$root" -xf "$build_root" --exclude=./dev
    "${as_root[@]}" mkdir -p "$root/dev" "$root/build/src"
    git ls-files --cached --others --exclude-standard | grep -v '^build' | tar -cf - -T - \
        | "${as_root[@]}" tar -C "$root/build/src" -xf -
    cat >"$work/in-root" <<EOF
#!/bin/sh
exec unshare --map-auto --map-root-user --mount --pid --fork --kill-child sh -c \\
    'mount --rbind /dev "\$0/dev" && mount -t proc proc "\$0/proc" && exec chroot "\$0" "\$@"' \\
    "$root" "\$@"
EOF
    chmod +x "$work/in-root"
    "$work/in-root" cmake -S /build/src -B /build/bench -DCMAKE_BUILD_TYPE=Release \
        -DZORVANTILE_BENCH=ON -DCMAKE_TOOLCHAIN_FILE=/build/src/cmake/aarch64-linux-gnu.cmake \
        >/dev/null
    "$work/in-root" cmake --build /build/bench --parallel "$(nproc)" \
        --target bench_launch bench_bare bench_reveal >/dev/null
    "${as_root[@]}" cp -r "$work/three" "$root/tmp/three"
    QT_QPA_PLATFORM=offscreen hyperfine -N --warmup 3 --runs 20 \
        --export-json "$work/startup-arm64.json" "$work/in-root /build/bench/bench/bench_launch" \
        "$work/in-root /build/bench/bench/bench_bare" >/dev/null 2>&1
    "$work/in-root" /build/bench/bench/bench_reveal /tmp/three 1000 2>/dev/null \
        >"$work/reveal-three-arm64"
fi

python3 tools/bench_report.py rest "$work"

# The page, where Qt for WebAssembly is built: what a browser downloads, and the time from
# navigation to the first card in headless Chromium, as its test measures them.
echo "The page ..." >&2
page_missing=$(tools/web.sh missing)
if [[ -n $page_missing ]]; then
    echo "(the page: not measured: $page_missing)"
elif tools/web.sh run >"$work/web.log" 2>&1; then
    grep -E '^(Made|Measured) ' "$work/web.log"
else
    echo "(the page: not measured: $(tail -1 "$work/web.log"))"
fi

if ((fuzz_minutes > 0)); then
    fuzz='build-fuzz'
    # The fuzz tests of the sanitizer build, each given the minutes asked for.
    CC=clang CXX=clang++ cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZORVANTILE_FUZZ=ON -DZORVANTILE_FUZZ_SECONDS=$((fuzz_minutes * 60)) >/dev/null
    cmake --build "$fuzz" --parallel "$(nproc)" --target fuzz_anynumbase fuzz_tips >/dev/null
    echo "Fuzzing each target for $fuzz_minutes minutes ..." >&2
    ctest --test-dir "$fuzz" --tests-regex '^fuzz_' --verbose --timeout $((fuzz_minutes * 60 + 600)) \
        2>&1 | grep -E 'Test command|Done|stat::number_of_executed_units' || true
fi
