// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of the measurement log: kept per run, offered after a run that did not end
// cleanly, restored into the window exactly.
#include "form_fixture.h"
#include "storage/log_recovery.h"
#include "storage/private_folder.h"
#include "../storage/gated_disk.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/log/measurement_log_window.h"
#include "ui/log/measurement_table_model.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QScopeGuard>

#include "storage/durable_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

TMeasurement Reading(int number, double voltage, double radius, std::uint64_t droplet, double drift = 0)
{
    return TMeasurement{number, voltage, radius, drift, droplet, false, TReadingKind::Click};
}

QStringList TableText(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) {
            const QModelIndex index = model.index(r, c);
            cells << index.data().toString();
            if (index.flags() & Qt::ItemIsUserCheckable)
                cells << (index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked ? "[x]" : "[ ]");
        }
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class TestLogRecovery : public QObject {
    Q_OBJECT
private:
    FormFixture m_fixture;
    TForm1& form() { return *m_fixture.form; }

    // A start with the copies in the folder: the question is answered with the button named;
    // returns what it asked.
    QString AnswerAtStart(const QString& folder, const QString& answer)
    {
        m_fixture.Open();
        form().UseRecovery(std::make_unique<TLogRecovery>(folder));
        QString question;
        After(100, [&] { // runs in the question's own event loop
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer)
                    b->click();
        });
        form().OfferRecovery();
        return question;
    }

private slots:
    void initTestCase()
    {
        PrepareApplication();
        m_fixture.germanNumbers = true;
    }
    void cleanup() { m_fixture.Close(); }

    void twoRunsKeepTheirOwnCopies();
    void lockRemovedBeforeItWasTaken();
    void restoredExactlyInTheWindow();
    void aCopyThatCannotBeWrittenStaysInView();
    void experimentGoesOnWhileTheCopyIsWritten();
    void restoredOnAFullDiskKeepsTheOldCopy();
    void plantedEntriesAreNamedNeverOpened_data();
    void plantedEntriesAreNamedNeverOpened();
    void onlyARealFolderOfOursIsUsed_data();
    void onlyARealFolderOfOursIsUsed();
    void halfWrittenCopiesOfDeadRunsGo();
    void aCopyWithAnImpossibleDateIsStillOffered();
};

// Two programs at once: each writes its own copy and neither offers the other's while it runs.
void TestLogRecovery::twoRunsKeepTheirOwnCopies()
{
    QTemporaryDir dir;
    auto first = std::make_unique<TLogRecovery>(dir.path());
    TLogRecovery second(dir.path());
    QVERIFY(first->FilePath() != second.FilePath());
    TMeasurementLog log;
    for (int k = 1; k <= 3; ++k) {
        log.SetSnapshot(Reading(0, 100.0 * k, 0.5e-6, static_cast<std::uint64_t>(k)));
        log.Take();
        QVERIFY(first->Save(log));
    }
    TMeasurementLog other;
    other.SetSnapshot(Reading(0, 50, 0.6e-6, 1));
    other.Take();
    QVERIFY(second.Save(other));
    QVERIFY(second.TakeLeftCopies().empty());
    // The first run ends without a clean end (its lock goes with the process): now it is offered.
    first.reset();
    std::vector<TLogRecovery::TLeftCopy> left = second.TakeLeftCopies();
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(left[0].Reading.Log.Rows.size(), std::size_t{3});
    // While this run holds it, a third one does not see it.
    TLogRecovery third(dir.path());
    QVERIFY(third.TakeLeftCopies().empty());
    second.Discard(left[0]);
    QVERIFY(third.TakeLeftCopies().empty());
    // Nothing unsaved: the copy goes.
    log.MarkSaved();
    TLogRecovery fourth(dir.path());
    QVERIFY(fourth.Save(other));
    QVERIFY(QFileInfo::exists(fourth.FilePath()));
    other.MarkSaved();
    QVERIFY(fourth.Save(other));
    QVERIFY(!QFileInfo::exists(fourth.FilePath()));
    // A run killed before it wrote a copy leaves its lock file: the next run's look removes it,
    // but not the lock of a run still going.
    const QString killed = dir.filePath(QStringLiteral("log-1-2-1.lock"));
    QFile lockFile(killed);
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    lockFile.close();
    QVERIFY(fourth.TakeLeftCopies().empty());
    QVERIFY(!QFileInfo::exists(killed));
    const QStringList locks = QDir(dir.path()).entryList({QStringLiteral("*.lock")});
    QCOMPARE(locks.size(), 3); // of the second, third and fourth, all still running
}

