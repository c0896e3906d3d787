// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring tools: the stopwatch of simulated time and its keys, the teacher's radius switch,
// the mark on the selected droplet, pause, the fall method in the log, and the popup that belongs
// to its droplet.
#include "form_fixture.h"
#include "model/motion_loop.h"
#include "model/droplet_dynamics.h"
#include "model/extra_physics.h"
#include "model/physical_constants.h"
#include "model/simulated_clock.h"
#include "ui/log/measurement_log_window.h"
#include "ui/main_window/panel.h"
#include "ui/shared/shown_numbers.h"
#include "ui/tools/tools_window.h"
#include "ui/main_window/xray_indicator.h"

#include <QAccessible>
#include <QComboBox>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestToolsWindow : public TFormTest {
    Q_OBJECT
public:
    TestToolsWindow() : TFormTest(true) {}

private:
    TToolsWindow& tools() { return *form().Tools(); }
    void clickView(int x, int y) { QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(x, y)); }
    void openTools()
    {
        QTest::mouseClick(form().Button10, Qt::LeftButton);
        QVERIFY(form().Tools());
        QVERIFY2(QTest::qWaitForWindowExposed(form().Tools()), qPrintable(DesktopState()));
    }

private slots:
    void opensOnceBesideTheLens();
    void helpReadWithTheStopwatchInView();
    void stopwatchRunsWithTheDroplets();
    void paceReadAfreshWhenChosen();
    void keysInBothWindows();
    void pacesNamedByWhatTheyDo();
    void radiusSwitchOff();
    void markFollowsItsDropletOnTheScreenOnly();
    void pauseAndResume();
    void popupHidesWhenItsDropletLeaves_data();
    void popupHidesWhenItsDropletLeaves();
    void fallMeasurementInTheLog();
    void fallTimedTooFastNamesAPace_data();
    void fallTimedTooFastNamesAPace();
    void badFallInputIsRefused_data();
    void badFallInputIsRefused();
    void accessibleNames();
    void labSwitches();
    void sameDropletTwoCharges();
    void fineVoltageAndPolarity();
    void chargeSignedAsInNature();
    void sprayFloatsWithThePlatesReversed();
    void shortExposure();
    void rowSaysWhatTheExposureDid();
    void fallRowRecomputedFromItsTexts();
    void noDriftUnderBrownianMotion();
    void watchedDriftCorrectsTheCharge();
    void keysStayWithTheVoltage();
};

void TestToolsWindow::opensOnceBesideTheLens()
{
    QCOMPARE(form().Button10->text(), QStringLiteral("Werkzeuge"));
    openTools();
    QCOMPARE(tools().windowTitle(), QStringLiteral("Messwerkzeuge"));
    QCOMPARE(tools().windowType(), Qt::Tool);
    QCOMPARE(tools().parentWidget(), static_cast<QWidget*>(&form()));
    TToolsWindow* first = form().Tools();
    openTools();
    QCOMPARE(form().Tools(), first); // one instance, raised again
    const QRect lens(form().PaintBox1->mapToGlobal(QPoint(0, 0)), form().PaintBox1->size());
    QVERIFY(!tools().frameGeometry().intersects(lens));
    // Every text fits its place at the program's font sizes.
    for (QAbstractButton* b : tools().findChildren<QAbstractButton*>())
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
    // In the room below the layout every part is in view, without scrolling.
    const auto* scroll = tools().findChild<QScrollArea*>();
    QVERIFY(scroll);
    QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
}

void TestToolsWindow::stopwatchRunsWithTheDroplets()
{
    openTools();
    QCOMPARE(tools().StopwatchDisplay->text(), QStringLiteral("0,00 s"));
    tools().StartStopButton->click();
    QVERIFY(form().Stopwatch().Running());
    // No loop runs: the stopwatch stands.
    QTest::qWait(200);
    QCOMPARE(form().Stopwatch().Elapsed(), 0.0L);
    QCOMPARE(tools().StopwatchDisplay->text(), QStringLiteral("0,00 s"));

    const SafetyStop safety;
    long double clockAtStop = 0;
    After(300, [&] {
        tools().StartStopButton->click();
        clockAtStop = form().Lab().Clock().Seconds();
        After(200, [] { StopRequested = true; DropletCount = 0; });
    });
    const long double clockAtStart = form().Lab().Clock().Seconds();
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QVERIFY(!form().Stopwatch().Running());
    // The stopwatch shows the clock's difference between start and stop, not the later passes.
    QCOMPARE(form().Stopwatch().Elapsed(), clockAtStop - clockAtStart);
    QVERIFY(form().Lab().Clock().Seconds() > clockAtStop);
    QTRY_COMPARE(tools().StopwatchDisplay->text(), TToolsWindow::TimeText(clockAtStop - clockAtStart));
    QVERIFY(tools().PaceLabel->text().contains(QStringLiteral("Versuch")));
}

