// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// What makes a file the same file under two names (a hard link): its device and its number there.
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0; // 0: not a regular file (a link is not followed)
};
TFileIdentity IdentityOfRegularFile(const QString& path);
