// SPDX-License-Identifier: GPL-3.0-or-later
// Running the experiment in the real window: spray, clear, voltage and lines while the motion loop
// runs. Actions inside the loop come from timers, which fire in the loop's event handling.
#include "assets/pictures.h"
#include "form_fixture.h"
#include "ui/main_window/panel.h"
#include "view/magnifier_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

QImage ShownLens(TForm1& form)
{
    return form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Queues a click as an event, so that several queued clicks are handled in one round.
void QueueClick(QPushButton* button)
{
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

} // namespace

class TestExperimentControls : public TFormTest {
    Q_OBJECT
public:
    TestExperimentControls() : TFormTest(false) {}

private:

private slots:
    void timeStepOfTheFirstPass_data();
    void timeStepOfTheFirstPass();
    void sprayWhileRunningAddsFive();
    void sprayRefusedAboveTwenty_data();
    void sprayRefusedAboveTwenty();
    void clearStopsTheLoopAndEmptiesTheLens();
    void clearThenSprayInOneRoundNests();
    void clearWhenIdle();
    void voltageChangeDuringTheLoop();
    void loopEndsOnItsOwnAndTheScreenIsCurrent();
    void linesOffPaintsThemOver();
    void endInEveryState_data();
    void endInEveryState();
};

void TestExperimentControls::timeStepOfTheFirstPass_data()
{
    QTest::addColumn<int>("sprays");
    QTest::addColumn<int>("speedPosition");
    QTest::addColumn<double>("dt");
    QTest::newRow("5 droplets at 2.0") << 1 << 20 << 1.2e-7;
    QTest::newRow("25 droplets at 6.0") << 5 << 60 << 1.56e-6;
}

void TestExperimentControls::timeStepOfTheFirstPass()
{
    QFETCH(int, sprays);
    QFETCH(int, speedPosition);
    QFETCH(double, dt);
    form().TrackBar2->setValue(speedPosition);
    for (int i = 1; i < sprays; ++i)
        SprayDroplets();
    LoopHalted = sprays > 1; // so that the click starts the loop
    SafetyStop safety;
    After(0, [] { StopRequested = true; }); // handled at the start of the first pass: one pass only
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QCOMPARE(DropletCount, 5 * sprays);
    // Every droplet started at rest, so one step left VY = AY * dt.
    for (int i = 1; i <= DropletCount; ++i)
        QVERIFY(qAbs(Droplets[i].VY / Droplets[i].AY / dt - 1) < 1e-12L);
}

void TestExperimentControls::sprayWhileRunningAddsFive()
{
    SafetyStop safety;
    int countInside = 0;
    int depthInside = 0;
    After(100, [&] { QTest::mouseClick(form().Button2, Qt::LeftButton); });
    After(200, [&] {
        countInside = DropletCount;
        depthInside = form().Lab().MotionDepth();
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QCOMPARE(countInside, 10);
    QCOMPARE(depthInside, 1); // no second loop
    QCOMPARE(form().Lab().MotionDepth(), 0);
}

void TestExperimentControls::sprayRefusedAboveTwenty_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("20 -> 25") << 20 << 25;
    QTest::newRow("21 -> 21") << 21 << 21;
}

void TestExperimentControls::sprayRefusedAboveTwenty()
{
    QFETCH(int, before);
    QFETCH(int, after);
    // Still, weightless droplets fill the table; the starting click sprays the last five.
    while (DropletCount < before - 5)
        AddDroplet(0, 0, 0, 0, 0, 0);
    LoopHalted = true;
    SafetyStop safety;
    int countInside = -1;
    bool popupInside = true;
    After(100, [&] {
        form().Panel2->show();
        QTest::mouseClick(form().Button2, Qt::LeftButton);
        countInside = DropletCount;
        popupInside = form().Panel2->isVisible();
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QCOMPARE(countInside, after);
    QVERIFY(!popupInside);
}

void TestExperimentControls::clearStopsTheLoopAndEmptiesTheLens()
{
    form().TrackBar1->setValue(500); // 0 V: everything sinks and is drawn
    SafetyStop safety;
    int depthAfterClear = -1;
    After(300, [&] {
        QVERIFY(DropletCount > 0);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QCOMPARE(DropletCount, 0); // mended fault: every droplet goes, not all but the first
        QVERIFY(StopRequested);
        QVERIFY(LoopHalted);
        depthAfterClear = form().Lab().MotionDepth();
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QCOMPARE(depthAfterClear, 1);
    QCOMPARE(form().Lab().MotionDepth(), 0);
    QCOMPARE(DropletCount, 0);
    QApplication::processEvents();
    QImage background(440, 440, QImage::Format_RGB32);
    {
        QImage saved = ViewBitmap;
        CopyBackground(ApparatusPicture());
        background = ViewBitmap;
        ViewBitmap = saved;
    }
    QCOMPARE(ViewBitmap, background);
    QCOMPARE(ShownLens(form()), background);

    // A spray after the clear gives five droplets and starts the loop again.
    int countInNewLoop = -1;
    After(100, [&] {
        countInNewLoop = DropletCount;
        StopRequested = true;
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QCOMPARE(countInNewLoop, 5);
}

void TestExperimentControls::clearThenSprayInOneRoundNests()
{
    SafetyStop safety;
    int nestedDepth = 0;
    bool stopInNested = true;
    After(100, [&] {
        QueueClick(form().Button1);
        QueueClick(form().Button2);
        After(100, [&] { // runs inside the nested loop
            nestedDepth = form().Lab().MotionDepth();
            stopInNested = StopRequested;
            QTest::mouseClick(form().Button1, Qt::LeftButton);
        });
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QCOMPARE(nestedDepth, 2);
    QVERIFY(!stopInNested); // the nested loop reset the stop request
    QCOMPARE(form().Lab().MotionDepth(), 0);
    QCOMPARE(DropletCount, 0);
}

void TestExperimentControls::clearWhenIdle()
{
    SprayDroplets(); // two sprays without a loop: 10 droplets at rest
    SprayDroplets();
    form().Panel2->show();
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QCOMPARE(DropletCount, 0);
    QVERIFY(!form().Panel2->isVisible());
    QVERIFY(LoopHalted);
    QTest::mouseClick(form().Button1, Qt::LeftButton); // nothing left: nothing breaks
    QCOMPARE(DropletCount, 0);
}

void TestExperimentControls::voltageChangeDuringTheLoop()
{
    form().TrackBar1->setValue(500); // 0 V
    SafetyStop safety;
    bool sankAtZero = false;
    bool roseAt500 = false;
    After(100, [&] {
        sankAtZero = Droplets[1].AY < 0 && Voltage == 0;
        QTest::keyClick(form().TrackBar1, Qt::Key_Home); // 500 V
        QCOMPARE(Voltage, 500.0L);
        After(50, [&] {
            // The smallest droplet with the most charges would balance at 3.6 V: 500 V lifts it.
            for (int i = 1; i <= DropletCount; ++i)
                if (Droplets[i].Charge / Droplets[i].Radius > 5e-13) // at least a few charges per µm
                    roseAt500 = Droplets[i].AY > 0 || roseAt500;
            QTest::mouseClick(form().Button1, Qt::LeftButton);
        });
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QVERIFY(sankAtZero);
    QVERIFY(roseAt500);
    QCOMPARE(form().Edit2->text(), QStringLiteral("500"));
}

void TestExperimentControls::loopEndsOnItsOwnAndTheScreenIsCurrent()
{
    form().TrackBar1->setValue(0); // 500 V
    form().TrackBar2->setValue(60);
    // Five small, highly charged droplets: at 500 V they leave through the top within seconds.
    for (int i = 0; i < 5; ++i)
        AddDroplet((i * 10 - 20) * 1e-6L, 20e-6L, 0, 0, 10 * 1.602176462e-19L, 0.3e-6L);
    LoopHalted = true;
    SafetyStop safety;
    After(0, [] { DropletCount = 5; }); // drop the five random ones the click sprays
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QCOMPARE(DropletCount, 0);
    QVERIFY(!StopRequested);
    QApplication::processEvents();
    QCOMPARE(ShownLens(form()), ViewBitmap);
}

void TestExperimentControls::linesOffPaintsThemOver()
{
    QTest::mouseClick(form().RadioButton2, Qt::LeftButton);
    QVERIFY(form().RadioButton2->isChecked());
    QCOMPARE(ViewBitmap.pixel(220, 220), qRgb(0, 0, 0));
    QCOMPARE(ShownLens(form()).pixel(220, 220), qRgb(0, 0, 0));
    DrawDroplet(200, 220, 2, 0); // a droplet on the middle line
    QTest::mouseClick(form().RadioButton1, Qt::LeftButton);
    QCOMPARE(ViewBitmap.pixel(220, 220), LensGrey);
    QCOMPARE(ViewBitmap.pixel(200, 220), LensGrey); // its pixels on the line go with the line
    QCOMPARE(ViewBitmap.pixel(200, 219), qRgb(165, 165, 165));
    QCOMPARE(ShownLens(form()).pixel(220, 220), LensGrey);
}

void TestExperimentControls::endInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("titleBar");
    for (const char* state : {"idle", "running", "nested", "info", "popup"})
        for (bool titleBar : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(state, titleBar ? "title bar" : "Ende")))
                << QString::fromLatin1(state) << titleBar;
}

// The end command and the title-bar close ask once for the end and stop every loop after its pass;
// the process-level tests show that the program then exits.
void TestExperimentControls::endInEveryState()
{
    QFETCH(QString, state);
    QFETCH(bool, titleBar);
    SafetyStop safety;
    int depthAtEnd = -1;
    auto end = [&] {
        depthAtEnd = form().Lab().MotionDepth();
        if (titleBar)
            form().close();
        else
            form().Ende->click(); // with the info panel open only the keyboard could reach it
    };
    if (state == "idle") {
        end();
    } else {
        After(100, [&] {
            if (state == "nested") {
                QueueClick(form().Button1);
                QueueClick(form().Button2);
                After(100, end);
            } else if (state == "info") {
                QTest::mouseClick(form().Button5, Qt::LeftButton);
                After(50, end);
            } else if (state == "popup") {
                QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(Droplets[1].Col, Droplets[1].Row));
                QVERIFY(form().Panel2->isVisible());
                After(50, end);
            } else {
                end();
            }
        });
        QTest::mouseClick(form().Button2, Qt::LeftButton);
    }
    QVERIFY(!safety.fired);
    QCOMPARE(depthAtEnd, state == "idle" ? 0 : state == "nested" ? 2 : 1);
    QCOMPARE(m_fixture.endRequests, 1);
    QCOMPARE(form().Lab().MotionDepth(), 0);
    QVERIFY(StopRequested);
    QVERIFY(form().isVisible()); // until control is back in the main event loop
}

QTEST_MAIN(TestExperimentControls)
#include "tst_experiment_controls.moc"
