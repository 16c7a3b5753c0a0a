#include "TextFiles.h"

#include <QFile>
#include <QFileInfo>

std::unique_ptr<QIODevice> TextFiles::openFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

TextFiles::TextFiles(Opener opener)
    : opener(std::move(opener))
{ }

TextFiles::~TextFiles() = default;

bool TextFiles::open(int number, const QString &path)
{
    close(number);
    std::unique_ptr<QIODevice> device = opener(path);
    if (!device)
        return false;
    files.try_emplace(number, std::move(device));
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

void TextFiles::close(int number)
{
    files.erase(number);
}

void TextFiles::closeAll()
{
    files.clear();
}

bool isOrdinaryFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}
