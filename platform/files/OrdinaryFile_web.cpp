// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrdinaryFile.h"

#include <QIODevice>

#include <emscripten/val.h>

#include <climits>
#include <cstdint>

// In a browser the program's files are beside its page on the web server, and paths are
// their addresses. The page's script (web/files.js) downloads them.

namespace {

emscripten::val pageFiles()
{
    return emscripten::val::module_property("pageFiles");
}

// A file as it comes from the server. Between its parts it has nothing to give yet but
// is not at its end, which tells the line reader to go on at its next turn.
class Download final : public QIODevice
{
public:
    explicit Download(const QString &address)
        : handle(pageFiles().call<int>("open", address.toStdString()))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~Download() override { pageFiles().call<void>("close", handle); }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return pageFiles().call<bool>("atEnd", handle); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        return pageFiles().call<int>("read", handle, reinterpret_cast<std::uintptr_t>(data),
                                     int(std::min<qint64>(maxSize, INT_MAX)));
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int handle;
};

} // namespace

bool isOrdinaryFile(const QString &path)
{
    return !path.isEmpty() && pageFiles().call<bool>("isFile", path.toStdString());
}

std::unique_ptr<QIODevice> openOrdinaryFile(const QString &path)
{
    if (!isOrdinaryFile(path))
        return nullptr;
    return std::make_unique<Download>(path);
}
