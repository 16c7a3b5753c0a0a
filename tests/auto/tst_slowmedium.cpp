// SPDX-License-Identifier: GPL-3.0-or-later

// The tips file on a slow medium, as on a busy network share: a read shim in this test
// makes every system read of the file take a set time and bring a set number of bytes,
// under the window's real file opening and its real read budget. It prints what each
// reveal cost.

// The shim defines read() itself, which glibc's fortified headers would define too.
#undef _FORTIFY_SOURCE

#include "FormDriver.h"
#include "LineReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// What the shim does to reads of the one file it watches.
struct Shim
{
    std::atomic<bool> active = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::chrono::milliseconds delay {};
    std::size_t bytesPerRead = 0;
    std::atomic<int> reads = 0;
    std::atomic<qint64> bytes = 0;
    // A reader that makes far more reads than the budget allows need not be waited for:
    // past this many reads in one reveal the shim stops delaying.
    int patience = 200;
    int readsThisReveal = 0;
};

Shim shim;

using ReadFunction = ssize_t (*)(int, void *, size_t);

ReadFunction systemRead()
{
    static const auto next = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    return next;
}

bool isWatched(int fd)
{
    struct stat status = {};
    return shim.active && fstat(fd, &status) == 0 && status.st_dev == shim.device
        && status.st_ino == shim.inode;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// Every read of the process comes here first.
extern "C" ssize_t read(int fd, void *data, size_t size)
{
    if (!isWatched(fd))
        return systemRead()(fd, data, size);
    if (++shim.readsThisReveal <= shim.patience)
        std::this_thread::sleep_for(shim.delay);
    const ssize_t got = systemRead()(fd, data, std::min(size, shim.bytesPerRead));
    ++shim.reads;
    shim.bytes += std::max<ssize_t>(got, 0);
    return got;
}

class TestSlowMedium : public QObject
{
    Q_OBJECT

private slots:
    void init() { folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { shim.active = false; }

    void aRevealWaitsForOneReadBeyondItsBudget_data();
    void aRevealWaitsForOneReadBeyondItsBudget();
    void onAnOrdinaryDiskALongLineIsSkippedInEightMegabyteSteps();

private:
    void watch(const QString &path, std::chrono::milliseconds delay, std::size_t bytesPerRead);

    std::unique_ptr<QTemporaryDir> folder;
};

void TestSlowMedium::watch(const QString &path, std::chrono::milliseconds delay,
                           std::size_t bytesPerRead)
{
    struct stat status = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    shim.device = status.st_dev;
    shim.inode = status.st_ino;
    shim.delay = delay;
    shim.bytesPerRead = bytesPerRead;
    shim.active = true;
}

void TestSlowMedium::aRevealWaitsForOneReadBeyondItsBudget_data()
{
    QTest::addColumn<int>("delayMilliseconds");
    QTest::addColumn<int>("bytesPerRead");
    QTest::newRow("100 ms a read") << 100 << 64 * 1024;
    QTest::newRow("2 ms a read of one byte") << 2 << 1;
    QTest::newRow("reads of one byte") << 0 << 1;
}

// A 10 MiB line: the window shows the thank-you text until the first 65,536 characters
// are in; every reveal, however slow the medium, reads for the budget's time and then at
// most the one read that was under way.
void TestSlowMedium::aRevealWaitsForOneReadBeyondItsBudget()
{
    QFETCH(int, delayMilliseconds);
    QFETCH(int, bytesPerRead);
    const QString tips = folder->filePath(u"tips.txt"_s);
    writeFile(tips, QByteArray(10 << 20, 'w') + "\nnext\n");
    watch(tips, std::chrono::milliseconds(delayMilliseconds), std::size_t(bytesPerRead));

    FormDriver driver(QString(), folder->path(), openOrdinaryFile, ReadBudget {});
    const auto budget = std::chrono::duration_cast<std::chrono::milliseconds>(ReadBudget {}.time);
    // Each read takes at least the delay, so the budget leaves room for this many.
    const qint64 readsAllowed = delayMilliseconds == 0
        ? ReadBudget {}.bytes / bytesPerRead + 1
        : (budget.count() + delayMilliseconds - 1) / delayMilliseconds;
    for (int reveal = 1; reveal <= 5; ++reveal) {
        shim.reads = 0;
        shim.bytes = 0;
        shim.readsThisReveal = 0;
        QElapsedTimer timer;
        timer.start();
        driver.revealTip();
        const qint64 elapsed = timer.elapsed();
        qInfo("reveal %d: %d reads, %lld bytes, %lld ms", reveal, int(shim.reads),
              qint64(shim.bytes), elapsed);
        QVERIFY(shim.reads >= 1);
        QVERIFY2(shim.reads <= readsAllowed, qPrintable(QString::number(shim.reads)));
        QVERIFY(!driver.caption("result").isEmpty());
    }
}

// Page-cached reads are quick: the budget's bytes, not its time, end each reveal, so a
// 64 MiB line takes the same eight reveals that it took before reveals had a time limit.
// Only printed: how much fits in the time depends on the machine.
void TestSlowMedium::onAnOrdinaryDiskALongLineIsSkippedInEightMegabyteSteps()
{
    const QString tips = folder->filePath(u"tips.txt"_s);
    writeFile(tips, QByteArray(64 << 20, 'w') + "\nnext\n");
    watch(tips, {}, std::size_t(-1)); // counts only
    shim.reads = 0;
    FormDriver driver(QString(), folder->path(), openOrdinaryFile, ReadBudget {});
    int reveals = 0;
    qint64 slowest = 0;
    QString tip;
    do {
        QElapsedTimer timer;
        timer.start();
        tip = driver.revealTip();
        slowest = std::max(slowest, timer.elapsed());
        QVERIFY(++reveals < 4000); // at worst a read of 64 KiB a reveal
    } while (tip != u"Tip: next"_s);
    qInfo("%d reveals to the line after a 64 MiB line, %d reads in all, the slowest %lld ms",
          reveals, int(shim.reads), slowest);
    QVERIFY(shim.reads >= (64 << 20) / (64 * 1024));
}

QTEST_MAIN(TestSlowMedium)
#include "tst_slowmedium.moc"
