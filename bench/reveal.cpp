// SPDX-License-Identifier: GPL-3.0-or-later

// Reveal and deal cost against the tips file in a folder.
//   bench_reveal <folder> <reveals>
// Makes the given number of reveals (each followed by a deal) through the real buttons
// and prints one line: mean microseconds per reveal, per deal, and the peak resident
// memory of the process in KiB.

#include "UnitRandom.h"
#include "mainForm.h"

#include <QAbstractButton>
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <reveals>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const long reveals = std::atol(argv[2]);

    UnitRandom random;
    mainForm window({random, [] { return 1.0f; }, folder});
    window.show();
    auto *result = window.findChild<QAbstractButton *>(QStringLiteral("result"));

    using Clock = std::chrono::steady_clock;
    Clock::duration revealing {};
    Clock::duration dealing {};
    for (long i = 0; i < reveals; ++i) {
        const auto start = Clock::now();
        result->click(); // reveal, with the next tip
        const auto middle = Clock::now();
        result->click(); // deal
        const auto end = Clock::now();
        revealing += middle - start;
        dealing += end - middle;
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [reveals](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / double(reveals);
    };
    std::printf("%.2f %.2f %ld\n", micros(revealing), micros(dealing), usage.ru_maxrss);
    return 0;
}