// The paces say what they do, fastest first, the one for a class marked, the original last; run at
// the original pace slower than a lesson allows (the speed slider at its lowest), its item's tip says
// how slow it is here and the pace line says what to choose instead.
void TestToolsWindow::pacesNamedByWhatTheyDo()
{
    openTools();
    QComboBox& pace = *tools().PaceBox;
    QStringList names;
    QList<int> paces;
    for (int i = 0; i < pace.count(); ++i) {
        names << pace.itemText(i);
        paces << pace.itemData(i).toInt();
    }
    QCOMPARE(paces, (QList<int>{1, 2, 5, 10, 20, 50, 0}));
    QCOMPARE(names.first(), QStringLiteral("Echtzeit (1\u00a0s = 1\u00a0s)"));
    QCOMPARE(names[2], QStringLiteral("5-mal langsamer (für die Klasse)"));
    QCOMPARE(names[5], QStringLiteral("50-mal langsamer (Fallmethode)"));
    QCOMPARE(names.last(), QStringLiteral("so schnell der Rechner kann"));
    QCOMPARE(pace.currentData().toInt(), 0); // the original loop stays the default

    form().TrackBar2->setValue(1); // 0,1-fach: thousands of times slower than real time
    const SafetyStop safety(120000);
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (tools().PaceLabel->text().contains(QStringLiteral("zu langsam")) &&
            !pace.itemData(pace.count() - 1, Qt::ToolTipRole).toString().isEmpty()) {
            StopRequested = true;
            DropletCount = 0;
        }
    });
    poll.start(100);
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    poll.stop();
    QVERIFY2(!safety.fired, qPrintable(tools().PaceLabel->text()));
    QVERIFY(pace.itemData(pace.count() - 1, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Jetzt auf diesem Rechner")));
    QCOMPARE(pace.itemText(pace.count() - 1), QStringLiteral("so schnell der Rechner kann")); // fits its box
    QVERIFY(tools().PaceLabel->text().contains(QStringLiteral("„5-mal langsamer“")));
}

// A pace chosen while droplets move is read afresh: its first line is not mixed with the seconds of
// the pace before (5 times slower, then real time, read 2.8 s so). A busy machine may refresh late:
// then the line may already read the new pace, never the old one.
void TestToolsWindow::paceReadAfreshWhenChosen()
{
    openTools();
    QComboBox& pace = *tools().PaceBox;
    const auto choose = [&pace](int k) {
        pace.setCurrentIndex(pace.findData(k));
        emit pace.activated(pace.currentIndex());
    };
    choose(5);
    const SafetyStop safety(120000);
    QElapsedTimer running;
    QString slow, first;
    connect(&tools(), &TToolsWindow::Tick, this, [&] {
        if (!running.isValid() || StopRequested)
            return;
        const QString line = tools().PaceLabel->text();
        if (slow.isEmpty()) {
            if (running.elapsed() >= 2000 && line.contains(QStringLiteral("≈"))) {
                slow = line;
                choose(1);
            }
            return;
        }
        first = line;
        StopRequested = true;
        DropletCount = 0;
    });
    running.start();
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    const auto seconds = [](const QString& line) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Zeitlupe: 1\u00a0s im Versuch ≈\u00a0(\\d+)")).match(line);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    QVERIFY2(seconds(slow) >= 4, qPrintable(slow));
    QVERIFY2(first.contains(QStringLiteral("wird gemessen")) || (seconds(first) >= 0 && seconds(first) < 2) ||
                 first.contains(QStringLiteral("Zeitraffer")),
             qPrintable(first));
    choose(0);
}

void TestToolsWindow::keysInBothWindows()
{
    openTools();
    // The keys work in whichever of the two windows is active.
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    form().TrackBar1->setFocus();
    QTest::keyClick(form().TrackBar1, Qt::Key_S);
    QVERIFY(form().Stopwatch().Running());
    QCOMPARE(form().Edit2->text(), QStringLiteral("95")); // no voltage key
    form().Lab().Clock().Advance(1.25L);
    tools().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tools()));
    QTest::keyClick(tools().ResetButton, Qt::Key_S);
    QVERIFY(!form().Stopwatch().Running());
    QCOMPARE(tools().StopwatchDisplay->text(), QStringLiteral("1,25 s"));
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(form().TrackBar1, Qt::Key_R);
    QCOMPARE(tools().StopwatchDisplay->text(), QStringLiteral("0,00 s"));
    QVERIFY(tools().StartStopButton->text().contains(QStringLiteral("(S)")));
    QVERIFY(tools().ResetButton->text().contains(QStringLiteral("(R)")));
}

void TestToolsWindow::radiusSwitchOff()
{
    AddDropletAt(139, 200, 0.73e-6L, 2);
    clickView(139, 200);
    const QPoint placeWithRadius = form().Panel2->pos();
    QCOMPARE(form().Edit1->text(), QStringLiteral("0,73 µm"));
    openTools();
    QVERIFY(tools().ShowRadiusBox->isChecked()); // on by default
    tools().ShowRadiusBox->click();
    QTest::mouseClick(form().Button4, Qt::LeftButton);
    clickView(139, 200);
    QVERIFY(form().Panel2->isVisible());
    QCOMPARE(form().Edit1->text(), QStringLiteral("r = ?"));
    QCOMPARE(form().Panel2->pos(), placeWithRadius);
    // The log gets no radius from the click.
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    QVERIFY(!log.AddButton->isEnabled());
    QVERIFY2(log.AddButton->toolTip().contains(QStringLiteral("Kein Radius")), qPrintable(log.AddButton->toolTip()));
    QVERIFY(log.SnapshotLabel->text().contains(QStringLiteral("r = ?")));
}