namespace {
QString g_raceFolder;
bool g_raced = false;
// A second start looks at the folder just between the first run's opening of its lock file and its lock.
void SecondStartInBetween(const QString&)
{
    if (g_raced)
        return;
    g_raced = true;
    TLogRecovery second(g_raceFolder);
    second.TakeLeftCopies(); // removes the lock files it can lock
}
} // namespace

// Regression: a second start could remove a run's lock file between its creation and its lock; the
// run then held the lock of a removed file, and a third start offered the running program's copy as
// left behind ("Verwerfen" deleted it). The run makes its lock file again and holds that.
void TestLogRecovery::lockRemovedBeforeItWasTaken()
{
    QTemporaryDir dir;
    g_raceFolder = dir.path();
    g_raced = false;
    BetweenOpenAndLock = SecondStartInBetween;
    auto first = std::make_unique<TLogRecovery>(dir.path());
    BetweenOpenAndLock = nullptr;
    QVERIFY(g_raced);
    TMeasurementLog log;
    log.SetSnapshot(Reading(0, 100, 0.5e-6, 1));
    log.Take();
    QVERIFY(first->Save(log));
    TLogRecovery third(dir.path());
    QVERIFY(third.TakeLeftCopies().empty()); // the first run is still going
    QVERIFY(QFileInfo::exists(first->FilePath()));
    first.reset(); // killed: now its copy is left, and offered
    QCOMPARE(third.TakeLeftCopies().size(), std::size_t{1});
}

void TestLogRecovery::restoredExactlyInTheWindow()
{
    QTemporaryDir dir;
    // The log of a killed run, with everything a row can show: a pair of one droplet, a moving
    // reading ticked to count and one not, a fall row, a 0 V row, a deleted number (4).
    TSavedLog saved;
    saved.Rows = {Reading(1, 168, 0.5e-6, 3, -0.12e-6), Reading(2, 120, 0.6e-6, 4), Reading(3, 84, 0.5e-6, 3, 0.1e-6),
                  Reading(5, 52, 0.5e-6, 5, 21.84e-6), Reading(6, 96, 0.7e-6, 6, -10.87e-6), Reading(7, 0, 0.4e-6, 7, -20e-6),
                  Reading(8, 140, 0.64e-6, 8)};
    saved.Rows[3].IncludeAnyway = true;
    saved.Rows[6].Kind = TReadingKind::Fall;
    saved.NextNumber = 9;
    {
        TLogRecovery killed(dir.path());
        TMeasurementLog log;
        log.Restore(saved.Rows, saved.NextNumber);
        QVERIFY(killed.Save(log));
    }
    // The table as the killed run showed it.
    TMeasurementLog original;
    TMeasurementTableModel originalTable(original);
    original.Restore(saved.Rows, saved.NextNumber);

    const QString question = AnswerAtStart(dir.path(), QStringLiteral("Wiederherstellen"));
    QVERIFY2(question.startsWith(QStringLiteral("Das Protokoll vom ")) &&
                 question.endsWith(QStringLiteral(" mit 7 Messungen wurde nicht gespeichert.")),
             qPrintable(question));
    QVERIFY(question.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy, ")))); // when it was written
    TMeasurementLogWindow* log = form().MeasurementLog();
    QVERIFY(log && log->isVisible());
    QCOMPARE(TableText(*log->Table->model()), TableText(originalTable));
    QVERIFY(TableText(originalTable)[2].contains(QStringLiteral("Nr. 1: U₁/U₂ = 2,00 = q₂/q₁, n₂/n₁ = 2/1")));
    QVERIFY(log->HasUnsavedRows());
    // This run keeps its own copy now; the killed run's is gone, and the next number goes on.
    const QStringList copies = QDir(dir.path()).entryList({QStringLiteral("*.zerbanik-log")});
    QCOMPARE(copies.size(), 1);
    AddDropletAt(200, 200, 0.5e-6L, 1);
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    log->AddSnapshot();
    QCOMPARE(log->Measurements().back().Number, 9);
    QCOMPARE(log->Table->model()->index(7, 8).data().toString(), QString()); // not paired with the old droplet 1
}

namespace {
ssize_t DiskFull(int, const void*, std::size_t)
{
    errno = ENOSPC;
    return -1;
}
} // namespace

// Regression: with the recovery folder full, "Wiederherstellen" said this run's copy could not be
// written, and deleted the old one anyway: after a kill the readings were gone. The old copy stays
// until this run's is whole, and the next start offers it again.
void TestLogRecovery::restoredOnAFullDiskKeepsTheOldCopy()
{
    QTemporaryDir dir;
    TSavedLog saved;
    saved.Rows = {Reading(1, 168, 0.5e-6, 3), Reading(2, 84, 0.5e-6, 3)};
    saved.NextNumber = 3;
    {
        TLogRecovery killed(dir.path());
        TMeasurementLog log;
        log.Restore(saved.Rows, saved.NextNumber);
        QVERIFY(killed.Save(log));
    }
    m_fixture.Open();
    auto recovery = std::make_unique<TLogRecovery>(dir.path());
    recovery->Calls.Write = DiskFull;
    form().UseRecovery(std::move(recovery));
    After(100, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Wiederherstellen"))
                b->click();
    });
    form().OfferRecovery();
    TMeasurementLogWindow* log = form().MeasurementLog();
    QVERIFY(log);
    QCOMPARE(log->Measurements().size(), std::size_t{2});
    QVERIFY(log->RecoveryWarning->isVisibleTo(log)); // this run's copy is not written
    m_fixture.Close(); // killed now: the old copy is all there is
    TLogRecovery next(dir.path());
    const std::vector<TLogRecovery::TLeftCopy> left = next.TakeLeftCopies();
    QCOMPARE(left.size(), std::size_t{1});
    QCOMPARE(left.front().Reading.Log.Rows.size(), std::size_t{2});
    for (TLogRecovery::TLeftCopy copy : left)
        next.Release(copy);
}

