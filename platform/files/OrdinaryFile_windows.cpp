// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrdinaryFile.h"

#include <QFile>

#include <fcntl.h>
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
    // Shared for deleting too, so that while the program holds its tips open, an editor
    // can still delete, rename or replace them, as on Linux. (QFile shares reading and
    // writing only.)
    const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    // What was opened, not what the path named a moment before.
    BY_HANDLE_FILE_INFORMATION information {};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & unwanted) != 0) {
        CloseHandle(handle);
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
    if (descriptor == -1) {
        CloseHandle(handle);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return nullptr;
    }
    return file;
}
