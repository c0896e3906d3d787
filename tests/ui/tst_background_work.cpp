// SPDX-License-Identifier: GPL-3.0-or-later
// Long work on a thread of its own: its result comes back, and the program's end stops it.
#include "ui/reports_exports/background_work.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {

constexpr qint64 kDeadlineMs = 60'000; // a work that is never stopped ends here and the test fails

// Steps until it is told to stop or the deadline has passed; true only when it reached the end.
bool StepsUntilStopped(TWorkProgress& progress, int steps)
{
    QElapsedTimer clock;
    clock.start();
    for (int step = 0; clock.elapsed() < kDeadlineMs; ++step) {
        if (step == steps)
            return true;
        if (!progress.Step(step, steps))
            return false;
        QThread::msleep(1);
    }
    return false;
}

bool ProgressDialogVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible())
            return true;
    return false;
}

} // namespace

class TestBackgroundWork : public QObject {
    Q_OBJECT
private slots:
    // A quick work: its result, made on the other thread, and no dialog flashing up.
    void quickWorkGivesItsResult()
    {
        QWidget window;
        window.show();
        int result = 0;
        bool dialogSeen = false;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] { dialogSeen = dialogSeen || ProgressDialogVisible(); });
        watcher.start(10);
        QVERIFY(WorkInBackground(&window, QStringLiteral("Rechnet"), [&](TWorkProgress& progress) {
            result = 6 * 7;
            return progress.Step(1, 1);
        }));
        QCOMPARE(result, 42);
        QVERIFY(!dialogSeen);
    }

    // Regression: a question opened within the half second before the progress dialog comes (Ende,
    // Ctrl+O right after Ctrl+S) was covered by the dialog and blocked by it, while the dialog waited
    // for the question: both hung. The dialog waits until the question is answered.
    void questionOpenedMeanwhileStaysAnswerable()
    {
        QWidget window;
        window.show();
        bool onTop = false, dialogOverIt = true, answered = false;
        QTimer::singleShot(100, this, [&] {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Zerbanik"), QStringLiteral("Beenden?"),
                            QMessageBox::Ok | QMessageBox::Cancel, &window);
            QTimer::singleShot(1200, &box, [&] { // well after the dialog would have come
                onTop = QApplication::activeModalWidget() == &box;
                dialogOverIt = ProgressDialogVisible();
                box.accept();
            });
            box.exec();
            answered = true;
        });
        QVERIFY(WorkInBackground(&window, QStringLiteral("Speichert"), [&answered](TWorkProgress& progress) {
            QElapsedTimer clock;
            clock.start();
            while (!answered && clock.elapsed() < kDeadlineMs)
                QThread::msleep(5);
            return progress.Step(1, 1) && answered;
        }));
        QVERIFY(onTop);
        QVERIFY(!dialogOverIt);
    }

    // The program asked to end (a signal leaves every event loop): the work is stopped and waited for,
    // not left running past the end or blocking it until it is done.
    void endOfProgramStopsTheWork()
    {
        QWidget window;
        window.show();
        bool stopped = false;
        QTimer::singleShot(200, this, [] { QCoreApplication::exit(0); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!WorkInBackground(&window, QStringLiteral("Rechnet"), [&](TWorkProgress& progress) {
            const bool done = StepsUntilStopped(progress, 1'000'000);
            stopped = progress.Stopping();
            return done;
        }));
        QVERIFY(stopped);
        QVERIFY2(clock.elapsed() < kDeadlineMs, "the work ran until its deadline");

        // Regression: a write whose flush hangs (a disk or share that does not answer) held the end
        // until it returned. It is waited for at most kEndWaitMs, then left to end by itself with
        // what it owns. (The end above leaves every event loop at once from here on.)
        const auto release = std::make_shared<std::atomic<bool>>(false);
        const auto ranOn = std::make_shared<std::atomic<bool>>(false);
        clock.restart();
        QVERIFY(!WorkInBackground(&window, QStringLiteral("Speichert"), [release, ranOn](TWorkProgress&) {
            QElapsedTimer hung;
            hung.start();
            while (!release->load() && hung.elapsed() < kDeadlineMs) // deaf to Stop, as a hanging flush
                QThread::msleep(5);
            ranOn->store(true);
            return true;
        }));
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= qint64{kEndWaitMs} && waited < kDeadlineMs / 2, qPrintable(QString::number(waited)));
        release->store(true); // the work left behind ends, its state still its own
        QTRY_VERIFY_WITH_TIMEOUT(ranOn->load(), 30000);
    }
    // (After the end above no event loop runs in this process: keep it the last test.)
};

QTEST_MAIN(TestBackgroundWork)
#include "tst_background_work.moc"
