// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrdinaryFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file that asks the system for one read per request. QFile repeats its read
// until the request is full, so a medium that gives a few bytes at a time (a busy
// network share) would hold one request up for as long as all its bytes take, out of
// the line reader's reach.
class OneReadFile final : public QIODevice
{
public:
    explicit OneReadFile(int descriptor)
        : fd(descriptor)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~OneReadFile() override { ::close(fd); }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        for (;;) {
            const ssize_t got = ::read(fd, data, std::size_t(maxSize));
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int fd;
};

} // namespace

bool isOrdinaryFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

std::unique_ptr<QIODevice> openOrdinaryFile(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isHidden())
        return nullptr;
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<OneReadFile>(fd);
}
