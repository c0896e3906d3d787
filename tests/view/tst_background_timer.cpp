// SPDX-License-Identifier: GPL-3.0-or-later
// The single-shot timer that waits on a thread of its own and calls back in the object's thread.
#include "view/background_timer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

// Lets the waiting thread post its call while this thread handles no events.
void SleepWithoutEvents(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

class TestBackgroundTimer : public QObject {
    Q_OBJECT
private slots:
    void firesOnceAfterItsDelayInTheObjectsThread();
    void startWhileArmedKeepsTheFirstDeadline();
    void stopDropsACallAlreadyOnItsWay();
    void destroyedWhileACallIsOnItsWay();
};

void TestBackgroundTimer::firesOnceAfterItsDelayInTheObjectsThread()
{
    int calls = 0;
    QThread* calledIn = nullptr;
    BackgroundTimer timer([&] { ++calls; calledIn = QThread::currentThread(); }, nullptr);
    QElapsedTimer clock;
    clock.start();
    timer.Start(20);
    QVERIFY(timer.IsActive());
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 2000);
    QVERIFY(clock.elapsed() >= 20);
    QVERIFY(!timer.IsActive());
    QCOMPARE(calledIn, QThread::currentThread());
    QTest::qWait(60);
    QCOMPARE(calls, 1);
}

// Like a presentation that is already waiting: a second Start neither delays nor repeats it.
void TestBackgroundTimer::startWhileArmedKeepsTheFirstDeadline()
{
    int calls = 0;
    BackgroundTimer timer([&] { ++calls; }, nullptr);
    timer.Start(20);
    timer.Start(5000);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 2000); // long before the second deadline
    QTest::qWait(60);
    QCOMPARE(calls, 1);
}

// A flush done directly stops the timer; its call, posted just before, must not flush again, not
// even when the timer has been armed anew in between.
void TestBackgroundTimer::stopDropsACallAlreadyOnItsWay()
{
    int calls = 0;
    BackgroundTimer timer([&] { ++calls; }, nullptr);
    timer.Start(5);
    SleepWithoutEvents(60); // due and posted, not yet delivered
    timer.Stop();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);

    timer.Start(5);
    SleepWithoutEvents(60);
    timer.Stop();
    timer.Start(5000);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
    QVERIFY(timer.IsActive());
}

void TestBackgroundTimer::destroyedWhileACallIsOnItsWay()
{
    int calls = 0;
    auto timer = std::make_unique<BackgroundTimer>([&] { ++calls; }, nullptr);
    timer->Start(1);
    SleepWithoutEvents(40);
    timer.reset();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(TestBackgroundTimer)
#include "tst_background_timer.moc"
