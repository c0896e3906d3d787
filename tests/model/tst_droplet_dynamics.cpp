// SPDX-License-Identifier: GPL-3.0-or-later
// The physics of one droplet against hand-worked figures.
#include "model/droplet_dynamics.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double kElementaryCharge = 1.602176462e-19;
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr double kRelativeTolerance = 0.01; // 1 %

TDroplet MakeDroplet(double radius, int charges, long double x = 0, long double y = 0)
{
    TDroplet d;
    d.X = x;
    d.Y = y;
    d.Radius = radius;
    d.Charge = charges * kElementaryCharge;
    d.Row = d.PrevRow = 220 - static_cast<int>(std::lround(static_cast<double>(y) * 5e6));
    d.Col = d.PrevCol = 220 + static_cast<int>(std::lround(static_cast<double>(x) * 5e6));
    return d;
}

// Where weight and electric force cancel: U = m g d / q with m = ρ (4/3) π r³.
long double BalanceVoltage(double radius, int charges)
{
    const long double r = radius;
    const long double mass = 875.3L * 4.0L / 3.0L * kPi * r * r * r;
    return mass * 9.81L * 0.006L / (charges * static_cast<long double>(kElementaryCharge));
}

// Steps long enough (many relaxation times) for the velocity to settle.
long double SettledVelocity(TDroplet d, long double u)
{
    for (int i = 0; i < 20000; ++i)
        StepDroplet(d, u, 1e-7L);
    return d.VY;
}

} // namespace

class TestDropletDynamics : public QObject {
    Q_OBJECT
private slots:
    void terminalVelocityAtZeroVolts_data();
    void terminalVelocityAtZeroVolts();
    void balanceVoltage_data();
    void balanceVoltage();
    void stepWritesOnlyTheVerticalMotion();
    void restingDropletKeepsItsRow();
    void lensLimit_data();
    void lensLimit();
    void pixelRadiusOfEverySprayableRadius();
};

void TestDropletDynamics::terminalVelocityAtZeroVolts_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("speed"); // µm/s, from 2 r² ρ g / (9 η)
    QTest::newRow("0.30 µm") << 0.30e-6 << 9.5;
    QTest::newRow("0.50 µm") << 0.50e-6 << 26.5;
    QTest::newRow("1.09 µm") << 1.09e-6 << 126.0;
}

void TestDropletDynamics::terminalVelocityAtZeroVolts()
{
    QFETCH(double, radius);
    QFETCH(double, speed);
    const long double v = SettledVelocity(MakeDroplet(radius, 1), 0);
    QVERIFY(v < 0); // sinks
    QVERIFY2(std::fabs(static_cast<double>(-v * 1e6L) / speed - 1) < kRelativeTolerance,
             qPrintable(QString::number(static_cast<double>(-v * 1e6L))));
}

void TestDropletDynamics::balanceVoltage_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("charges");
    QTest::addColumn<double>("balance"); // volts
    QTest::addColumn<double>("sinksAt");
    QTest::addColumn<double>("risesAt");
    // The balance figures are given to a tenth of a volt: they must hold to half of that.
    QTest::newRow("0.50 µm, 1 e") << 0.50e-6 << 1 << 168.4 << 168.0 << 169.0;
    QTest::newRow("1.09 µm, 4 e") << 1.09e-6 << 4 << 436.1 << 436.0 << 437.0;
    QTest::newRow("0.30 µm, 10 e") << 0.30e-6 << 10 << 3.6 << 3.6 << 3.7;
}

void TestDropletDynamics::balanceVoltage()
{
    QFETCH(double, radius);
    QFETCH(int, charges);
    QFETCH(double, balance);
    QFETCH(double, sinksAt);
    QFETCH(double, risesAt);
    QVERIFY(std::fabs(static_cast<double>(BalanceVoltage(radius, charges)) - balance) < 0.05);
    QVERIFY(SettledVelocity(MakeDroplet(radius, charges), sinksAt) < 0);
    QVERIFY(SettledVelocity(MakeDroplet(radius, charges), risesAt) > 0);
}

