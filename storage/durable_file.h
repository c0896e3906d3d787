// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

// The system calls a durable write makes, replaceable so that tests can make one fail as a full
// disk or a broken device would.
struct TFileCalls {
    ssize_t (*Write)(int fd, const void* bytes, std::size_t count);
    int (*Sync)(int fd);
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
};
const TFileCalls& SystemFileCalls();

// How a durable write ended.
struct TWriteResult {
    enum class Outcome {
        Written,
        NotAFile,    // the target exists and is a folder, a device or a pipe
        SymbolicLink, // the target is a symbolic link, dangling or not
        NoFolder,    // the folder of the target does not exist
        Failed       // a system call failed; Error holds its errno
    };
    Outcome Result = Outcome::Written;
    int Error = 0;
    explicit operator bool() const { return Result == Outcome::Written; }
};

// Writes `bytes` to `path` so that afterwards the file holds either all of them or exactly what it
// held before: the bytes go to a new file beside it, which is flushed to the disk (every write and
// the flush checked) and only then renamed over the target. An existing target keeps its
// permissions. The target is never followed as a symbolic link.
TWriteResult WriteFileDurably(const std::string& path, std::string_view bytes,
                              const TFileCalls& calls = SystemFileCalls());

// How reading a file of unknown origin ended.
struct TReadResult {
    enum class Outcome {
        Read,
        SymbolicLink, // the path is a symbolic link: never followed
        NotAFile,     // a folder, a device, a pipe or a socket: never opened for its contents
        TooLarge,     // more bytes than the limit allows (counted on what was read, not on the size claimed)
        Changed,      // the file was written to while it was read: what was read may be half of either
        Failed        // a system call failed; Error holds its errno
    };
    Outcome Result = Outcome::Read;
    int Error = 0;
    std::string Bytes;
    explicit operator bool() const { return Result == Outcome::Read; }
};

// Reads a regular file of at most `limit` bytes without following a symbolic link and without
// waiting on a pipe: a file planted where the program looks can neither hang nor flood it.
TReadResult ReadRegularFile(const std::string& path, std::size_t limit);
