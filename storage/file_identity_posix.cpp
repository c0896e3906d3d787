// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_identity.h"

#include <QFile>

#include <sys/stat.h>

// Uses lstat, which does not follow links, so a link, a folder or a missing file gives Inode 0.
TFileIdentity IdentityOfRegularFile(const QString& path)
{
    struct stat state {};
    if (::lstat(QFile::encodeName(path).constData(), &state) != 0 || !S_ISREG(state.st_mode))
        return {};
    return {static_cast<std::uint64_t>(state.st_dev), static_cast<std::uint64_t>(state.st_ino)};
}
