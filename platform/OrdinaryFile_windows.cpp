#include "OrdinaryFile.h"

#include <QFile>

#include <io.h>
#include <windows.h>

namespace {

// Hidden and system files stay out of sight, as they do in a folder listing.
constexpr DWORD unwanted = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_HIDDEN
    | FILE_ATTRIBUTE_SYSTEM;

} // namespace

bool isOrdinaryFile(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16()));
    return !path.isEmpty() && attributes != INVALID_FILE_ATTRIBUTES && (attributes & unwanted) == 0;
}

std::unique_ptr<QIODevice> openOrdinaryFile(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    // What was opened, not what the path named a moment before.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file->handle()));
    BY_HANDLE_FILE_INFORMATION information {};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & unwanted) != 0)
        return nullptr;
    return file;
}
