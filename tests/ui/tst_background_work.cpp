// SPDX-License-Identifier: GPL-3.0-or-later
// Long work on a thread of its own: its result comes back, and the program's end stops it.
#include "ui/reports_exports/background_work.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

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
    }
    // (After the end above no event loop runs in this process: keep it the last test.)
};

QTEST_MAIN(TestBackgroundWork)
#include "tst_background_work.moc"
