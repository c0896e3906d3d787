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
