// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy written beside the experiment: the window's thread never waits on the disk,
// only the newest state is written, and the end waits for a disk that hangs only so long.
#include "storage/recovery_keeper.h"
#include "storage/log_file.h"
#include "gated_disk.h"

#include <QtTest>

#include <atomic>
#include <chrono>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::atomic<int> g_writes{0}; // files written whole (synced)

int CountedSync(int fd)
{
    ++g_writes;
    return ::fsync(fd);
}

void Take(TMeasurementLog& log, int rows)
{
    for (int k = 0; k < rows; ++k) {
        TMeasurement m{};
        m.Voltage = 100.0 + k;
        m.Radius = 0.5e-6;
        m.Droplet = static_cast<std::uint64_t>(log.Rows().size() + 1);
        log.SetSnapshot(m);
        log.Take();
    }
}

std::size_t RowsIn(const QString& copy)
{
    const TLogFileReading reading = ReadLogFile(QFile::encodeName(copy).toStdString());
    return reading ? reading.Log.Log.Rows.size() : 0;
}

} // namespace

class TestRecoveryKeeper : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gated_disk::SetOpen(true);
        g_writes = 0;
    }
    void newestStateWrittenWhileTheCallerGoesOn();
    void savedLogLeavesNoCopy();
    void endWaitsOnAHungDiskOnlySoLong();
};

// Regression: every change wrote the copy on the window's thread, so a slow disk (a home on a
// share) or a long log held the droplets at every reading. Keep returns while a write hangs; the
// states handed over meanwhile are overtaken by the newest, which alone is written after it.
void TestRecoveryKeeper::newestStateWrittenWhileTheCallerGoesOn()
{
    QTemporaryDir dir;
    TLogRecovery recovery(dir.path());
    recovery.Calls.Write = gated_disk::Write;
    recovery.Calls.Sync = CountedSync;
    std::atomic<int> heard{0};
    TRecoveryKeeper keeper(recovery, [&heard](const TRecoveryKeeper::TResult& result) { heard += result ? 1 : 100; });
    TMeasurementLog log;
    gated_disk::SetOpen(false);
    Take(log, 1);
    QVERIFY(!keeper.Keep(log)); // to the thread, which waits on the disk now
    QTRY_VERIFY_WITH_TIMEOUT(gated_disk::g_arrived > 0, 60000);
    Take(log, 1);
    QVERIFY(!keeper.Keep(log));
    Take(log, 1);
    QVERIFY(!keeper.Keep(log));
    QVERIFY(!keeper.Settle(std::chrono::steady_clock::now() + 50ms)); // still hanging
    gated_disk::SetOpen(true);
    const std::optional<TRecoveryKeeper::TResult> settled = keeper.Settle(std::chrono::steady_clock::now() + 60s);
    QVERIFY(settled && *settled);
    QCOMPARE(RowsIn(recovery.FilePath()), std::size_t{3});
    QCOMPARE(g_writes.load(), 2); // the first state and the last: the second was overtaken
    QCOMPARE(heard.load(), 2);
}

// A log with nothing unsaved has no copy; a folder that is no folder of ours is known at once.
void TestRecoveryKeeper::savedLogLeavesNoCopy()
{
    QTemporaryDir dir;
    TLogRecovery recovery(dir.path());
    TRecoveryKeeper keeper(recovery, [](const TRecoveryKeeper::TResult&) {});
    TMeasurementLog log;
    Take(log, 2);
    keeper.Keep(log);
    QVERIFY(keeper.Settle(std::chrono::steady_clock::now() + 60s));
    QCOMPARE(RowsIn(recovery.FilePath()), std::size_t{2});
    log.MarkSaved();
    keeper.Keep(log);
    QVERIFY(keeper.Settle(std::chrono::steady_clock::now() + 60s));
    QVERIFY(!QFileInfo::exists(recovery.FilePath()));

    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TLogRecovery nowhere(notAFolder);
    TRecoveryKeeper none(nowhere, [](const TRecoveryKeeper::TResult&) {});
    Take(log, 1);
    const std::optional<TRecoveryKeeper::TResult> known = none.Keep(log);
    QVERIFY(known && known->NoPlace);
}

// The end waits until its deadline for a disk that does not answer, then goes on; the write left
// behind finishes by itself, and its copy is whole. A clean end's removal comes after what waits.
void TestRecoveryKeeper::endWaitsOnAHungDiskOnlySoLong()
{
    QTemporaryDir dir;
    TLogRecovery recovery(dir.path());
    recovery.Calls.Write = gated_disk::Write;
    TMeasurementLog log;
    Take(log, 4);
    {
        TRecoveryKeeper keeper(recovery, [](const TRecoveryKeeper::TResult&) {});
        gated_disk::SetOpen(false);
        keeper.Keep(log);
        keeper.Finish(std::chrono::steady_clock::now() + 200ms); // returns, the write hanging
        QVERIFY(!keeper.Keep(log)); // nothing more after the end
    }
    QVERIFY(!QFileInfo::exists(recovery.FilePath()));
    gated_disk::SetOpen(true);
    QTRY_COMPARE_WITH_TIMEOUT(RowsIn(recovery.FilePath()), std::size_t{4}, 60000);

    TRecoveryKeeper keeper(recovery, [](const TRecoveryKeeper::TResult&) {});
    Take(log, 1);
    keeper.Keep(log);
    keeper.Remove();
    keeper.Finish(std::chrono::steady_clock::now() + 60s);
    QVERIFY(!QFileInfo::exists(recovery.FilePath()));
}

QTEST_GUILESS_MAIN(TestRecoveryKeeper)
#include "tst_recovery_keeper.moc"
