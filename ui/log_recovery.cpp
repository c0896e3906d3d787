// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log_recovery.h"
#include "ui/texts.h"

#include "model/durable_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kSuffix = QStringLiteral(".zerbanik-log");
const QString kLockSuffix = QStringLiteral(".lock");
// A recovery copy larger than this is no log of a lesson.
constexpr qint64 kLargestCopy = 64 * 1024 * 1024;

// Opens (creating) a lock file and takes its lock without waiting; -1 when another run holds it.
int TakeLock(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QString LockFileOf(const QString& copy)
{
    return copy.left(copy.size() - kSuffix.size()) + kLockSuffix;
}

} // namespace

QString DefaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

TLogRecovery::TLogRecovery(const QString& folder)
    : m_folder(folder)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    static int made = 0; // a name of its own for every copy of this process
    const QString stem = QStringLiteral("%1/log-%2-%3-%4")
                             .arg(folder)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(++made);
    m_file = stem + kSuffix;
    m_lockFile = stem + kLockSuffix;
    m_lockFd = TakeLock(m_lockFile);
}

TLogRecovery::~TLogRecovery()
{
    if (m_lockFd < 0)
        return;
    // Without a copy the lock file has nothing left to guard.
    if (!QFileInfo::exists(m_file))
        QFile::remove(m_lockFile);
    ::close(m_lockFd);
}

QString TLogRecovery::Save(const TMeasurementLog& log)
{
    if (!log.HasUnsavedRows()) {
        Remove();
        return {};
    }
    if (m_lockFd < 0)
        return Texts::tr("Die Sicherungskopie des Protokolls kann in „%1“ nicht angelegt werden: Exportiere es, "
                              "bevor das Programm endet.").arg(QDir::toNativeSeparators(m_folder));
    TSavedLog saved;
    saved.Rows = log.Rows();
    saved.NextNumber = log.NextNumber();
    saved.SavedAt = QDateTime::currentSecsSinceEpoch();
    const TWriteResult result = WriteFileDurably(QFile::encodeName(m_file).toStdString(), SavedLogText(saved));
    if (result)
        return {};
    return Texts::tr("Die Sicherungskopie des Protokolls konnte nicht geschrieben werden (%1): Exportiere es, "
                          "bevor das Programm endet.").arg(qt_error_string(result.Error));
}

void TLogRecovery::Remove()
{
    QFile::remove(m_file);
}

std::vector<TLogRecovery::TLeftCopy> TLogRecovery::TakeLeftCopies()
{
    RemoveLeftLocks();
    std::vector<TLeftCopy> copies;
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (path == QFileInfo(m_file).absoluteFilePath())
            continue;
        TLeftCopy copy;
        copy.LockFd = TakeLock(LockFileOf(path));
        if (copy.LockFd < 0)
            continue; // its run is still going
        copy.Path = path;
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            ::close(copy.LockFd); // gone meanwhile, or not ours to read
            continue;
        }
        if (in.size() > kLargestCopy) {
            copy.Reading.Error = "too large";
        } else {
            const QByteArray bytes = in.readAll();
            copy.Reading = ReadSavedLog(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
        copies.push_back(std::move(copy));
    }
    return copies;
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
        ::close(fd);
    }
}

void TLogRecovery::Discard(TLeftCopy& copy)
{
    QFile::remove(copy.Path);
    QFile::remove(LockFileOf(copy.Path));
    Release(copy);
}

QString TLogRecovery::SetAside(TLeftCopy& copy)
{
    const QString aside = copy.Path + QStringLiteral(".beschaedigt");
    QFile::remove(aside);
    QFile::rename(copy.Path, aside);
    QFile::remove(LockFileOf(copy.Path));
    Release(copy);
    return aside;
}

void TLogRecovery::Release(TLeftCopy& copy)
{
    if (copy.LockFd >= 0)
        ::close(copy.LockFd);
    copy.LockFd = -1;
}
