// SPDX-License-Identifier: GPL-3.0-or-later
// Durable writes: a file holds either all its new bytes or exactly its old ones, whatever fails.
#include "storage/durable_file.h"
#include "storage/windows_names.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <sys/mount.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int g_failAfter = 0; // bytes the injected write lets through before it fails
int g_error = 0;

ssize_t FailingWrite(int fd, const void* bytes, std::size_t count)
{
    if (g_failAfter <= 0) {
        errno = g_error;
        return -1;
    }
    const auto n = std::min(count, static_cast<std::size_t>(g_failAfter));
    g_failAfter -= static_cast<int>(n);
    return ::write(fd, bytes, n);
}
int FailingSync(int)
{
    errno = g_error;
    return -1;
}
int FailingClose(int fd)
{
    ::close(fd);
    errno = g_error;
    return -1;
}
int FailingRename(const char*, const char*)
{
    errno = g_error;
    return -1;
}

// Writes half of what it is given and kills its own process: a kill in the middle of a save.
ssize_t KilledWrite(int fd, const void* bytes, std::size_t count)
{
    (void)!::write(fd, bytes, count / 2);
    ::kill(::getpid(), SIGKILL);
    return -1;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestDurableFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndKeepsPermissions();
    void namesUpToTheLimit_data();
    void namesUpToTheLimit();
    void failureLeavesTheOldFile_data();
    void failureLeavesTheOldFile();
    void refusesLinksAndOtherFiles();
    void killedWriteLeavesNothing();
    void fullFileSystem();
    void readsOnlyRegularFilesWithinTheLimit_data();
    void readsOnlyRegularFilesWithinTheLimit();
    void fileWrittenWhileReadIsChanged();
    void windowsDeviceNames_data();
    void windowsDeviceNames();
};

void TestDurableFile::writesAndKeepsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    QVERIFY(WriteFileDurably(path.toStdString(), "first"));
    QCOMPARE(Contents(path), QByteArray("first"));
    QVERIFY(::chmod(path.toLocal8Bit().constData(), 0640) == 0);
    QVERIFY(WriteFileDurably(path.toStdString(), "second"));
    QCOMPARE(Contents(path), QByteArray("second"));
    struct stat state {};
    QVERIFY(::stat(path.toLocal8Bit().constData(), &state) == 0);
    QCOMPARE(state.st_mode & 07777, mode_t{0640});
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("log.csv")}); // no temporary file left
}

void TestDurableFile::namesUpToTheLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("247 bytes") << QString(243, u'a') + QStringLiteral(".csv");
    QTest::newRow("248 bytes") << QString(244, u'a') + QStringLiteral(".csv");
    QTest::newRow("255 bytes") << QString(251, u'a') + QStringLiteral(".csv");
    QTest::newRow("254 bytes, cut beside an ö") << QStringLiteral("xx") + QString(124, u'ö') + QStringLiteral(".csv"); // 2 + 248 + 4
}

// Regression: a legal name of 248 to 255 bytes could not be written: the hidden temporary beside it
// (the name, two dots and six characters) was longer than a name may be.
void TestDurableFile::namesUpToTheLimit()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QVERIFY(WriteFileDurably(path.toStdString(), "first"));
    QVERIFY(WriteFileDurably(path.toStdString(), "second")); // replacing it too
    QCOMPARE(Contents(dir.filePath(name)), QByteArray("second"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
}

void TestDurableFile::failureLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("passBytes");
    QTest::addColumn<int>("error");
    QTest::newRow("disk full at once") << "write" << 0 << ENOSPC;
    QTest::newRow("disk full after a page") << "write" << 4096 << ENOSPC;
    QTest::newRow("quota after a page") << "write" << 4096 << EDQUOT;
    QTest::newRow("device error on flush") << "sync" << 0 << EIO;
    QTest::newRow("error reported on close") << "close" << 0 << EIO;
    QTest::newRow("rename refused") << "rename" << 0 << EACCES;
}