void TestToolsWindow::markFollowsItsDropletOnTheScreenOnly()
{
    AddDropletAt(200, 200, 0.5e-6L, 1);
    AddDropletAt(300, 250, 0.5e-6L, 1);
    openTools();
    clickView(200, 200);
    const QImage before = ViewBitmap.copy();
    QTRY_VERIFY(form().PaintBox1->Mark().has_value());
    QCOMPARE(*form().PaintBox1->Mark(), QPoint(200, 200));
    QTRY_VERIFY(CountColour(form().PaintBox1->grab().toImage(), TPaintBox::kMarkColour) > 10);
    QCOMPARE(ViewBitmap, before); // drawn on the screen, never into the view picture
    // It follows its droplet.
    Droplets[1].Row = 230;
    QTRY_COMPARE(*form().PaintBox1->Mark(), QPoint(200, 230));
    // It goes with its droplet: the other one moves up a slot, but is not marked.
    RemoveDroplet(1);
    QTRY_VERIFY(!form().PaintBox1->Mark().has_value());
    QTRY_COMPARE(CountColour(form().PaintBox1->grab().toImage(), TPaintBox::kMarkColour), 0);
    // And only while the tools are open.
    clickView(300, 250);
    QTRY_VERIFY(form().PaintBox1->Mark().has_value());
    tools().close();
    QTRY_VERIFY(!form().PaintBox1->Mark().has_value());
}

