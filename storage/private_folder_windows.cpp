// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery folder on Windows: it lies in the user's own local application data, which only that
// user (and the administrators) may enter; a lock is a file opened without sharing.
#include "storage/private_folder.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace {

std::wstring Wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

bool PrepareOwnFolder(const QString& folder)
{
    QDir().mkpath(QFileInfo(folder).absolutePath());
    const std::wstring name = Wide(folder);
    if (!::CreateDirectoryW(name.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    // A junction or a link in its place is not followed; a file in its place is not a folder.
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Opening and locking are one step here (a handle shared with nobody): nothing comes between them.
void (*BetweenOpenAndLock)(const QString& path) = nullptr;

int TakeLock(const QString& path)
{
    const std::wstring name = Wide(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        return -1;
    // Shared for nothing but deletion: while this run holds it, another cannot open it, yet the run
    // may remove it before it lets go (a killed run's lock is free again, as Windows closes its handles).
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR);
    if (fd < 0)
        ::CloseHandle(handle);
    return fd;
}

void ReleaseLock(int lock)
{
    if (lock >= 0)
        ::_close(lock);
}

bool RenameEntry(const QString& from, const QString& to)
{
    return ::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}
