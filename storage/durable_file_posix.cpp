// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/durable_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ssize_t SystemWrite(int fd, const void* bytes, std::size_t count)
{
    return ::write(fd, bytes, count);
}
int SystemSync(int fd)
{
    return ::fsync(fd);
}
int SystemClose(int fd)
{
    return ::close(fd);
}
int SystemRename(const char* from, const char* to)
{
    return ::rename(from, to);
}

TWriteResult Failure(int error)
{
    return {TWriteResult::Outcome::Failed, error};
}

// A file in `folder` without a name, where the file system and the system allow one (O_TMPFILE and
// /proc to name it later); -1 otherwise. A process killed while writing it leaves nothing behind.
int UnnamedFile(const std::string& folder)
{
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Gives the unnamed file `fd` a new name `stem` + six characters, as mkstemp would choose them;
// false with errno when none could be made.
bool NameUnnamedFile(int fd, std::string& name, const std::string& stem)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned long long seed = static_cast<unsigned long long>(::getpid()) * 2654435761ULL ^
                              static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&name));
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem;
        for (int k = 0; k < 6; ++k) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            name += kLetters[(seed >> 33) % (sizeof kLetters - 1)];
        }
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

// The temporary's name beside `path`: hidden, the target's name, a dot and six characters. A name
// near the file system's limit is shortened for it (cut between characters): a file of a legal
// name of 248 to 255 bytes could not be saved.
std::string TemporaryStem(const std::string& path, std::size_t nameAt)
{
    constexpr std::size_t kMostName = NAME_MAX - 8; // less the two dots and six characters
    std::string name = path.substr(nameAt);
    if (name.size() > kMostName) {
        std::size_t cut = kMostName;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return path.substr(0, nameAt) + '.' + name + '.';
}

} // namespace

const TFileCalls& SystemFileCalls()
{
    static const TFileCalls calls{SystemWrite, SystemSync, SystemClose, SystemRename};
    return calls;
}

TWriteResult WriteFileDurably(const std::string& path, std::string_view bytes, const TFileCalls& calls)
{
    struct stat target {};
    const bool exists = ::lstat(path.c_str(), &target) == 0;
    if (exists && S_ISLNK(target.st_mode))
        return {TWriteResult::Outcome::SymbolicLink, 0};
    if (exists && !S_ISREG(target.st_mode))
        return {TWriteResult::Outcome::NotAFile, 0};
    // A file made read-only stays as it is: replacing it by a rename needs only the folder's
    // permission, and root may write any file, but whoever made it read-only meant it to stay.
    if (exists && ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0))
        return Failure(EACCES);
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    struct stat folderState {};
    if (::stat(folder.c_str(), &folderState) != 0)
        return {TWriteResult::Outcome::NoFolder, errno};
    if (!S_ISDIR(folderState.st_mode))
        return {TWriteResult::Outcome::NoFolder, ENOTDIR};

    // Hidden beside the target, so that the rename stays within one file system. Without a name
    // until it is complete where the file system allows it; else named from the start, and then a
    // process killed while writing leaves it behind.
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    const std::string stem = TemporaryStem(path, nameAt);
    std::string temporary;
    int fd = UnnamedFile(folder);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        temporary = stem + "XXXXXX";
        fd = ::mkstemp(temporary.data());
    }
    if (fd < 0)
        return Failure(errno);
    const auto abandon = [&](int error) {
        calls.Close(fd);
        if (!temporary.empty())
            ::unlink(temporary.c_str());
        return Failure(error);
    };
    // A new file gets the permissions the user's umask allows; an existing one keeps its own.
    mode_t mode = target.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        return abandon(errno);
    if (exists) // keeps the owner where allowed (as root); otherwise the file becomes the writer's
        (void)!::fchown(fd, target.st_uid, target.st_gid);

    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return abandon(written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
    if (calls.Sync(fd) != 0)
        return abandon(errno);
    if (unnamed && !NameUnnamedFile(fd, temporary, stem)) {
        const int error = errno;
        temporary.clear();
        return abandon(error);
    }
    // Some file systems (NFS) report a failed write only when the file is closed.
    if (calls.Close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(error);
    }
    if (calls.Rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Failure(error);
    }
    // The rename itself reaches the disk with the folder.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

TReadResult ReadRegularFile(const std::string& path, std::size_t limit)
{
    TReadResult result;
    // O_NONBLOCK: opening a pipe returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.Result = errno == ELOOP ? TReadResult::Outcome::SymbolicLink : TReadResult::Outcome::Failed;
        result.Error = errno;
        return result;
    }
    struct stat state {};
    if (::fstat(fd, &state) != 0 || !S_ISREG(state.st_mode)) {
        result.Result = TReadResult::Outcome::NotAFile;
        ::close(fd);
        return result;
    }
    // The size is only a hint (it may change while reading): the limit counts the bytes read.
    result.Bytes.reserve(static_cast<std::size_t>(std::min<off_t>(state.st_size, static_cast<off_t>(limit))));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.Result = TReadResult::Outcome::Failed;
            result.Error = errno;
            result.Bytes.clear();
            break;
        }
        if (got == 0)
            break;
        if (result.Bytes.size() + static_cast<std::size_t>(got) > limit) {
            result.Result = TReadResult::Outcome::TooLarge;
            result.Bytes.clear();
            break;
        }
        result.Bytes.append(buffer, static_cast<std::size_t>(got));
    }
    // Written to meanwhile (a save or a copy still going on): its size or time is no longer the one
    // it had when it was opened.
    struct stat after {};
    if (result.Result == TReadResult::Outcome::Read &&
        (::fstat(fd, &after) != 0 || after.st_size != state.st_size || after.st_mtim.tv_sec != state.st_mtim.tv_sec ||
         after.st_mtim.tv_nsec != state.st_mtim.tv_nsec || static_cast<off_t>(result.Bytes.size()) != after.st_size)) {
        result.Result = TReadResult::Outcome::Changed;
        result.Bytes.clear();
    }
    ::close(fd);
    return result;
}