void TestToolsWindow::pauseAndResume()
{
    openTools();
    const SafetyStop safety;
    int droplets = 0;
    int rowsAtPause = 0;
    QString captionWhilePaused;
    After(300, [&] {
        QCOMPARE(tools().PauseButton->text(), QStringLiteral("Pause"));
        tools().PauseButton->click(); // the loop ends after its pass
        After(150, [&] {
            QCOMPARE(form().Lab().MotionDepth(), 0);
            droplets = DropletCount;
            rowsAtPause = Droplets[1].Row;
            const long double clock = form().Lab().Clock().Seconds();
            QTest::qWait(100);
            QCOMPARE(form().Lab().Clock().Seconds(), clock); // the droplets and the clock stand
            QCOMPARE(Droplets[1].Row, rowsAtPause);
            captionWhilePaused = tools().PauseButton->text();
            After(200, [] { StopRequested = true; DropletCount = 0; });
            tools().PauseButton->click(); // "Weiter": runs until the stop above
        });
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QTRY_VERIFY(captionWhilePaused.size() > 0);
    QTRY_COMPARE(DropletCount, 0);
    QVERIFY(!safety.fired);
    QCOMPARE(droplets, 5); // all stayed in the table
    QCOMPARE(captionWhilePaused, QStringLiteral("Weiter"));
}

void TestToolsWindow::popupHidesWhenItsDropletLeaves_data()
{
    QTest::addColumn<bool>("another");
    QTest::newRow("another droplet floats on") << true;
    QTest::newRow("the last droplet leaves") << false;
}

// Regression: a droplet left the lens and its popup ("0,89 µm") stayed beside another droplet.
void TestToolsWindow::popupHidesWhenItsDropletLeaves()
{
    QFETCH(bool, another);
    // A 1.09 µm droplet 40 µm below the centre sinks out at 0 V within a hundredth of a second.
    form().TrackBar1->setValue(500);
    if (another)
        AddDropletAt(220, 150, 0.5e-6L, 1);
    AddDropletAt(220, 420, 1.09e-6L, 1);
    clickView(220, 420);
    QVERIFY(form().Panel2->isVisible());
    const SafetyStop safety;
    bool hiddenWhileRunning = false;
    After(400, [&] {
        hiddenWhileRunning = !form().Panel2->isVisible();
        StopRequested = true;
        DropletCount = 0;
    });
    LoopHalted = true; // so the spray starts the loop with the droplets present
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    if (another)
        QVERIFY(hiddenWhileRunning);
    QVERIFY(!form().Panel2->isVisible());
}

void TestToolsWindow::fallMeasurementInTheLog()
{
    openTools();
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    // Timed: two gaps (20 µm) in 1,5 s give v = 13,3 µm/s and r = √(9·η·v/(2·ρ·g)).
    form().Stopwatch().Start();
    form().Lab().Clock().Advance(1.5L);
    form().Stopwatch().Stop();
    AddDropletAt(200, 200, 0.5e-6L, 1);
    form().TrackBar1->setValue(500 - 168);
    clickView(200, 200);
    QVERIFY(log.TakeFallMeasurement(2));
    QCOMPARE(log.Table->model()->rowCount(), 1);
    const double expected = std::sqrt(9 * 1.8e-5 * (20e-6 / 1.5) / (2 * 875.3 * 9.81));
    QVERIFY(qAbs(log.Measurements()[0].Radius / expected - 1) < 1e-9);
    QVERIFY(log.Measurements()[0].Kind == TReadingKind::Fall);
    QCOMPARE(log.Table->model()->index(0, 7).data().toString(), QStringLiteral("Fall: 1,50 s, 2 Abst."));
    QCOMPARE(log.Measurements()[0].Voltage, 168.0);
    // In a lesson's order: click, take the reading, then time the fall of the same droplet. The
    // fall row was once refused ("steht schon im Protokoll"); now it stands, and counts once.
    AddDropletAt(300, 300, 0.5e-6L, 2);
    form().TrackBar1->setValue(500 - 84);
    clickView(300, 300);
    log.AddSnapshot();
    QVERIFY(log.TakeFallMeasurement(2));
    QCOMPARE(log.Table->model()->rowCount(), 3);
    QCOMPARE(log.Table->model()->index(2, 6).data().toString(), QStringLiteral("zählt einmal, wie Nr. 2"));
    QVERIFY(!log.TakeFallMeasurement(2)); // one fall row for one timing
    // The text in the window names the same constants.
    const QString help = tools().FallMethodHelp->text();
    for (const char* part : {"1,8·10⁻⁵ Pa·s", "875,3 kg/m³", "9,81 m/s²", "10 µm"})
        QVERIFY2(help.contains(QString::fromUtf8(part)), part);
}

// Two gaps in 1,5 s of the experiment: timed in 7,5 real seconds (1:5) the hand's 0,2 s give q to
// ± 4 %, close enough; timed in real time, ± 20 %, and the line after the row names the pace and
// the distance that would give it within 2 %, as the row's tip does.
void TestToolsWindow::fallTimedTooFastNamesAPace_data()
{
    QTest::addColumn<double>("realSeconds");
    QTest::addColumn<QString>("advice"); // empty: none
    QTest::newRow("at 1:5: close enough") << 7.5 << QString();
    QTest::newRow("in real time: too fast")
        << 1.5
        << QStringLiteral("Zu schnell gemessen für die Fallmethode (q nur auf ± 20 %): Über 6 Linienabstände bei "
                          "„5-mal langsamer“ wären es ± 1,3 %.");
}

void TestToolsWindow::fallTimedTooFastNamesAPace()
{
    QFETCH(double, realSeconds);
    QFETCH(QString, advice);
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    form().Stopwatch().Start(100.0);
    form().Lab().Clock().Advance(1.5L);
    form().Stopwatch().Stop(100.0 + realSeconds);
    AddDropletAt(200, 200, 0.5e-6L, 1);
    form().TrackBar1->setValue(500 - 168);
    clickView(200, 200);
    QVERIFY(log.TakeFallMeasurement(2));
    const QString status = log.StatusLabel->text(), tip = log.Table->model()->index(0, 3).data(Qt::ToolTipRole).toString();
    QVERIFY2(status.startsWith(QStringLiteral("Messung Nr. 1 übernommen")), qPrintable(status));
    if (advice.isEmpty()) {
        QVERIFY2(!status.contains(QStringLiteral("Fallmethode")) && !tip.contains(QStringLiteral("Fallmethode")),
                 qPrintable(status + u'|' + tip));
    } else {
        QVERIFY2(status.endsWith(advice), qPrintable(status));
        QVERIFY2(tip.endsWith(advice), qPrintable(tip));
    }
}

void TestToolsWindow::badFallInputIsRefused_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no droplet selected") << "noDroplet" << "Kein Tröpfchen";
    QTest::newRow("zero gaps") << "zeroGaps" << "Linienabstände";
    QTest::newRow("stopwatch running") << "running" << "läuft noch";
    QTest::newRow("stopwatch at zero") << "zero" << "0 s";
    QTest::newRow("clicked at 0 V") << "zeroVolts" << "0 V";
}

void TestToolsWindow::badFallInputIsRefused()
{
    QFETCH(QString, case_);
    QFETCH(QString, reason);
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    if (case_ != QStringLiteral("zero")) {
        form().Stopwatch().Start();
        form().Lab().Clock().Advance(1.0L);
        if (case_ != QStringLiteral("running"))
            form().Stopwatch().Stop();
    }
    AddDropletAt(200, 200, 0.5e-6L, 1);
    form().TrackBar1->setValue(case_ == QStringLiteral("zeroVolts") ? 500 : 500 - 168);
    if (case_ != QStringLiteral("noDroplet"))
        clickView(200, 200);
    QVERIFY(!log.TakeFallMeasurement(case_ == QStringLiteral("zeroGaps") ? 0 : 1));
    QCOMPARE(log.Table->model()->rowCount(), 0);
    QVERIFY2(log.FallButton->toolTip().contains(reason), qPrintable(log.FallButton->toolTip()));
    QVERIFY(log.StatusLabel->text().contains(reason));
    form().Stopwatch().Stop();
    form().Stopwatch().Reset();
}

void TestToolsWindow::accessibleNames()
{
    openTools();
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    QCOMPARE(name(tools().StopwatchDisplay), QStringLiteral("Stoppuhr"));
    QCOMPARE(QAccessible::queryAccessibleInterface(tools().StopwatchDisplay)->text(QAccessible::Description),
             QStringLiteral("0,00 s"));
    QCOMPARE(name(tools().StartStopButton), tools().StartStopButton->text());
    QCOMPARE(name(tools().ResetButton), tools().ResetButton->text());
    QCOMPARE(name(tools().PauseButton), QStringLiteral("Pause"));
    QCOMPARE(name(tools().ShowRadiusBox), QStringLiteral("Radius beim Anklicken anzeigen"));
    QCOMPARE(name(form().Button10), QStringLiteral("Werkzeuge"));
}

void TestToolsWindow::labSwitches()
{
    openTools();
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    QCOMPARE(name(tools().IonisingSourceBox), QStringLiteral("Röntgenquelle"));
    QCOMPARE(name(tools().BrownianMotionBox), QStringLiteral("brownsche Bewegung"));
    QVERIFY(!tools().IonisingSourceBox->isChecked()); // off by default: the described program
    QVERIFY(!tools().BrownianMotionBox->isChecked());
    QVERIFY(!form().Lab().IonisingSource() && !form().Lab().BrownianMotion());
    tools().IonisingSourceBox->click();
    tools().BrownianMotionBox->click();
    QVERIFY(form().Lab().IonisingSource() && form().Lab().BrownianMotion());
    tools().IonisingSourceBox->click();
    tools().BrownianMotionBox->click();
    QVERIFY(!form().Lab().IonisingSource() && !form().Lab().BrownianMotion());
}

// One droplet, its charge changed by the source between two readings: the log pairs the rows.
void TestToolsWindow::sameDropletTwoCharges()
{
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    log.resize(1014, 300); // wide: the charts beside the table
    AddDropletAt(200, 200, 0.5e-6L, 3);
    form().TrackBar1->setValue(500 - 56); // 3 e floats at 56 V
    clickView(200, 200);
    log.AddSnapshot();
    Droplets[1].Charge = static_cast<double>(4 * kElementaryCharge); // one more e
    form().TrackBar1->setValue(500 - 42);                            // floats again at 42 V
    clickView(200, 200);
    log.AddSnapshot();
    QCOMPARE(log.Table->model()->rowCount(), 2);
    QCOMPARE(log.Table->model()->index(0, 8).data().toString(), QString());
    // The charge set by hand stands for one the X-rays changed: the row says so.
    QCOMPARE(log.Table->model()->index(1, 8).data().toString(),
             QStringLiteral("Nr. 1: U₁/U₂ = 1,33 = q₂/q₁, n₂/n₁ = 4/3 – Ladung nach Röntgen geändert"));
    const QByteArray dirName = qgetenv("ZERBANIK_SCREENSHOT_DIR");
    QCoreApplication::processEvents(); // the layout settles, as before the window is next painted
    if (!dirName.isEmpty())
        QVERIFY(log.grab().save(QString::fromLocal8Bit(dirName) + QStringLiteral("/log-same-droplet.png")));
    QTest::mouseClick(log.HideChargesBox, Qt::LeftButton); // the pupils work out n themselves
    QCOMPARE(log.Table->model()->index(1, 8).data().toString(),
             QStringLiteral("Nr. 1: U₁/U₂ = 1,33 = q₂/q₁ – Ladung nach Röntgen geändert"));
}

// Tenths from Shift+↑/↓ anywhere and from the tools window, carried into the whole volts; the
// polarity swaps the plates' colours; the display, the screen reader and the tools agree.
void TestToolsWindow::fineVoltageAndPolarity()
{
    const QImage plain = form().Image1->pixmap().toImage();
    openTools();
    QCOMPARE(tools().FineVoltageBox->value(), 0.0); // untouched: the slider's whole volts
    QVERIFY(!tools().ReversePolarityBox->isChecked());
    form().TrackBar1->setValue(500 - 95);
    QCOMPARE(form().Edit2->text(), QStringLiteral("95"));
    // The keys where they land, the window just opened: in the tools window.
    const auto fineKey = [](Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, key, Qt::ShiftModifier);
    };
    for (int i = 0; i < 3; ++i)
        fineKey(Qt::Key_Up);
    QCOMPARE(form().Edit2->text(), QStringLiteral("95,3"));
    QVERIFY(qAbs(Voltage - 95.3L) < 1e-12L);
    QCOMPARE(tools().FineVoltageBox->value(), 0.3);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(form().TrackBar1);
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("95,3 V"));
    for (int i = 0; i < 4; ++i) // 95,3 → 94,9: the whole volts follow
        fineKey(Qt::Key_Down);
    QCOMPARE(form().TrackBar1->value(), 500 - 94);
    QCOMPARE(form().Edit2->text(), QStringLiteral("94,9"));
    tools().FineVoltageBox->setValue(0.0);
    QCOMPARE(form().Edit2->text(), QStringLiteral("94"));
    QCOMPARE(Voltage, 94.0L);
    // The top is 500,0 V: tenths set there are not kept, and "Fein" says so.
    tools().FineVoltageBox->setValue(0.3);
    form().TrackBar1->setValue(0);
    QCOMPARE(Voltage, 500.0L);
    QCOMPARE(tools().FineVoltageBox->value(), 0.0);
    tools().FineVoltageBox->setValue(0.2);
    QCOMPARE(tools().FineVoltageBox->value(), 0.0);
    form().TrackBar1->setValue(500 - 94);
    QCOMPARE(Voltage, 94.0L);

    tools().ReversePolarityBox->click();
    QCOMPARE(Voltage, -94.0L);
    QCOMPARE(form().Edit2->text(), QStringLiteral("94")); // the size; the plates show the sign
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("-94 V"));
    const QImage reversed = form().Image1->pixmap().toImage();
    const QRgb red = qRgb(0xfe, 0x49, 0x49), blue = qRgb(0x49, 0x49, 0xfe);
    QCOMPARE(plain.pixel(100, 30), red); // upper plate, positive
    QCOMPARE(plain.pixel(100, 609), blue);
    QCOMPARE(reversed.pixel(100, 30), blue);
    QCOMPARE(reversed.pixel(100, 609), red);
    QVERIFY(reversed.pixel(592, 290) != plain.pixel(592, 290)); // the upper terminal's plus is gone
    tools().ReversePolarityBox->click();
    QCOMPARE(form().Image1->pixmap().toImage(), plain);
}