// Regression: the warning about a copy that could not be written was replaced at once by the
// status line of the take that caused it.
void TestLogRecovery::aCopyThatCannotBeWrittenStaysInView()
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_fixture.Open();
    form().UseRecovery(std::make_unique<TLogRecovery>(notAFolder));
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow* log = form().MeasurementLog();
    QVERIFY(!log->RecoveryWarning->isVisibleTo(log));
    AddDropletAt(200, 200, 0.5e-6L, 1);
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    log->AddSnapshot();
    QCOMPARE(log->StatusLabel->text(), QStringLiteral("Messung Nr. 1 übernommen."));
    QVERIFY(log->RecoveryWarning->isVisibleTo(log));
    QVERIFY2(log->RecoveryWarning->text().contains(QStringLiteral("Sicherungskopie")), qPrintable(log->RecoveryWarning->text()));
    QVERIFY(!log->RecoveryWarning->accessibleName().isEmpty());
}

// Regression: the copy was written on the window's thread after every change: on a slow disk
// each reading taken held the droplets, the clock and the stopwatch until the disk had answered.
void TestLogRecovery::experimentGoesOnWhileTheCopyIsWritten()
{
    QTemporaryDir dir;
    m_fixture.Open();
    auto recovery = std::make_unique<TLogRecovery>(dir.path());
    recovery->Calls.Write = gated_disk::Write; // a share that answers only when the test lets it
    const QString copy = recovery->FilePath();
    form().UseRecovery(std::move(recovery));
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow* log = form().MeasurementLog();
    form().Lab().SetSlowMotion(10);
    const auto restore = qScopeGuard([this] { form().Lab().SetSlowMotion(0); });
    form().TrackBar1->setValue(500); // 0 V: a 0.7 µm droplet falls at 5 µm/s at 1:10
    AddDropletAt(220, 100, 0.7e-6L, 2);
    LoopHalted = true;
    long long passesBefore = 0, passesDuring = 0;
    bool wasWriting = false;
    gated_disk::SetOpen(false);
    After(100, [&] {
        passesBefore = form().Lab().MotionPasses();
        AddDropletAt(200, 300, 0.5e-6L, 1);
        QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(200, 300));
        log->AddSnapshot(); // the copy is written now
    });
    After(700, [&] { // here only while the window's thread does not wait for the disk itself
        wasWriting = gated_disk::g_waiting > 0;
        passesDuring = form().Lab().MotionPasses() - passesBefore;
        gated_disk::SetOpen(true);
    });
    After(900, [] { StopRequested = true; });
    form().PauseOrResume(); // the motion loop, until the stop
    gated_disk::SetOpen(true);
    QCOMPARE(log->Measurements().size(), std::size_t{1});
    QVERIFY(wasWriting);
    QVERIFY2(passesDuring > 0, qPrintable(QString::number(passesDuring)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy), 60000);
    QVERIFY(!log->RecoveryWarning->isVisibleTo(log));
}

