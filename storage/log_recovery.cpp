// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/log_recovery.h"
#include "storage/private_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const QString kSuffix = QStringLiteral(".zerbanik-log");
const QString kLockSuffix = QStringLiteral(".lock");
// What a durable write (WriteFileDurably) leaves beside NAME when its run is killed in the middle:
// ".NAME.XXXXXX". The pattern for the given name, which may itself hold wildcards.
constexpr int kTemporaryTail = 7; // ".XXXXXX"
QString TemporaryPattern(const QString& name)
{
    return QLatin1Char('.') + name + QStringLiteral(".??????");
}

QString LockFileOf(const QString& copy)
{
    return copy.left(copy.size() - kSuffix.size()) + kLockSuffix;
}

// The temporary copies a write of this copy may have left: its name with a dot before, six characters after.
QStringList TemporariesOf(const QString& copy)
{
    const QFileInfo info(copy);
    QDir folder = info.dir();
    const QStringList names =
        folder.entryList({TemporaryPattern(info.fileName())}, QDir::Files | QDir::Hidden | QDir::System);
    QStringList paths;
    for (const QString& name : names)
        paths << folder.filePath(name);
    return paths;
}

// Why a copy cannot be offered, for the record (the window says it in the user's language).
std::string ReadError(const TReadResult& read)
{
    switch (read.Result) {
    case TReadResult::Outcome::Read:
        return {};
    case TReadResult::Outcome::SymbolicLink:
        return "a symbolic link, not a copy of this program";
    case TReadResult::Outcome::NotAFile:
        return "not a regular file";
    case TReadResult::Outcome::TooLarge:
        return "larger than any log of this program";
    case TReadResult::Outcome::Changed:
        return "written to while it was read";
    case TReadResult::Outcome::Failed:
        break;
    }
    return "cannot be read: " + std::string(std::strerror(read.Error));
}

} // namespace

QString DefaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

TLogRecovery::TLogRecovery(const QString& folder)
    : m_folder(folder)
{
    static int made = 0; // a name of its own for every copy of this process
    const QString stem = QStringLiteral("%1/log-%2-%3-%4")
                             .arg(folder)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(++made);
    m_file = stem + kSuffix;
    m_lockFile = stem + kLockSuffix;
    if (PrepareOwnFolder(folder))
        m_lockFd = TakeLock(m_lockFile);
}

TLogRecovery::~TLogRecovery()
{
    if (m_lockFd < 0)
        return;
    // Without a copy the lock file has nothing left to guard.
    if (!QFileInfo::exists(m_file))
        QFile::remove(m_lockFile);
    ReleaseLock(m_lockFd);
}

TLogRecovery::TSaveResult TLogRecovery::Save(const TMeasurementLog& log)
{
    if (!log.HasUnsavedRows()) {
        Remove();
        return {};
    }
    if (m_lockFd < 0)
        return {.NoPlace = true, .Write = {}};
    const TSavedLog saved = SavedLogOf(log, QDateTime::currentSecsSinceEpoch());
    return {.Write = WriteFileDurably(QFile::encodeName(m_file).toStdString(), SavedLogText(saved), Calls)};
}

void TLogRecovery::Remove()
{
    QFile::remove(m_file);
}

std::vector<TLogRecovery::TLeftCopy> TLogRecovery::TakeLeftCopies()
{
    if (m_lockFd < 0)
        return {}; // not a folder of ours: nothing in it is read
    RemoveLeftTemporaries();
    RemoveLeftLocks();
    std::vector<TLeftCopy> copies;
    // Links, pipes and devices with the copies' name too: they are named and set aside, never opened.
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::System, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (path == QFileInfo(m_file).absoluteFilePath())
            continue;
        TLeftCopy copy;
        copy.LockFd = TakeLock(LockFileOf(path));
        if (copy.LockFd < 0)
            continue; // its run is still going
        copy.Path = path;
        const TReadResult read = ReadRegularFile(QFile::encodeName(path).toStdString(), kLargestSavedLog);
        if (read.Result == TReadResult::Outcome::Failed && read.Error == ENOENT) {
            Release(copy); // gone meanwhile
            continue;
        }
        if (read)
            copy.Reading = ReadSavedLog(read.Bytes);
        else
            copy.Reading.Error = ReadError(read);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void TLogRecovery::RemoveLeftTemporaries()
{
    // A run killed while it wrote its copy leaves the temporary file; once its lock is free, it goes.
    const QStringList names = QDir(m_folder).entryList({TemporaryPattern(QLatin1Char('*') + kSuffix)},
                                                       QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString copy = m_folder + QLatin1Char('/') + name.mid(1, name.size() - 1 - kTemporaryTail);
        const QString lock = LockFileOf(copy);
        if (lock == m_lockFile)
            continue;
        const int fd = TakeLock(lock);
        if (fd < 0)
            continue; // its run is still writing
        QFile::remove(m_folder + QLatin1Char('/') + name);
        if (!QFileInfo::exists(copy))
            QFile::remove(lock);
        ReleaseLock(fd);
    }
}

void TLogRecovery::RemoveLeftLocks()
{
    // A run killed before it had a copy (or whose copy was removed) leaves its lock file alone.
    const QFileInfoList locks = QDir(m_folder).entryInfoList({QStringLiteral("*") + kLockSuffix}, QDir::Files);
    for (const QFileInfo& lock : locks) {
        const QString path = lock.absoluteFilePath();
        if (path == QFileInfo(m_lockFile).absoluteFilePath() ||
            QFileInfo::exists(path.chopped(kLockSuffix.size()) + kSuffix))
            continue; // this run's own, or offered with its copy
        const int fd = TakeLock(path);
        if (fd < 0)
            continue; // its run is still going
        QFile::remove(path);
        ReleaseLock(fd);
    }
}

void TLogRecovery::Discard(TLeftCopy& copy)
{
    for (const QString& temporary : TemporariesOf(copy.Path))
        QFile::remove(temporary);
    QFile::remove(copy.Path);
    QFile::remove(LockFileOf(copy.Path));
    Release(copy);
}

QString TLogRecovery::SetAside(TLeftCopy& copy)
{
    const QString aside = copy.Path + QStringLiteral(".beschaedigt");
    QFile::remove(aside);
    RenameEntry(copy.Path, aside);
    QFile::remove(LockFileOf(copy.Path));
    Release(copy);
    return aside;
}

void TLogRecovery::Release(TLeftCopy& copy)
{
    if (copy.LockFd >= 0)
        ReleaseLock(copy.LockFd);
    copy.LockFd = -1;
}
