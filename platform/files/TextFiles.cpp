// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFiles.h"

// Keeps one LineReader per file number, so each file has its own position and turn; atEnd,
// readLine and failed throw std::out_of_range for a number that is not open.
TextFiles::TextFiles(Opener openFile, ReadBudget budget)
    : opener(std::move(openFile))
    , readBudget(std::move(budget))
{ }

TextFiles::~TextFiles() = default;

bool TextFiles::open(int number, const QString &path)
{
    // Even a failed open ends the number's old file; without this, try_emplace below would keep
    // the old reader.
    close(number);
    std::unique_ptr<QIODevice> device = opener(path);
    if (!device)
        return false;
    files.try_emplace(number, std::move(device), readBudget);
    return true;
}

bool TextFiles::isOpen(int number) const
{
    return files.contains(number);
}

bool TextFiles::atEnd(int number)
{
    return files.at(number).atEnd();
}

std::optional<QString> TextFiles::readLine(int number)
{
    return files.at(number).readLine();
}

bool TextFiles::failed(int number) const
{
    return files.at(number).failed();
}

void TextFiles::close(int number)
{
    files.erase(number);
}

void TextFiles::closeAll()
{
    files.clear();
}