void TestDurableFile::failureLeavesTheOldFile()
{
    QFETCH(QString, step);
    QFETCH(int, passBytes);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.csv"));
    QVERIFY(WriteFileDurably(path.toStdString(), "the old log\n"));
    TFileCalls calls = SystemFileCalls();
    if (step == QLatin1String("write"))
        calls.Write = FailingWrite;
    else if (step == QLatin1String("sync"))
        calls.Sync = FailingSync;
    else if (step == QLatin1String("close"))
        calls.Close = FailingClose;
    else
        calls.Rename = FailingRename;
    g_failAfter = passBytes;
    g_error = error;
    const TWriteResult result = WriteFileDurably(path.toStdString(), std::string(20000, 'x'), calls);
    QCOMPARE(result.Result, TWriteResult::Outcome::Failed);
    QCOMPARE(result.Error, error);
    QCOMPARE(Contents(path), QByteArray("the old log\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("old.csv")});
}

// A save killed halfway over an existing log left its hidden temporary (as large as the log) beside it,
// and no later start removed it: the new bytes now have no name until they are complete.
void TestDurableFile::killedWriteLeavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Gruppe 5.zerbanik"));
    QVERIFY(WriteFileDurably(path.toStdString(), "the old log\n"));
    const pid_t child = ::fork();
    if (child == 0) {
        TFileCalls calls = SystemFileCalls();
        calls.Write = KilledWrite;
        WriteFileDurably(path.toStdString(), std::string(1 << 20, 'x'), calls);
        ::_exit(0); // not reached: the write kills the process
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(Contents(path), QByteArray("the old log\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Gruppe 5.zerbanik")});
}

void TestDurableFile::refusesLinksAndOtherFiles()
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(WriteFileDurably(other.toStdString(), "someone's file"));
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    QVERIFY(QFile::link(other, link));
    QCOMPARE(WriteFileDurably(link.toStdString(), "log").Result, TWriteResult::Outcome::SymbolicLink);
    QCOMPARE(Contents(other), QByteArray("someone's file"));
    QVERIFY(QFileInfo(link).isSymLink());
    // A dangling link would otherwise create its target wherever it points.
    const QString dangling = dir.filePath(QStringLiteral("dangling.csv"));
    const QString nowhere = dir.filePath(QStringLiteral("created-through-the-link"));
    QVERIFY(QFile::link(nowhere, dangling));
    QCOMPARE(WriteFileDurably(dangling.toStdString(), "log").Result, TWriteResult::Outcome::SymbolicLink);
    QVERIFY(!QFileInfo::exists(nowhere));
    QCOMPARE(WriteFileDurably(dir.path().toStdString(), "log").Result, TWriteResult::Outcome::NotAFile);
    const TWriteResult gone = WriteFileDurably(dir.filePath(QStringLiteral("gone/log.csv")).toStdString(), "log");
    QCOMPARE(gone.Result, TWriteResult::Outcome::NoFolder);
    QCOMPARE(gone.Error, ENOENT);
    // A read-only file is neither replaced nor reported as written (a report over one said "saved").
    const QString readOnly = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(WriteFileDurably(readOnly.toStdString(), "the teacher's copy"));
    QVERIFY(::chmod(readOnly.toLocal8Bit().constData(), 0444) == 0);
    const TWriteResult refused = WriteFileDurably(readOnly.toStdString(), "a pupil's");
    QCOMPARE(refused.Result, TWriteResult::Outcome::Failed);
    QCOMPARE(refused.Error, EACCES);
    QCOMPARE(Contents(readOnly), QByteArray("the teacher's copy"));
}

// A real file system that fills up, where the system allows mounting one (as root).
void TestDurableFile::fullFileSystem()
{
    QTemporaryDir dir;
    const QByteArray mountPoint = dir.path().toLocal8Bit();
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small file system here (%1); the injected failures cover it")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    const auto unmount = qScopeGuard([&] { ::umount(mountPoint.constData()); });
    const QString path = dir.filePath(QStringLiteral("old.csv"));
    QVERIFY(WriteFileDurably(path.toStdString(), "the old log\n"));
    // Fill what is left but one page, then try to replace the file with more than that.
    QFile filler(dir.filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'f')) == 4096) {
    }
    filler.close();
    QFile::resize(filler.fileName(), filler.size() - 4096);
    const TWriteResult result = WriteFileDurably(path.toStdString(), std::string(3 * 4096 + 100, 'x'));
    QCOMPARE(result.Result, TWriteResult::Outcome::Failed);
    QCOMPARE(result.Error, ENOSPC);
    QCOMPARE(Contents(path), QByteArray("the old log\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("filler"), QStringLiteral("old.csv")}));
    // With room again the same write goes through.
    QFile::remove(filler.fileName());
    QVERIFY(WriteFileDurably(path.toStdString(), std::string(3 * 4096 + 100, 'x')));
    QCOMPARE(Contents(path).size(), 3 * 4096 + 100);
}

// What may stand where the program reads: a file of its own, or anything planted there. Each planted
// kind once hung the start (a pipe) or flooded the memory (a device whose size says 0).
void TestDurableFile::readsOnlyRegularFilesWithinTheLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("bytes");
    using O = TReadResult::Outcome;
    QTest::newRow("a file") << "file" << int(O::Read) << QByteArray(100, 'a');
    QTest::newRow("a file at the limit") << "limit" << int(O::Read) << QByteArray(1000, 'a');
    QTest::newRow("a file one byte over") << "over" << int(O::TooLarge) << QByteArray();
    QTest::newRow("an empty file") << "empty" << int(O::Read) << QByteArray();
    QTest::newRow("a link to a file") << "link" << int(O::SymbolicLink) << QByteArray();
    QTest::newRow("a pipe") << "fifo" << int(O::NotAFile) << QByteArray();
    QTest::newRow("a link to a pipe") << "link-fifo" << int(O::SymbolicLink) << QByteArray();
    QTest::newRow("a link to /dev/zero") << "link-zero" << int(O::SymbolicLink) << QByteArray();
    QTest::newRow("/dev/zero itself") << "zero" << int(O::NotAFile) << QByteArray();
    QTest::newRow("a folder") << "folder" << int(O::NotAFile) << QByteArray();
    QTest::newRow("nothing") << "missing" << int(O::Failed) << QByteArray();
}

