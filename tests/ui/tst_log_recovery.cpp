// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of the measurement log: kept per run, offered after a run that did not end
// cleanly, restored into the window exactly.
#include "form_fixture.h"
#include "ui/log_recovery.h"
#include "ui/measurement_log_window.h"
#include "ui/measurement_table_model.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>

namespace {

TMeasurement Reading(int number, double voltage, double radius, std::uint64_t droplet, double drift = 0)
{
    return TMeasurement{number, voltage, radius, drift, droplet, false, false};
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

private slots:
    void initTestCase()
    {
        PrepareApplication();
        m_fixture.germanNumbers = true;
    }
    void cleanup() { m_fixture.Close(); }

    void twoRunsKeepTheirOwnCopies();
    void restoredExactlyInTheWindow();
    void aCopyThatCannotBeWrittenStaysInView();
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
        QCOMPARE(first->Save(log), QString());
    }
    TMeasurementLog other;
    other.SetSnapshot(Reading(0, 50, 0.6e-6, 1));
    other.Take();
    QCOMPARE(second.Save(other), QString());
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
    QCOMPARE(fourth.Save(other), QString());
    QVERIFY(QFileInfo::exists(fourth.FilePath()));
    other.MarkSaved();
    QCOMPARE(fourth.Save(other), QString());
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
    saved.Rows[6].RadiusFromFall = true;
    saved.NextNumber = 9;
    {
        TLogRecovery killed(dir.path());
        TMeasurementLog log;
        log.Restore(saved.Rows, saved.NextNumber);
        QCOMPARE(killed.Save(log), QString());
    }
    // The table as the killed run showed it.
    TMeasurementLog original;
    TMeasurementTableModel originalTable(original);
    original.Restore(saved.Rows, saved.NextNumber);

    m_fixture.Open();
    form().UseRecovery(std::make_unique<TLogRecovery>(dir.path()));
    QString question;
    After(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        question = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Wiederherstellen"))
                b->click();
    });
    form().OfferRecovery();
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

QTEST_MAIN(TestLogRecovery)
#include "tst_log_recovery.moc"
