// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LineReader.h"
#include "OrdinaryFile.h"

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

    // Each file is read within the budget (see LineReader).
    explicit TextFiles(Opener openFile = openOrdinaryFile, ReadBudget budget = {});
    ~TextFiles();

    // False when the path cannot be opened; the number is then not open.
    bool open(int number, const QString &path);
    bool isOpen(int number) const;

    // For an open number only; as LineReader's.
    bool atEnd(int number);
    std::optional<QString> readLine(int number);
    bool failed(int number) const;

    void close(int number);
    void closeAll();

private:
    Opener opener;
    ReadBudget readBudget;
    std::map<int, LineReader> files;
};