// In the room beside the experiment on a 1366 × 768 screen the key list and the fall method's help
// lie below the fold; scrolled to them, the stopwatch stays in view (it was scrolled away with them).
void TestToolsWindow::helpReadWithTheStopwatchInView()
{
    openTools();
    auto* scroll = tools().findChild<QScrollArea*>();
    QVERIFY(scroll);
    QScrollBar& bar = *scroll->verticalScrollBar();
    const std::initializer_list<QWidget*> parts{tools().KeyHint, tools().FallMethodHelp, tools().StopwatchDisplay,
                                                tools().StartStopButton, tools().PaceBox};
    // Tall and short, scrolled to the end as a pupil scrolls; asked again until the window has
    // settled (it is placed once more when the window manager has framed it).
    const auto allInView = [&] {
        tools().SetWide(false);
        tools().resize(343, 358);
        bar.setValue(bar.maximum());
        return bar.maximum() > 0 && std::ranges::none_of(parts, [](QWidget* part) { return part->visibleRegion().isEmpty(); });
    };
    QTRY_VERIFY(allInView());
}

// The charge has its physical sign: the upper plate positive holds a negative droplet up. A droplet
// the X-rays made positive floats with the plates reversed; its row has a positive charge and pairs
// with its negative reading: q₂/q₁ = U₁/U₂ = −1/2.
void TestToolsWindow::chargeSignedAsInNature()
{
    openTools();
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    log.resize(1014, 300);
    AddDropletAt(200, 200, 0.5e-6L, 2); // 2 e float at 84,19 V
    form().TrackBar1->setValue(500 - 84);
    tools().FineVoltageBox->setValue(0.2);
    clickView(200, 200);
    log.AddSnapshot();
    const QAbstractItemModel& table = *log.Table->model();
    QCOMPARE(table.index(0, 1).data().toString(), QStringLiteral("84,2"));
    QCOMPARE(table.index(0, 4).data().toString(), QStringLiteral("-2,00"));
    QVERIFY(table.index(0, 3).data().toString().startsWith(QLatin1Char('-')));
    Droplets[1].Charge = static_cast<double>(-kElementaryCharge);
    form().TrackBar1->setValue(500 - 168);
    tools().FineVoltageBox->setValue(0.4); // 168,37 V
    tools().ReversePolarityBox->click();
    // It floats: the electric force holds the weight within a part in a thousand.
    TDroplet probe = Droplets[1];
    StepDroplet(probe, Voltage, 1e-3L);
    QVERIFY2(std::fabs(static_cast<double>(probe.AY)) < 1e-3 * 9.81, qPrintable(QString::number(double(probe.AY))));
    clickView(200, 200);
    log.AddSnapshot();
    QCOMPARE(table.index(1, 1).data().toString(), QStringLiteral("-168,4"));
    QCOMPARE(table.index(1, 4).data().toString(), QStringLiteral("1,00"));
    QCOMPARE(table.index(1, 8).data().toString(),
             QStringLiteral("Nr. 1: U₁/U₂ = -0,50 = q₂/q₁, n₂/n₁ = -1/2 – Ladung nach Röntgen geändert"));
    QVERIFY(log.Measurements()[1].VoltageStep < 1);
}

