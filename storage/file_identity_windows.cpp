// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_identity.h"

#include <QDir>

#include <windows.h>

// Takes the volume's serial number and the file index from an open handle, which is closed before
// returning; whatever is not a regular disk file gives the zero identity.
TFileIdentity IdentityOfRegularFile(const QString& path)
{
    // Access 0 suffices for querying attributes, and backup semantics let folders open too, to be
    // rejected below.
    const HANDLE handle = ::CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION info {};
    const bool regular = ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info) &&
                         !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    ::CloseHandle(handle);
    if (!regular)
        return {};
    return {info.dwVolumeSerialNumber, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}
