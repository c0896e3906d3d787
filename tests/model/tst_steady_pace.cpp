// SPDX-License-Identifier: GPL-3.0-or-later
// The steady slow motion's step: exact for frames of any length, the same physics as the original
// step, and the ionising source with as many events as a long frame holds.
#include "model/droplet_dynamics.h"
#include "model/extra_physics.h"
#include "model/physical_constants.h"
#include "model/steady_pace.h"
#include "model/pace_reading.h"

#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

TDroplet Droplet(long double radius, int charges)
{
    TDroplet d;
    d.Radius = static_cast<double>(radius);
    d.Charge = static_cast<double>(charges * kElementaryCharge);
    return d;
}

long double Mass(long double r) { return 4.0L / 3.0L * std::numbers::pi_v<long double> * r * r * r * kOilDensity; }
long double Drag(long double r) { return 6 * std::numbers::pi_v<long double> * kAirViscosity * r; }
long double BalanceVoltage(const TDroplet& d)
{
    return Mass(d.Radius) * kGravity * kPlateDistance / d.Charge;
}

} // namespace

class TestSteadyPace : public QObject {
    Q_OBJECT
private slots:
    void landsOnTheClosedForm_data();
    void landsOnTheClosedForm();
    void balancedDropletStays();
    void samePhysicsAsTheOriginalStep();
    void longFramesHoldEveryIonisation();
    void paceReadWhileTimeRuns_data();
    void paceReadWhileTimeRuns();
};

void TestSteadyPace::landsOnTheClosedForm_data()
{
    QTest::addColumn<double>("radius"); // µm
    QTest::addColumn<QString>("voltage"); // "0", "balance" or "500"
    QTest::addColumn<double>("frame");  // s
    for (double radius : {0.30, 0.70, 1.09})
        for (const char* voltage : {"0", "balance", "500"})
            for (double frame : {0.001, 0.0167, 0.1})
                QTest::addRow("%.2f µm, %s V, %g s frames", radius, voltage, frame) << radius << QString::fromLatin1(voltage) << frame;
}

// After T simulated seconds, frame by frame, within 0.01 pixel (2 nm) of the exact solution.
void TestSteadyPace::landsOnTheClosedForm()
{
    QFETCH(double, radius);
    QFETCH(QString, voltage);
    QFETCH(double, frame);
    TDroplet d = Droplet(radius * 1e-6L, 3);
    const long double u = voltage == QStringLiteral("balance") ? BalanceVoltage(d) : voltage.toDouble();
    d.VY = 20e-6; // moving at the start, as after the original loop
    const long double r = d.Radius;
    const long double terminal = (u * d.Charge / kPlateDistance - Mass(r) * kGravity) / Drag(r);
    const long double tau = Mass(r) / Drag(r);
    const long double total = 2.0L;
    const int frames = static_cast<int>(std::lround(static_cast<double>(total / frame)));
    for (int i = 0; i < frames; ++i)
        ExactStep(d, u, frame);
    const long double t = frames * static_cast<long double>(frame);
    const long double exact = terminal * t + (20e-6L - terminal) * tau * (1 - std::exp(-t / tau));
    const long double pixels = std::fabs(d.Y - exact) * 5e6L;
    QVERIFY2(pixels <= 0.01L, qPrintable(QStringLiteral("%1 px off after %2 s").arg(static_cast<double>(pixels)).arg(static_cast<double>(t))));
}

void TestSteadyPace::balancedDropletStays()
{
    for (double radius : {0.30, 0.70, 1.09}) {
        TDroplet d = Droplet(radius * 1e-6L, 4);
        for (int i = 0; i < 60 * 60; ++i) // 60 s in frames of 1/60 s
            ExactStep(d, BalanceVoltage(d), 1.0L / 60);
        QVERIFY2(std::fabs(d.Y) * 5e6L < 1, qPrintable(QString::number(static_cast<double>(d.Y * 5e6L))));
        QCOMPARE(d.Row, d.PrevRow);
    }
}

