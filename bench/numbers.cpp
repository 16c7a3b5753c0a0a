// SPDX-License-Identifier: GPL-3.0-or-later

// AnyNumBase per operation, and the whole conversion chain of one reveal.

#include "AnyNumBase.h"

#include <benchmark/benchmark.h>

namespace {

void assignHex(benchmark::State &state, const QString &text)
{
    AnyNumBase number;
    for (auto _ : state) {
        number.setHexNum(text);
        benchmark::DoNotOptimize(number.DeciNum());
    }
}
BENCHMARK_CAPTURE(assignHex, 1_digit, QStringLiteral("F"));
BENCHMARK_CAPTURE(assignHex, 2_digits, QStringLiteral("E1"));
BENCHMARK_CAPTURE(assignHex, 8_digits, QStringLiteral("7FFFFFFF"));

void readBinary(benchmark::State &state)
{
    AnyNumBase number;
    number.setDeciNum(225);
    for (auto _ : state)
        benchmark::DoNotOptimize(number.BinNum());
}
BENCHMARK(readBinary);

// What a reveal asks of the class: both digits, then the answer twice.
void revealChain(benchmark::State &state)
{
    AnyNumBase number;
    const QString a = QStringLiteral("F");
    const QString b = QStringLiteral("F");
    const QString answer = QStringLiteral("E1");
    for (auto _ : state) {
        number.setHexNum(a);
        benchmark::DoNotOptimize(number.DeciNum());
        number.setHexNum(b);
        benchmark::DoNotOptimize(number.DeciNum());
        number.setHexNum(answer);
        benchmark::DoNotOptimize(number.BinNum());
        number.setHexNum(answer);
        benchmark::DoNotOptimize(number.DeciNum());
    }
}
BENCHMARK(revealChain);

} // namespace

BENCHMARK_MAIN();
