// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool PrepareOwnFolder(const QString& folder)
{
    QDir().mkpath(QFileInfo(folder).absolutePath());
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat state {};
    const bool own = ::fstat(fd, &state) == 0 && S_ISDIR(state.st_mode) && state.st_uid == ::geteuid();
    if (own && (state.st_mode & 07777) != 0700)
        (void)::fchmod(fd, 0700);
    ::close(fd);
    return own;
}

void (*BetweenOpenAndLock)(const QString& path) = nullptr;

int TakeLock(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Another start removes a lock file only while it holds its lock itself: between our opening and
    // our lock it may have removed this one, and a lock on a removed file guards nothing. Then the
    // file is made again (a few times at most: each time needs another start at that very moment).
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        if (BetweenOpenAndLock)
            BetweenOpenAndLock(path);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

void ReleaseLock(int lock)
{
    if (lock >= 0)
        ::close(lock);
}

bool RenameEntry(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
