// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on the lens picks and what it leaves for the log, without a display: the droplet
// under the pointer (the highest slot of overlapping ones), else the nearest within the reach, and
// the reading with the lab's voltage, its step, the radius unless hidden and the drift unless
// Brownian motion hides it.
#include "model/droplet_dynamics.h"
#include "model/droplet_hit.h"
#include "model/droplet_table.h"
#include "model/reading_snapshot.h"
#include "model/steady_pace.h"
#include "model/true_charge.h"

#include <QtTest>

#include <cmath>

namespace {

// A droplet of radius 1 µm with its centre on the view pixel (col, row).
void PlaceAt(int col, int row)
{
    AddDroplet(0, 0, 0, 0, 1.602e-19L, 1e-6L);
    Droplets[DropletCount].Col = Droplets[DropletCount].PrevCol = col;
    Droplets[DropletCount].Row = Droplets[DropletCount].PrevRow = row;
}

} // namespace

class TestClick : public QObject {
    Q_OBJECT
private slots:
    void init() { DropletCount = 0; }
    void picks_data();
    void picks();
    void snapshot_data();
    void snapshot();
    void trueChargeFromTheReading_data();
    void trueChargeFromTheReading();
};

void TestClick::picks_data()
{
    // Slot 1 at (100, 100), slot 2 at (100 + apart, 100); the click at (100 + dx, 100 + dy).
    // n: the pixel radius of 1 µm.
    const int n = PixelRadius(1e-6);
    QTest::addColumn<int>("apart");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("under");
    QTest::addColumn<int>("picked");
    QTest::newRow("centre") << 200 << 0 << 0 << 1 << 1;
    QTest::newRow("on the edge") << 200 << n << 0 << 1 << 1;
    QTest::newRow("1 px beyond: within reach") << 200 << 0 << -(n + 1) << 0 << 1;
    QTest::newRow("6 px beyond: within reach") << 200 << n + 6 << 0 << 0 << 1;
    QTest::newRow("7 px beyond: none") << 200 << n + 7 << 0 << 0 << 0;
    QTest::newRow("overlapping: the higher slot") << 2 << 1 << 0 << 2 << 2;
    QTest::newRow("between two: the nearer") << 2 * n + 8 << n + 2 << 0 << 0 << 1;
    QTest::newRow("between two, equally near: the higher slot") << 2 * n + 8 << n + 4 << 0 << 0 << 2;
    QTest::newRow("empty lens") << -1 << 0 << 0 << 0 << 0;
}

void TestClick::picks()
{
    QFETCH(int, apart);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, under);
    QFETCH(int, picked);
    if (apart >= 0) {
        PlaceAt(100, 100);
        PlaceAt(100 + apart, 100);
    }
    QCOMPARE(DropletUnder(100 + dx, 100 + dy), under);
    QCOMPARE(under != 0 ? under : DropletNear(100 + dx, 100 + dy), picked);
}

void TestClick::snapshot_data()
{
    QTest::addColumn<QString>("lab"); // what was set: "fine", "reversed", "brownian"
    QTest::addColumn<bool>("radiusShown");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("drift");
    QTest::newRow("whole volts") << "" << true << 124.0 << 1.0 << 0.7e-6 << true;
    QTest::newRow("after a fine step: its tenths and 0,1 V") << "fine" << true << 124.3 << 0.1 << 0.7e-6 << true;
    QTest::newRow("reversed: negative") << "reversed" << true << -124.0 << 1.0 << 0.7e-6 << true;
    QTest::newRow("radius hidden by the teacher") << "" << false << 124.0 << 1.0 << 0.0 << true;
    QTest::newRow("Brownian motion: no drift") << "brownian" << true << 124.0 << 1.0 << 0.7e-6 << false;
}

void TestClick::snapshot()
{
    QFETCH(QString, lab);
    QFETCH(bool, radiusShown);
    QFETCH(double, voltage);
    QFETCH(double, step);
    QFETCH(double, radius);
    QFETCH(bool, drift);
    TLab state;
    state.SetWholeVolts(124);
    if (lab == QLatin1String("fine"))
        state.StepTenths(3);
    state.SetReversed(lab == QLatin1String("reversed"));
    state.SetBrownianMotion(lab == QLatin1String("brownian"));
    // A charge with which it settles to −0,3 µm/s at the voltage set; its velocity of the moment is
    // still the one from before the voltage changed, which the reading must not keep.
    TDroplet droplet;
    droplet.Radius = 0.7e-6;
    const long double r = droplet.Radius;
    droplet.Charge = static_cast<double>((DropletMass(r) * kGravity - kStokesDrag * r * 0.3e-6L) * kPlateDistance /
                                         state.PlateVoltage().Volts());
    droplet.VY = 5e-6L;
    const TMeasurement m = SnapshotOf(droplet, 42, state, radiusShown);
    QCOMPARE(m.Voltage, voltage);
    QCOMPARE(m.VoltageStep, step);
    QCOMPARE(m.Radius, radius);
    QCOMPARE(m.Droplet, std::uint64_t{42});
    QCOMPARE(m.Number, 0);
    if (drift)
        QCOMPARE(m.Drift, -0.3e-6);
    else
        QVERIFY(std::isnan(m.Drift));
}