// "Umpolen, sprühen, schweben lassen": with the plates reversed the spray gives droplets the
// field lifts, so each of them can float.
void TestToolsWindow::sprayFloatsWithThePlatesReversed()
{
    openTools();
    tools().ReversePolarityBox->click();
    form().TrackBar1->setValue(500 - 100);
    QCOMPARE(Voltage, -100.0L);
    const SafetyStop safety;
    After(0, [] { StopRequested = true; }); // one pass
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QCOMPARE(DropletCount, 5);
    for (int i = 1; i <= DropletCount; ++i) {
        TDroplet atRest = Droplets[i], held = Droplets[i];
        atRest.VY = held.VY = 0;
        StepDroplet(atRest, 0, 1e-3L);
        StepDroplet(held, Voltage, 1e-3L);
        QVERIFY2(held.AY > atRest.AY, qPrintable(QString::number(i))); // the field pulls it up
    }
}

void TestToolsWindow::shortExposure()
{
    openTools();
    QCOMPARE(QAccessible::queryAccessibleInterface(tools().ExposureButton)->text(QAccessible::Name),
             QStringLiteral("Kurz bestrahlen"));
    QVERIFY(!form().Lab().IonisingSource());
    QVERIFY(form().XrayIndicator->isHidden()); // the apparatus as it always looked

    // The source shows on the apparatus while it is on.
    tools().IonisingSourceBox->click();
    QVERIFY(form().XrayIndicator->isVisible());
    QCOMPARE(form().XrayIndicator->text(), QStringLiteral("☢ Röntgenquelle an"));
    tools().IonisingSourceBox->click();
    QVERIFY(form().XrayIndicator->isHidden());

    // A short exposure while droplets fly: shown with the time it lasts, then what it changed.
    const SafetyStop safety(60000);
    bool shownDuring = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (form().XrayIndicator->isHidden() && tools().ExposureResult->isVisible()) {
            StopRequested = true;
            DropletCount = 0;
        }
    });
    After(200, [&] {
        tools().ExposureButton->click();
        QCOMPARE(form().Lab().ExposureLeft(), kExposureSeconds);
        QVERIFY(!form().Lab().IonisingSource()); // the source itself stays off
        shownDuring = form().XrayIndicator->isVisible() &&
            form().XrayIndicator->text() == QStringLiteral("☢ Bestrahlung: 0,50 s");
        form().Lab().StartExposure(0.001L); // a thousandth of a second of the experiment, to be quick
        poll.start();
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QVERIFY(shownDuring);
    QVERIFY(form().XrayIndicator->isHidden());
    // No droplet clicked: how many of the five changed (in a thousandth of a second, most likely none).
    QVERIFY2(QRegularExpression(QStringLiteral("^Bestrahlung vorbei: [0-5] von 5 Tröpfchen in der Lupe mit neuer Ladung\\.$"))
                 .match(tools().ExposureResult->text())
                 .hasMatch(),
             qPrintable(tools().ExposureResult->text()));
}

// The droplet's second row after a real exposure in the running loop says whether the X-rays
// changed its charge, as the droplet's own charge tells; the file keeps that verdict, never the charge.
void TestToolsWindow::rowSaysWhatTheExposureDid()
{
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    AddDropletAt(200, 200, 0.5e-6L, 3);
    form().TrackBar1->setValue(500 - 56); // 3 e floats at 56 V
    clickView(200, 200);
    log.AddSnapshot();
    const double before = Droplets[1].Charge;
    openTools();
    const SafetyStop safety(60000);
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (form().XrayIndicator->isHidden())
            StopRequested = true; // the exposure is over: the droplets stay where they are
    });
    After(200, [&] {
        tools().ExposureButton->click();
        form().Lab().StartExposure(0.2L); // a fifth of a second: about one droplet in four changes
        poll.start();
    });
    LoopHalted = true; // the droplet was put in by hand, with no loop: the spray starts one
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QVERIFY(!safety.fired);
    QVERIFY(form().Lab().IrradiatedPasses() > 0);
    const int slot = SlotOfDroplet(log.Log().Rows().at(0).Droplet);
    QVERIFY2(slot > 0, "the droplet stayed in the lens");
    const bool changed = Droplets[slot].Charge != before;
    // A new charge: the droplets were stopped, so that this one stays in view, and the pupil is told.
    const QString result = tools().ExposureResult->text();
    QCOMPARE(result.contains(QStringLiteral("Die Tröpfchen stehen still")), changed);
    QCOMPARE(PauseState(form().Lab()), TPauseState::Halted);
    QVERIFY(tools().ExposureResult->isVisible());
    form().TrackBar1->setValue(500 - 57); // another voltage, so that the reading is taken
    clickView(Droplets[slot].Col, Droplets[slot].Row);
    log.AddSnapshot();
    QCOMPARE(log.Table->model()->rowCount(), 2);
    // Its new row says what the exposure did: the message is gone once that has a row.
    QCOMPARE(tools().ExposureResult->isVisible(), !changed);
    const QString said = log.Table->model()->index(1, 8).data().toString();
    QVERIFY2(said.endsWith(changed ? QStringLiteral("Ladung nach Röntgen geändert")
                                   : QStringLiteral("Ladung nach Röntgen unverändert")),
             qPrintable(said));
    QCOMPARE(log.Table->model()->index(0, 8).data().toString(), QString()); // the first row: nothing before it
    QVERIFY(!log.Table->model()->index(1, 8).data(Qt::ToolTipRole).toString().isEmpty());
    // Clicked again at that voltage: why it is no row is said where the pupil looks.
    clickView(Droplets[slot].Col, Droplets[slot].Row);
    QVERIFY(!log.AddButton->isEnabled());
    QVERIFY2(log.StatusLabel->text().startsWith(
                 QStringLiteral("Keine Zeile: Dieses Tröpfchen steht bei 57 V schon im Protokoll (Nr. 2).")),
             qPrintable(log.StatusLabel->text()));
}