// The original step with its tiny steps and the exact step agree on where a droplet goes.
void TestSteadyPace::samePhysicsAsTheOriginalStep()
{
    TDroplet original = Droplet(0.7e-6L, 2);
    TDroplet exact = original;
    const long double dt = 1e-7L;
    for (int i = 0; i < 200000; ++i) // 20 ms
        StepDroplet(original, 120, dt);
    ExactStep(exact, 120, 0.02L);
    QVERIFY(std::fabs(exact.VY / original.VY - 1) < 1e-4L);
    QVERIFY(std::fabs(exact.Y - original.Y) * 5e6L < 0.01L);
    QCOMPARE(exact.Row, original.Row);
}

// Frames of a whole second hold 1.5 events on average, as many small steps do (one at most each).
void TestSteadyPace::longFramesHoldEveryIonisation()
{
    TExtraRandom random;
    random.Seed(20261216);
    int changes = 0;
    const int spans = 4000;
    for (int i = 0; i < spans; ++i) {
        TDroplet d = Droplet(1.0e-6L, 5); // far from the limits
        changes += IoniseSpan(d, 1.0L, random);
    }
    const double mean = static_cast<double>(changes) / spans;
    QVERIFY2(std::fabs(mean - static_cast<double>(kIonisationRate)) < 0.08, qPrintable(QString::number(mean)));
}

// The pace the tools window states, from samples "wall ms:simulated s" of a tick each: only time
// that ran counts, so that the seconds before the first spray or after the last droplet left do
// not read as a slower motion than the one chosen. `ratio` 0: measuring, −1: standing still.
void TestSteadyPace::paceReadWhileTimeRuns_data()
{
    QTest::addColumn<QString>("samples");
    QTest::addColumn<double>("ratio");
    QTest::newRow("one sample") << "0:0" << 0.0;
    QTest::newRow("standing from the start") << "0:0,200:0,400:0,600:0" << -1.0;
    QTest::newRow("standing, not half a second yet") << "0:0,200:0,400:0" << 0.0;
    QTest::newRow("running less than half a second") << "0:0,100:0.02,200:0.04" << 0.0;
    QTest::newRow("5 times slower") << "0:0,200:0.04,400:0.08,600:0.12,800:0.16,1000:0.2" << 5.0;
    QTest::newRow("started inside the window") << "0:0,200:0,400:0,600:0.02,800:0.06,1000:0.1,1200:0.14,1400:0.18"
                                               << 5.0;
    QTest::newRow("stopped after running") << "0:0,200:0.04,400:0.08,600:0.12,800:0.16,1000:0.2,1200:0.2,1500:0.2"
                                           << -1.0;
    QTest::newRow("a late frame is no stop") << "0:0,200:0.04,400:0.08,600:0.12,800:0.16,1000:0.2,1400:0.2" << 5.0;
    QTest::newRow("the window forgets a slower start") << "0:0,1000:0.05,2000:0.25,3000:0.45,4000:0.65,5000:0.85"
                                                       << 5.0;
    QTest::newRow("the original pace, slow here") << "0:0,500:0.005,1000:0.01" << 100.0;
}

void TestSteadyPace::paceReadWhileTimeRuns()
{
    QFETCH(QString, samples);
    QFETCH(double, ratio);
    std::deque<TPaceSample> kept;
    for (const QString& sample : samples.split(u','))
        AddPaceSample(kept, {sample.section(u':', 0, 0).toLongLong(), sample.section(u':', 1, 1).toDouble()});
    const TPaceReading pace = ReadPace(kept);
    const auto kind = ratio > 0 ? TPaceReading::Kind::Running
                                : ratio < 0 ? TPaceReading::Kind::Standing : TPaceReading::Kind::Measuring;
    QCOMPARE(int(pace.What), int(kind));
    if (ratio > 0)
        QVERIFY2(std::fabs(static_cast<double>(pace.ScreenSecondsPerSecond) - ratio) < 1e-9 * ratio,
                 qPrintable(QString::number(static_cast<double>(pace.ScreenSecondsPerSecond))));
}

QTEST_APPLESS_MAIN(TestSteadyPace)
#include "tst_steady_pace.moc"