void TestDurableFile::readsOnlyRegularFilesWithinTheLimit()
{
    QFETCH(QString, kind);
    QFETCH(int, outcome);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entry"));
    const QString file = dir.filePath(QStringLiteral("file"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QVERIFY(WriteFileDurably(file.toStdString(), std::string(100, 'a')));
    QVERIFY(::mkfifo(fifo.toLocal8Bit().constData(), 0600) == 0);
    if (kind == QLatin1String("file"))
        QVERIFY(QFile::copy(file, path));
    else if (kind == QLatin1String("limit"))
        QVERIFY(WriteFileDurably(path.toStdString(), std::string(1000, 'a')));
    else if (kind == QLatin1String("over"))
        QVERIFY(WriteFileDurably(path.toStdString(), std::string(1001, 'a')));
    else if (kind == QLatin1String("empty"))
        QVERIFY(WriteFileDurably(path.toStdString(), ""));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(file, path));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(path.toLocal8Bit().constData(), 0600) == 0);
    else if (kind == QLatin1String("link-fifo"))
        QVERIFY(QFile::link(fifo, path));
    else if (kind == QLatin1String("link-zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("entry")));
    const QString read = kind == QLatin1String("zero") ? QStringLiteral("/dev/zero") : path;
    const TReadResult result = ReadRegularFile(read.toStdString(), 1000);
    QCOMPARE(int(result.Result), outcome);
    QCOMPARE(QByteArray::fromStdString(result.Bytes), bytes);
}


// A log still being saved or copied while it was opened was read half and named "not a log of this
// program (a CSV file cannot be opened)"; now the read says the file changed meanwhile. Another thread
// appends to the file without pause while it is read; a few tries, since a busy machine may hold that
// thread back for the whole of one read.
void TestDurableFile::fileWrittenWhileReadIsChanged()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("wird-kopiert.zerbanik")).toStdString();
    QVERIFY(WriteFileDurably(path, std::string(16 << 20, 'x')));
    int changed = 0;
    for (int attempt = 0; attempt < 20 && changed == 0; ++attempt) {
        std::atomic<bool> stop{false};
        std::atomic<int> appended{0};
        std::thread writer([&] {
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            while (fd >= 0 && !stop.load()) {
                if (::write(fd, "y", 1) == 1)
                    ++appended;
            }
            if (fd >= 0)
                ::close(fd);
        });
        QDeadlineTimer deadline(60000);
        while (appended.load() == 0 && !deadline.hasExpired())
            std::this_thread::yield();
        QVERIFY(appended.load() > 0);
        const TReadResult read = ReadRegularFile(path, 64 << 20);
        stop = true;
        writer.join();
        QVERIFY(read.Result == TReadResult::Outcome::Changed || read.Result == TReadResult::Outcome::Read);
        if (read.Result == TReadResult::Outcome::Changed) {
            QVERIFY(read.Bytes.empty());
            ++changed;
        }
    }
    QVERIFY(changed > 0);
    // Left alone, the same file reads whole.
    const TReadResult still = ReadRegularFile(path, 64 << 20);
    QCOMPARE(still.Result, TReadResult::Outcome::Read);
    QCOMPARE(static_cast<long long>(still.Bytes.size()), static_cast<long long>(QFileInfo(QString::fromStdString(path)).size()));
}

void TestDurableFile::windowsDeviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("device");
    QTest::newRow("NUL") << "NUL" << true;
    QTest::newRow("lower case with an extension") << "nul.zerbanik" << true;
    QTest::newRow("spaces and a dot before the extension") << "Con .csv" << true;
    QTest::newRow("COM9") << "com9.txt" << true;
    QTest::newRow("LPT with a superscript digit") << "LPT\u00B9" << true;
    QTest::newRow("console input") << "CONIN$" << true;
    QTest::newRow("COM0 is a file") << "COM0" << false;
    QTest::newRow("COM10 is a file") << "COM10.zerbanik" << false;
    QTest::newRow("a longer word") << "Console.zerbanik" << false;
    QTest::newRow("a device name after the first dot") << "Gruppe.NUL" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDurableFile::windowsDeviceNames()
{
    QFETCH(QString, name);
    QFETCH(bool, device);
    QCOMPARE(IsWindowsDeviceName(name.toStdString()), device);
}

QTEST_APPLESS_MAIN(TestDurableFile)
#include "tst_durable_file.moc"
