// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on the lens picks and what it leaves for the log, without a display: the droplet
// under the pointer (the highest slot of overlapping ones), else the nearest within the reach, and
// the reading with the lab's voltage, its step, the radius unless hidden and the drift unless
// Brownian motion hides it.
#include "model/droplet_dynamics.h"
#include "model/droplet_hit.h"
#include "model/droplet_table.h"
#include "model/reading_snapshot.h"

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
    TDroplet droplet;
    droplet.Radius = 0.7e-6;
    droplet.VY = -0.3e-6L;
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

QTEST_APPLESS_MAIN(TestClick)
#include "tst_click.moc"
