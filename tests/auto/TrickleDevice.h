// SPDX-License-Identifier: GPL-3.0-or-later
// A slow medium for the line reader's tests and its fuzz target: a device whose reads
// give a few bytes at a time.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <chrono>
#include <cstring>

// A device that gives at most perRead bytes a read, and whose every read takes readTime
// on the test's clock; it counts its reads.
class TrickleDevice : public QIODevice
{
public:
    TrickleDevice(QByteArray content, qint64 bytesPerRead,
                  std::chrono::nanoseconds timePerRead = {},
                  std::chrono::nanoseconds *testClock = nullptr)
        : bytes(std::move(content))
        , perRead(bytesPerRead)
        , readTime(timePerRead)
        , clock(testClock)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    int reads = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        ++reads;
        if (clock)
            *clock += readTime;
        const qint64 n = std::min({maxSize, perRead, bytes.size() - offset});
        memcpy(data, bytes.constData() + offset, size_t(n));
        offset += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 offset = 0;
    qint64 perRead;
    std::chrono::nanoseconds readTime;
    std::chrono::nanoseconds *clock;
};