// A pupil recomputes the fall row from what it shows, with the constants of the help text:
// v = n · 10 µm / t, r = √(9ηv / 2ρg), |q| = (4/3)·π·ρ·g·d·r³ / U gives the q shown, negative
// with the upper plate positive.
void TestToolsWindow::fallRowRecomputedFromItsTexts()
{
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    form().Stopwatch().Start();
    form().Lab().Clock().Advance(0.0837L); // shows 0,08 s: the unrounded time would give q 7 % higher
    form().Stopwatch().Stop();
    AddDropletAt(200, 200, 1.05e-6L, 9);
    form().TrackBar1->setValue(500 - 268);
    clickView(200, 200);
    QVERIFY(log.TakeFallMeasurement(1));
    const QAbstractItemModel& table = *log.Table->model();
    const QLocale german(QLocale::German);
    const QString method = table.index(0, 7).data().toString();
    const QRegularExpressionMatch fall = QRegularExpression(QStringLiteral("^Fall: ([0-9,]+) s, ([1-6]) Abst\\.$")).match(method);
    QVERIFY2(fall.hasMatch(), qPrintable(method));
    const double t = german.toDouble(fall.captured(1));
    const int gaps = fall.captured(2).toInt();
    const double u = german.toDouble(table.index(0, 1).data().toString());
    const double v = gaps * 10e-6 / t;
    const double r = std::sqrt(9 * 1.8e-5 * v / (2 * 875.3 * 9.81));
    const double q = 4.0 / 3 * M_PI * 875.3 * 9.81 * 0.006 * r * r * r / u;
    QCOMPARE(t, 0.08);
    QCOMPARE(table.index(0, 3).data().toString(), german.toString(-q * 1e19, 'f', 3));
}

// Under Brownian motion the log never records the noise-free drift (it would give the balance away):
// the mean since the voltage changed, and none for a droplet clicked before it was watched at all.
// Such a row stays out of the estimate, and the row and the click say why.
void TestToolsWindow::noDriftUnderBrownianMotion()
{
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    form().Lab().SetBrownianMotion(true);
    AddDropletAt(200, 200, 0.5e-6L, 1);
    Droplets[1].VY = -20e-6L; // sinking fast: without the jitter this would be "bewegt sich"
    form().TrackBar1->setValue(500 - 100);
    clickView(200, 200);
    form().Lab().SetBrownianMotion(false);
    log.AddSnapshot();
    QCOMPARE(log.Table->model()->index(0, 5).data().toString(), QStringLiteral("–"));
    QCOMPARE(log.Table->model()->index(0, 6).data().toString(), QStringLiteral("nicht beobachtet"));
    QVERIFY(log.Table->model()->index(0, 6).data(Qt::ToolTipRole).toString().contains(QStringLiteral("zählt nicht")));
    QVERIFY2(log.EstimateLabel->text().contains(QStringLiteral("(1 Messung nicht mitgezählt: vor dem Anklicken nicht beobachtet)")),
             qPrintable(log.EstimateLabel->text()));
    QVERIFY(log.SnapshotLabel->text().contains(QStringLiteral("Drift unbekannt")));
    QVERIFY(log.SnapshotLabel->text().contains(QStringLiteral("noch nicht beobachtet, zählt nicht")));
}

