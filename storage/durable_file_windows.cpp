// SPDX-License-Identifier: GPL-3.0-or-later
// Durable writes and careful reads on Windows: the same promises as on POSIX systems, with
// FlushFileBuffers for fsync and MoveFileExW (write-through) for rename. Paths come as QFile::encodeName
// gives them on Windows: in the system's ANSI code page.
#include "storage/durable_file.h"
#include "storage/windows_names.h"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

// Called once for the length and once to fill a string of just that size; since the byte count is
// passed, no terminator is counted in.
std::wstring Wide(const std::string& path)
{
    // MultiByteToWideChar reports a length of zero as an error, so an empty path is answered here.
    if (path.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
    return wide;
}

// The C library's error number for what Windows reports, so that the windows word both alike.
int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        // TakeLeftCopies depends on this value: a copy whose read fails with ENOENT is passed over
        // as gone instead of being offered.
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

// May write less than asked, as the loop in WriteFileDurably expects: 2.5 GiB goes out as 1, 1 and
// 0.5 GiB.
ssize_t SystemWrite(int fd, const void* bytes, std::size_t count)
{
    // _write takes an unsigned int: large logs go in pieces of at most 1 GiB.
    const unsigned int piece = count > (1u << 30) ? (1u << 30) : static_cast<unsigned int>(count);
    return ::_write(fd, bytes, piece);
}
int SystemSync(int fd)
{
    return ::_commit(fd); // FlushFileBuffers
}
int SystemClose(int fd)
{
    return ::_close(fd);
}
int SystemRename(const char* from, const char* to)
{
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy,
    // which could be left half done.
    if (::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    // Callers look in errno after any failed TFileCalls entry, so the Windows error has to be put
    // there.
    errno = ErrnoOf(::GetLastError());
    return -1;
}

TWriteResult Failure(int error)
{
    return {TWriteResult::Outcome::Failed, error};
}

std::string LastPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const TFileCalls& SystemFileCalls()
{
    static const TFileCalls calls{SystemWrite, SystemSync, SystemClose, SystemRename};
    return calls;
}

// The target is untouched until the final rename: the bytes go to a temporary file beside it,
// which is synced and closed first. Failures after that file's creation try to delete it again.
TWriteResult WriteFileDurably(const std::string& path, std::string_view bytes, const TFileCalls& calls)
{
    if (IsWindowsDeviceName(LastPart(path)))
        return {TWriteResult::Outcome::NotAFile, 0};
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so the flag tests below mean something only when
    // this is true. A missing target passes them and is created by the rename.
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    // Tested before the folder flag, because a junction carries both and is to be reported as a
    // link.
    if (exists && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return {TWriteResult::Outcome::SymbolicLink, 0};
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {TWriteResult::Outcome::NotAFile, 0};
    // A file made read-only stays as it is: whoever made it so meant it to stay.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return Failure(EACCES);
    const std::size_t slash = path.find_last_of("/\\");
    // "logs/a.txt" gives "logs", "/a.txt" keeps its slash and gives "/", and a bare "a.txt" gives
    // ".".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const DWORD folderAttributes = ::GetFileAttributesW(Wide(folder).c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES)
        return {TWriteResult::Outcome::NoFolder, ErrnoOf(::GetLastError())};
    if (!(folderAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {TWriteResult::Outcome::NoFolder, ENOTDIR};

    // Hidden beside the target, so that the rename stays within one volume.
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    // "logs/a.txt" becomes "logs/.a.txt." and then gets six characters. TemporaryPattern in
    // log_recovery.cpp finds leftovers by this shape, so the two must change together.
    const std::string stem = path.substr(0, nameAt) + '.' + path.substr(nameAt) + '.';
    std::string temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Process id and uptime make runs start at different names; uniqueness itself comes from
    // CREATE_NEW below.
    unsigned long long seed = static_cast<unsigned long long>(::GetCurrentProcessId()) * 2654435761ULL ^
                              static_cast<unsigned long long>(::GetTickCount64());
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = stem;
        for (int k = 0; k < 6; ++k) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            // The low bits of such a generator repeat quickly, so higher ones are taken. The
            // subtraction leaves out the terminating zero: 62 characters to choose from.
            temporary += kLetters[(seed >> 33) % (sizeof kLetters - 1)];
        }
        handle = ::CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_HIDDEN, nullptr);
        // Only a name already taken is worth another attempt; other errors would come back each
        // time.
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            return Failure(ErrnoOf(::GetLastError()));
    }
    if (handle == INVALID_HANDLE_VALUE)
        return Failure(EEXIST);
    // On success the descriptor owns the handle, and closing it closes both; on failure the handle
    // must still be closed by itself. Binary mode keeps line ends as they are given.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        ::DeleteFileW(Wide(temporary).c_str());
        return Failure(EIO);
    }
    // The error comes in by value, read from errno before Close or the deletion can change it.
    // Closing comes first because the file was opened without sharing, which blocks its deletion.
    const auto abandon = [&](int error) {
        calls.Close(fd);
        ::DeleteFileW(Wide(temporary).c_str());
        return Failure(error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls.Write(fd, bytes.data() + done, bytes.size() - done);
        // A write that takes nothing counts as an error, or the loop would never end.
        if (written <= 0)
            return abandon(written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
    // Must come before the rename: otherwise a power cut could leave the target's name on contents
    // that never reached the disk.
    if (calls.Sync(fd) != 0)
        return abandon(errno);
    // Does not go through abandon, which would close the descriptor a second time.
    if (calls.Close(fd) != 0) {
        const int error = errno;
        ::DeleteFileW(Wide(temporary).c_str());
        return Failure(error);
    }
    // The new file shows like the old one, not hidden.
    ::SetFileAttributesW(Wide(temporary).c_str(), FILE_ATTRIBUTE_NORMAL);
    if (calls.Rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::DeleteFileW(Wide(temporary).c_str());
        return Failure(error);
    }
    return {};
}

// Checks the path by name, then the opened handle, and compares the file's state before and after
// reading. Bytes stays empty unless the outcome is Read.
TReadResult ReadRegularFile(const std::string& path, std::size_t limit)
{
    TReadResult result;
    if (IsWindowsDeviceName(LastPart(path))) {
        result.Result = TReadResult::Outcome::NotAFile;
        return result;
    }
    const std::wstring wide = Wide(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    // A missing file passes these checks and gets its error from CreateFileW below.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        result.Result = TReadResult::Outcome::SymbolicLink;
        return result;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        result.Result = TReadResult::Outcome::NotAFile;
        return result;
    }
    // Others may go on reading, writing or renaming it: a change is noticed below.
    const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        result.Result = TReadResult::Outcome::Failed;
        result.Error = ErrnoOf(::GetLastError());
        return result;
    }
    BY_HANDLE_FILE_INFORMATION before {};
    // The name may have come to mean something else since the first check, so the opened object is
    // checked too. FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, which lets its flag show
    // here.
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &before) ||
        (before.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        result.Result = TReadResult::Outcome::NotAFile;
        ::CloseHandle(handle);
        return result;
    }
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
            result.Result = TReadResult::Outcome::Failed;
            result.Error = ErrnoOf(::GetLastError());
            result.Bytes.clear();
            break;
        }
        // A successful read of zero bytes marks the end of the file.
        if (got == 0)
            break;
        // Tested before appending, so Bytes never outgrows the limit; a file of exactly `limit`
        // bytes is still accepted.
        if (result.Bytes.size() + got > limit) {
            result.Result = TReadResult::Outcome::TooLarge;
            result.Bytes.clear();
            break;
        }
        result.Bytes.append(buffer, got);
    }
    BY_HANDLE_FILE_INFORMATION after {};
    const auto size = [](const BY_HANDLE_FILE_INFORMATION& info) {
        // The high half is widened before the shift, which would otherwise overflow 32 bits: high
        // 1 and low 5 give 4294967301.
        return (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    };
    // Only a read that went well is compared, so an earlier Failed or TooLarge is kept.
    if (result.Result == TReadResult::Outcome::Read &&
        (!::GetFileInformationByHandle(handle, &after) || size(after) != size(before) ||
         ::CompareFileTime(&after.ftLastWriteTime, &before.ftLastWriteTime) != 0 || result.Bytes.size() != size(after))) {
        result.Result = TReadResult::Outcome::Changed;
        result.Bytes.clear();
    }
    ::CloseHandle(handle);
    return result;
}