void TestDropletDynamics::stepWritesOnlyTheVerticalMotion()
{
    TDroplet d = MakeDroplet(0.5e-6, 3, -10e-6L, 2e-6L);
    const TDroplet before = d;
    const long double dt = 1.2e-7L;
    const TStepResult result = StepDroplet(d, 100, dt);

    // Semi-implicit Euler: the new velocity moves the droplet.
    QCOMPARE(d.VY, d.AY * dt);
    QCOMPARE(d.Y, d.VY * dt + before.Y);
    QCOMPARE(d.PrevRow, before.Row);
    QCOMPARE(d.X, before.X);
    QCOMPARE(d.VX, 0.0L);
    QCOMPARE(d.AX, 0.0L);
    QCOMPARE(d.Col, before.Col);
    QCOMPARE(d.PrevCol, before.PrevCol);
    QCOMPARE(result.Distance, std::sqrt(d.Y * d.Y + d.X * d.X));
    QVERIFY(!result.LeftLens);
}

void TestDropletDynamics::restingDropletKeepsItsRow()
{
    // At the balance voltage the net force is zero to the last bits: the droplet stays put.
    TDroplet d = MakeDroplet(0.5e-6, 1, 0, 1e-6L);
    const long double u = BalanceVoltage(0.5e-6, 1);
    for (int i = 0; i < 200000; ++i)
        StepDroplet(d, u, 1e-7L);
    QCOMPARE(d.Row, 215);
    QCOMPARE(d.PrevRow, 215);
    QVERIFY(std::fabs(static_cast<double>(d.Y) - 1e-6) < 1e-9);
}

void TestDropletDynamics::lensLimit_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");        // metres, or the limit itself when NaN
    QTest::addColumn<int>("ulpsBeyond"); // extended-precision steps beyond the limit, with NaN y
    QTest::addColumn<bool>("left");
    const double atLimit = std::nan("");
    QTest::newRow("exactly at the limit stays") << 0.0 << 0.0 << atLimit << 0 << false;
    QTest::newRow("one step beyond leaves") << 0.0 << 0.0 << atLimit << 1 << true;
    QTest::newRow("inside, left edge") << 0.0 << -26e-6 << 20e-6 << 0 << false;
    // With r = 0.5 µm and X = -26 µm the droplet leaves once |Y| exceeds about 33 µm.
    QTest::newRow("x -26 µm, y 32.9 µm stays") << 0.5e-6 << -26e-6 << -32.9e-6 << 0 << false;
    QTest::newRow("x -26 µm, y 33.1 µm leaves") << 0.5e-6 << -26e-6 << 33.1e-6 << 0 << true;
}

void TestDropletDynamics::lensLimit()
{
    QFETCH(double, radius);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, ulpsBeyond);
    QFETCH(bool, left);
    long double place = y;
    if (std::isnan(y)) {
        place = 4.25e-5L;
        for (int i = 0; i < ulpsBeyond; ++i)
            place = std::nextafter(place, 1.0L);
    }
    TDroplet d = MakeDroplet(radius, 0, x, place);
    const TStepResult result = StepDroplet(d, 0, 0); // dt = 0: the test is made at the given place
    QCOMPARE(d.Y, place);
    QCOMPARE(result.LeftLens, left);
}

// Both ways must give the table for every radius a spray can make, 0.30 -> 1, 0.50 -> 2, 0.70 -> 3 and
// 0.90 -> 4 included (plain double rounding of the exact ties would give 2 and 4 for 0.30 and 0.70).
void TestDropletDynamics::pixelRadiusOfEverySprayableRadius()
{
    for (int step = 0; step < 80; ++step) {
        const double radius = static_cast<double>(step * 1e-8L + 3e-7L); // as sprayed
        const int hundredths = 30 + step;
        const int expected = hundredths == 30 ? 1 : hundredths <= 50 ? 2 : hundredths <= 70 ? 3 : hundredths <= 90 ? 4 : 5;
        QCOMPARE(PixelRadiusFromTable(radius), expected);
        QCOMPARE(PixelRadiusExtended(radius), expected);
        QCOMPARE(PixelRadius(radius), expected);
    }
}

QTEST_APPLESS_MAIN(TestDropletDynamics)
#include "tst_droplet_dynamics.moc"