// A droplet watched for 20 s under Brownian motion, clicked: its row's q is the formula's corrected
// for the mean drift it showed, the row says so, and the tooltip on q gives the formula's value
// that a pupil checks by hand.
void TestToolsWindow::watchedDriftCorrectsTheCharge()
{
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    form().Lab().SetBrownianMotion(true);
    AddDropletAt(200, 200, 0.8e-6L, 3);
    form().TrackBar1->setValue(500 - 250);
    form().Lab().DriftWatch().Observe(Droplets, DropletCount, form().Lab().Clock().Seconds());
    form().Lab().Clock().Advance(20);
    Droplets[1].Y += 20 * 1.5e-6L; // risen at a mean of 1,5 µm/s
    clickView(200, 200);
    form().Lab().SetBrownianMotion(false);
    log.AddSnapshot();
    const TMeasurement& m = log.Measurements().at(0);
    QVERIFY(std::fabs(m.Drift - 1.5e-6) < 1e-9);
    const double formula = *ChargeOf(m.Voltage, m.Radius);
    const double corrected = formula * (1 + m.Drift / static_cast<double>(FallSpeed(m.Radius)));
    const QAbstractItemModel& table = *log.Table->model();
    QCOMPARE(table.index(0, 3).data().toString(), FixedNumberText(corrected * 1e19, 3));
    QCOMPARE(table.index(0, 6).data().toString(), QStringLiteral("q aus Drift berichtigt"));
    const QString tip = table.index(0, 3).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("q_Formel = %1·10⁻¹⁹ C").arg(FixedNumberText(formula * 1e19, 3))), qPrintable(tip));
    // Hidden charges: the note stays, the formula's value is in no tooltip.
    log.HideChargesBox->click();
    QCOMPARE(table.index(0, 6).data().toString(), QStringLiteral("q aus Drift berichtigt"));
    const QString hiddenTip = table.index(0, 6).data(Qt::ToolTipRole).toString();
    QVERIFY2(hiddenTip.contains(QStringLiteral("q_Formel·(1 + v/v_f)")) && !hiddenTip.contains(FixedNumberText(formula * 1e19, 3)),
             qPrintable(hiddenTip));
    log.HideChargesBox->click();
}

// A teacher's lesson: the voltage shown is the one computed with (once 124,3 V after a plain arrow
// showed "124"); End and Home reach exactly 0,0 V and 500,0 V (once End left 0,3 V); a choice of the
// pace with the mouse leaves the arrow keys with the voltage (once they changed the pace), and
// Escape gives them back from a control a keyboard user tabbed into.
void TestToolsWindow::keysStayWithTheVoltage()
{
    openTools();
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    TMeasurementLogWindow& log = *form().MeasurementLog();
    AddDropletAt(200, 200, 0.5e-6L, 2);
    form().TrackBar1->setValue(500 - 124);
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, k, modifiers);
    };
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Up, Qt::ShiftModifier);
    key(Qt::Key_Up); // a whole volt, the tenths kept
    QCOMPARE(form().Edit2->text(), QStringLiteral("125,3"));
    clickView(200, 200);
    QVERIFY2(log.SnapshotLabel->text().contains(QStringLiteral("U = 125,3 V")), qPrintable(log.SnapshotLabel->text()));
    log.AddSnapshot();
    QCOMPARE(log.Table->model()->index(0, 1).data().toString(), QStringLiteral("125,3"));
    const double q = *ChargeOf(125.3, log.Measurements()[0].Radius);
    QCOMPARE(log.Table->model()->index(0, 3).data().toString(), FixedNumberText(q * 1e19, 3));

    key(Qt::Key_End);
    QCOMPARE(Voltage, 0.0L);
    QVERIFY(form().Panel5->isVisible()); // the plates black
    QCOMPARE(tools().FineVoltageBox->value(), 0.0);
    key(Qt::Key_Home);
    QCOMPARE(Voltage, 500.0L);
    form().TrackBar1->setValue(500 - 100);

    // The pace chosen with the mouse: its list opens and closes, the keys stay with the voltage.
    const int pace = tools().PaceBox->currentIndex();
    QTest::mouseClick(tools().PaceBox, Qt::LeftButton);
    QVERIFY(!tools().PaceBox->hasFocus());
    if (QWidget* list = QApplication::activePopupWidget())
        QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    key(Qt::Key_Up);
    QCOMPARE(Voltage, 101.0L);
    QCOMPARE(tools().PaceBox->currentIndex(), pace);
    // Tabbed into "Fein": the arrows are its own until Escape. Its window active first: on a busy
    // machine the window manager may take a while, and until then the keys went to the main window.
    tools().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tools(), 30000));
    tools().FineVoltageBox->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == tools().FineVoltageBox, 30000);
    key(Qt::Key_Up);
    QCOMPARE(Voltage, 101.1L);
    key(Qt::Key_Escape);
    key(Qt::Key_Up);
    QCOMPARE(Voltage, 102.1L);
}

QTEST_MAIN(TestToolsWindow)
#include "tst_tools_window.moc"