// Whatever stands in the folder with a copy's name: a link to a pipe once hung the start, a link to
// /dev/zero filled the memory. Each is named as unreadable and set aside, and no lock is left.
void TestLogRecovery::plantedEntriesAreNamedNeverOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a pipe") << "link-fifo";
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a link to /dev/zero") << "link-zero";
    QTest::newRow("a link to a good copy") << "link-copy";
    QTest::newRow("a dangling link") << "dangling";
    QTest::newRow("larger than any log") << "huge";
    QTest::newRow("not readable for this user") << "unreadable";
}

void TestLogRecovery::plantedEntriesAreNamedNeverOpened()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString entry = dir.filePath(QStringLiteral("log-1-1-1.zerbanik-log"));
    const QString fifo = elsewhere.filePath(QStringLiteral("fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    TSavedLog good;
    good.Rows = {Reading(1, 168, 0.5e-6, 3)};
    good.NextNumber = 2;
    const QString goodCopy = elsewhere.filePath(QStringLiteral("good.zerbanik-log"));
    QVERIFY(WriteFileDurably(QFile::encodeName(goodCopy).toStdString(), SavedLogText(good)));
    if (kind == QLatin1String("link-fifo"))
        QVERIFY(QFile::link(fifo, entry));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(entry).constData(), 0600) == 0);
    else if (kind == QLatin1String("link-zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), entry));
    else if (kind == QLatin1String("link-copy"))
        QVERIFY(QFile::link(goodCopy, entry));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("nothing")), entry));
    else if (kind == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("root reads every file: run as a user to see an unreadable copy");
        QVERIFY(WriteFileDurably(QFile::encodeName(entry).toStdString(), SavedLogText(good)));
        QVERIFY(::chmod(QFile::encodeName(entry).constData(), 0) == 0);
    } else { // a sparse file: its size, not its bytes on the disk
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(static_cast<qint64>(kLargestSavedLog) + 1));
    }
    TLogRecovery recovery(dir.path());
    std::vector<TLogRecovery::TLeftCopy> left = recovery.TakeLeftCopies();
    QCOMPARE(left.size(), std::size_t{1});
    QVERIFY(!left[0].Reading.Error.empty());
    const QString aside = recovery.SetAside(left[0]);
    QVERIFY(QFileInfo(aside).isSymLink() || QFileInfo(aside).exists());
    QVERIFY(!QFileInfo(entry).exists() && !QFileInfo(entry).isSymLink());
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("log-1-1-1.lock")}), QStringList());
    QVERIFY(QFileInfo(goodCopy).exists()); // what a link pointed to is untouched
}

// The folder is made for the user alone; a link or a file in its place is neither followed nor
// changed (once a link to a shared folder made it drwx------, and a file -rwx------).
void TestLogRecovery::onlyARealFolderOfOursIsUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("used");
    QTest::newRow("missing: made") << "missing" << true;
    QTest::newRow("open to all: narrowed") << "open" << true;
    QTest::newRow("a link to a shared folder") << "link" << false;
    QTest::newRow("a plain file") << "file" << false;
}