// The teacher's true charge comes from the click reading alone: a droplet of known charge, moved by
// the program's own steps at a voltage where it floats, sinks or rises, then clicked, gives its
// charge back with the physical sign (negative when the upper plate positive holds it); readings
// that do not hold the charge give none. `steps`: how many steps of 10⁻⁷ s (the original loop's) or
// of a frame (the steady pace's, "exact") the droplet moved after the voltage was set.
void TestClick::trueChargeFromTheReading_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("charges"); // as sprayed: lifted while the upper plate is positive
    QTest::addColumn<int>("tenths");  // the plate voltage in tenths of a volt
    QTest::addColumn<QString>("lab");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("expected");
    QTest::newRow("5 e floating") << 0.7e-6 << 5 << 920 << "" << 5000 << true << -5;
    QTest::newRow("1 e sinking fast") << 1.09e-6 << 1 << 300 << "" << 5000 << true << -1;
    QTest::newRow("10 e rising") << 0.3e-6 << 10 << 5000 << "" << 5000 << true << -10;
    QTest::newRow("7 e at 124,3 V") << 0.9e-6 << 7 << 1243 << "fine" << 5000 << true << -7;
    QTest::newRow("plates reversed: positive") << 0.5e-6 << -3 << -1000 << "reversed" << 5000 << true << 3;
    QTest::newRow("steady pace") << 0.7e-6 << 4 << 1500 << "exact" << 3 << true << -4;
    // Clicked before the droplet has settled: the drift recorded is the one it settles to there.
    QTest::newRow("one step after the voltage") << 1.09e-6 << 2 << 5000 << "" << 1 << true << -2;
    QTest::newRow("no step after the voltage") << 0.9e-6 << 3 << 2500 << "" << 0 << true << -3;
    QTest::newRow("at 0 V") << 0.7e-6 << 5 << 0 << "" << 5000 << false << 0;
    QTest::newRow("a fall row") << 0.7e-6 << 5 << 920 << "fall" << 5000 << false << 0;
    QTest::newRow("Brownian motion") << 0.7e-6 << 5 << 920 << "brownian" << 5000 << false << 0;
    QTest::newRow("the radius rounded in a CSV export") << 0.7e-6 << 5 << 920 << "csv" << 5000 << false << 0;
}

void TestClick::trueChargeFromTheReading()
{
    QFETCH(double, radius);
    QFETCH(int, charges);
    QFETCH(int, tenths);
    QFETCH(QString, lab);
    QFETCH(int, steps);
    QFETCH(bool, known);
    QFETCH(int, expected);
    TLab state;
    state.SetReversed(tenths < 0);
    state.SetWholeVolts(std::abs(tenths) / 10);
    state.StepTenths(std::abs(tenths) % 10);
    QCOMPARE(static_cast<double>(state.PlateVoltage().Volts()), tenths / 10.0);
    state.SetBrownianMotion(lab == QLatin1String("brownian"));
    TDroplet droplet;
    droplet.Radius = radius;
    droplet.Charge = static_cast<double>(charges * kElementaryCharge);
    for (int i = 0; i < steps; ++i)
        lab == QLatin1String("exact") ? ExactStep(droplet, state.PlateVoltage().Volts(), 1.0L / 60 / 5)
                                      : StepDroplet(droplet, state.PlateVoltage().Volts(), 1e-7L);
    TMeasurement reading = SnapshotOf(droplet, 1, state, true);
    if (lab == QLatin1String("csv")) {
        reading.Radius = std::round(reading.Radius * 1e8) / 1e8;
        reading.RadiusRounding = 0.01e-6;
    }
    if (lab == QLatin1String("fall")) {
        reading.Kind = TReadingKind::Fall;
        reading.FallSeconds = 3.5;
        reading.FallGaps = 2;
    }
    const std::optional<long> got = TrueChargeNumber(reading);
    QCOMPARE(got.has_value(), known);
    if (known)
        QCOMPARE(*got, long{expected});
}

QTEST_APPLESS_MAIN(TestClick)
#include "tst_click.moc"
