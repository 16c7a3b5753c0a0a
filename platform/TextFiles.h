#pragma once

#include "LineReader.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QIODevice;

// Sequential text input by file number: open, end-of-file test, read a line, close one
// file or all of them.
class TextFiles
{
public:
    // Opens a path for reading; gives nothing when it cannot be opened.
    using Opener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;
    static std::unique_ptr<QIODevice> openFile(const QString &path);

    explicit TextFiles(Opener opener = openFile);
    ~TextFiles();

    // False when the path cannot be opened; the number is then not open.
    bool open(int number, const QString &path);
    bool isOpen(int number) const;

    // For an open number only.
    bool atEnd(int number);
    std::optional<QString> readLine(int number);

    void close(int number);
    void closeAll();

private:
    Opener opener;
    std::map<int, LineReader> files;
};

// True when the path names an ordinary file that is not hidden; a folder, a device, a
// pipe or a socket does not count.
bool isOrdinaryFile(const QString &path);