void TestLogRecovery::onlyARealFolderOfOursIsUsed()
{
    QFETCH(QString, kind);
    QFETCH(bool, used);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/recovery"));
    const QString shared = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared) && QDir().mkpath(dir.filePath(QStringLiteral("data"))));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    if (kind == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(shared, folder));
    } else if (kind == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0644) == 0);
    }
    TLogRecovery recovery(folder);
    TMeasurementLog log;
    log.SetSnapshot(Reading(0, 100, 0.5e-6, 1));
    log.Take();
    const QString problem = RecoveryProblemText(recovery.Save(log), recovery.Folder());
    struct stat state {};
    QVERIFY(::lstat(QFile::encodeName(folder).constData(), &state) == 0);
    if (used) {
        QCOMPARE(problem, QString());
        QCOMPARE(state.st_mode & 07777, mode_t{0700});
        QVERIFY(QFileInfo::exists(recovery.FilePath()));
    } else {
        QVERIFY2(problem.contains(QStringLiteral("Sicherungskopie")), qPrintable(problem));
        QVERIFY(recovery.TakeLeftCopies().empty());
        struct stat sharedState {};
        QVERIFY(::stat(QFile::encodeName(shared).constData(), &sharedState) == 0);
        QCOMPARE(sharedState.st_mode & 07777, mode_t{01777});
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        if (kind == QLatin1String("file"))
            QCOMPARE(state.st_mode & 07777, mode_t{0644});
    }
}

// A run killed in the middle of writing its copy leaves ".log-….zerbanik-log.XXXXXX" with pupils'
// rows: the next start removes it once its run's lock is free, and so does "Verwerfen".
void TestLogRecovery::halfWrittenCopiesOfDeadRunsGo()
{
    QTemporaryDir dir;
    const auto plant = [&](const QString& name) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Zerbanik-Messprotokoll 1\nsaved-at 1\nrow 1 ");
    };
    plant(QStringLiteral(".log-7-7-1.zerbanik-log.a1B2c3")); // a dead run without a copy
    TSavedLog saved;
    saved.Rows = {Reading(1, 168, 0.5e-6, 3)};
    saved.NextNumber = 2;
    QVERIFY(WriteFileDurably(QFile::encodeName(dir.filePath(QStringLiteral("log-8-8-1.zerbanik-log"))).toStdString(),
                             SavedLogText(saved)));
    plant(QStringLiteral(".log-8-8-1.zerbanik-log.x9Y8z7")); // a dead run's later write, cut
    TLogRecovery running(dir.path());
    TMeasurementLog log;
    log.SetSnapshot(Reading(0, 100, 0.5e-6, 1));
    log.Take();
    QVERIFY(running.Save(log));
    const QString runningTemporary = QLatin1Char('.') + QFileInfo(running.FilePath()).fileName() + QStringLiteral(".q1W2e3");
    plant(runningTemporary); // as if the running one were writing now

    TLogRecovery next(dir.path());
    std::vector<TLogRecovery::TLeftCopy> left = next.TakeLeftCopies();
    QCOMPARE(left.size(), std::size_t{1});
    // Of the dead runs' temporaries none is left; the running one's stays.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".log-*")}, QDir::Files | QDir::Hidden),
             QStringList{runningTemporary});
    plant(QStringLiteral(".log-8-8-1.zerbanik-log.r4T5y6")); // whatever is left of the offered copy goes with it
    next.Discard(left[0]);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".log-*")}, QDir::Files | QDir::Hidden),
             QStringList{runningTemporary});
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("log-7-*"), QStringLiteral("log-8-*")}), QStringList());
}

// A copy whose time no calendar shows (changed by hand) is still offered, without a date.
void TestLogRecovery::aCopyWithAnImpossibleDateIsStillOffered()
{
    QTemporaryDir dir;
    TSavedLog saved;
    saved.Rows = {Reading(1, 168, 0.5e-6, 3), Reading(2, 84, 0.5e-6, 3)};
    saved.NextNumber = 3;
    saved.SavedAt = std::numeric_limits<std::int64_t>::max() / 2;
    QVERIFY(WriteFileDurably(QFile::encodeName(dir.filePath(QStringLiteral("log-9-9-1.zerbanik-log"))).toStdString(),
                             SavedLogText(saved)));
    const QString question = AnswerAtStart(dir.path(), QStringLiteral("Verwerfen"));
    QCOMPARE(question, QStringLiteral("Ein Protokoll mit 2 Messungen wurde nicht gespeichert."));
}

QTEST_MAIN(TestLogRecovery)
#include "tst_log_recovery.moc"
