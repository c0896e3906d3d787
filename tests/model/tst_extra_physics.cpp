// SPDX-License-Identifier: GPL-3.0-or-later
// Brownian motion and the ionising source: their statistics, their limits, and that they draw
// from their own generator.
#include "model/droplet_dynamics.h"
#include "model/droplet_table.h"
#include "model/charge_record.h"
#include "model/extra_physics.h"
#include "model/lab_state.h"
#include "model/motion_loop.h"
#include "model/physical_constants.h"
#include "model/runtime_random.h"

#include <QtTest>

#include <map>

#include <cmath>
#include <optional>

namespace {

TDroplet FreeDroplet(double radius, int charges = 0)
{
    TDroplet d;
    d.Radius = radius;
    d.Charge = static_cast<double>(charges * kElementaryCharge);
    return d;
}

// Draws what the loop draws and checks that every erase is where the droplet was last drawn.
class RecordingHost : public MotionHost {
public:
    int passes = 0;
    int limit = 0;
    int erasedElsewhere = 0;
    int redraws = 0;
    int sidewaysRedraws = 0;
    std::optional<std::pair<int, int>> drawn;
    std::pair<int, int> erased;

    void ProcessMessages() override
    {
        if (++passes >= limit)
            StopRequested = true;
    }
    TLab lab; // 0 V, the extra physics off
    RecordingHost() { lab.ExtraRandom().Seed(42); }
    TLab& Lab() override { return lab; }
    bool LinesOn() const override { return false; }
    void DrawScaleLines(bool) override {}
    void EraseDroplet(std::int32_t col, std::int32_t row, int) override { erased = {col, row}; }
    void DrawDroplet(std::int32_t col, std::int32_t row, int, double) override
    {
        ++redraws;
        if (drawn && erased != *drawn)
            ++erasedElsewhere;
        if (drawn && col != drawn->first)
            ++sidewaysRedraws;
        drawn = std::pair{col, row};
    }
    void PresentView() override {}
};

} // namespace

class TestExtraPhysics : public QObject {
    Q_OBJECT
private:
    TExtraRandom m_random;
private slots:
    void init()
    {
        m_random.Seed(42);
        DropletCount = 0;
        StopRequested = false;
        SpeedFactor = 2.0L;
    }
    void diffusionConstant();
    void meanSquaredDisplacement_data();
    void meanSquaredDisplacement();
    void ionisationRateAndSteps();
    void chargesStayWithinTheLimits();
    void offChangesNoCharge();
    void shortExposureEnds();
    void chargeChangesSinceTheRecord_data();
    void chargeChangesSinceTheRecord();
    void sprayGeneratorUntouched();
    void sidewaysMovesAreRedrawnWhereTheDropletWas();
};

void TestExtraPhysics::diffusionConstant()
{
    // k·T/(6·π·η·r) for 0.30 µm: 4.045·10⁻²¹ J / 1.018·10⁻¹⁰ N·s/m = 3.97·10⁻¹¹ m²/s, about 9 µm
    // in one second, √(2·D·1 s).
    const long double d = DiffusionConstant(0.30e-6);
    QVERIFY2(qAbs(d / 3.974e-11L - 1) < 1e-3L, qPrintable(QString::number(static_cast<double>(d))));
    QVERIFY(qAbs(std::sqrt(2 * d) * 1e6L - 8.9L) < 0.1L);
}

void TestExtraPhysics::meanSquaredDisplacement_data()
{
    QTest::addColumn<double>("radius");
    QTest::newRow("0.30 µm") << 0.30e-6;
    QTest::newRow("1.09 µm") << 1.09e-6;
}

// Against the deterministic path of a twin droplet: 10,000 droplets of 1,000 steps each; the mean
// squared displacement per axis must be 2·D·t within 5 % (the sampling error is about 1.4 %).
void TestExtraPhysics::meanSquaredDisplacement()
{
    QFETCH(double, radius);
    constexpr int kDroplets = 10000;
    constexpr int kSteps = 1000;
    const long double dt = 1.2e-7L;
    long double sumX = 0, sumY = 0;
    for (int k = 0; k < kDroplets; ++k) {
        TDroplet jostled = FreeDroplet(radius);
        TDroplet twin = jostled;
        for (int s = 0; s < kSteps; ++s) {
            StepDroplet(jostled, 0, dt); // 0 V: sinks, the same for both
            BrownianStep(jostled, dt, m_random);
            StepDroplet(twin, 0, dt);
        }
        sumX += (jostled.X - twin.X) * (jostled.X - twin.X);
        sumY += (jostled.Y - twin.Y) * (jostled.Y - twin.Y);
    }
    const long double expected = 2 * DiffusionConstant(radius) * kSteps * dt;
    for (long double msd : {sumX / kDroplets, sumY / kDroplets})
        QVERIFY2(qAbs(msd / expected - 1) < 0.05L, qPrintable(QString::number(static_cast<double>(msd / expected))));
    qInfo("mean squared displacement / 2Dt: x %.4f, y %.4f", static_cast<double>(sumX / kDroplets / expected),
          static_cast<double>(sumY / kDroplets / expected));
}

void TestExtraPhysics::ionisationRateAndSteps()
{
    // 20 droplets over 100 simulated seconds each: 3,000 events expected, σ = √3000 ≈ 55.
    constexpr int kDroplets = 20;
    const long double dt = 2.5e-4L;
    constexpr int kSteps = 400000;
    long double events = 0;
    for (int k = 0; k < kDroplets; ++k) {
        TDroplet d = FreeDroplet(0.5e-6, 5);
        for (int s = 0; s < kSteps; ++s) {
            const int before = ChargeNumber(d);
            const int change = IoniseStep(d, dt, m_random);
            QVERIFY(change == 0 || change == 1 || change == -1);
            if (ChargeNumber(d) - before != change) // every change is exactly ±1 e, as reported
                QFAIL("charge changed by something else than the reported step");
            events += change != 0;
            // The charge is always a whole number of e.
            if (std::abs(d.Charge - ChargeNumber(d) * static_cast<double>(kElementaryCharge)) > 1e-30)
                QFAIL("charge is no whole multiple of e");
        }
    }
    const long double expected = kIonisationRate * dt * kSteps * kDroplets;
    qInfo("%.0f ionisation events, %.0f expected", static_cast<double>(events), static_cast<double>(expected));
    QVERIFY2(qAbs(events - expected) < 4 * std::sqrt(expected),
             qPrintable(QStringLiteral("%1 events, %2 expected").arg(static_cast<double>(events)).arg(static_cast<double>(expected))));
}

void TestExtraPhysics::chargesStayWithinTheLimits()
{
    for (int start : {kLowestCharge, kHighestCharge}) {
        TDroplet d = FreeDroplet(0.5e-6, start);
        int lowest = start, highest = start;
        for (int s = 0; s < 2000000; ++s) {
            IoniseStep(d, 1e-3L, m_random);
            lowest = std::min(lowest, ChargeNumber(d));
            highest = std::max(highest, ChargeNumber(d));
        }
        QVERIFY(lowest >= kLowestCharge);
        QVERIFY(highest <= kHighestCharge);
        QVERIFY(highest - lowest > 5); // it did wander, through zero and negative charges too
    }
}

void TestExtraPhysics::offChangesNoCharge()
{
    RandSeed = 7;
    SprayDroplets();
    double charges[5];
    for (int i = 1; i <= 5; ++i)
        charges[i - 1] = Droplets[i].Charge;
    RecordingHost host;
    host.limit = 200000;
    RunMotion(host);
    for (int i = 1; i <= DropletCount; ++i)
        QCOMPARE(Droplets[i].Charge, charges[i - 1]); // 0 V, nothing left the lens in 0.05 s
    QCOMPARE(DropletCount, 5);
}

// A short exposure with the source off: charges change while it lasts, at the source's rate,
// and not after it; the loop counts it down to zero.
void TestExtraPhysics::shortExposureEnds()
{
    RandSeed = 3;
    for (int spray = 0; spray < 20; ++spray)
        SprayDroplets(); // 100 droplets
    // Charges by droplet: one may leave the lens meanwhile.
    const auto charges = [] {
        std::map<std::uint64_t, double> byDroplet;
        for (int i = 1; i <= DropletCount; ++i)
            byDroplet[Droplets.Identity(i)] = Droplets[i].Charge;
        return byDroplet;
    };
    const auto before = charges();
    RecordingHost host;
    host.lab.StartExposure(0.05L); // 100 droplets × 1.5/s × 0.05 s: 7.5 events expected
    host.limit = 60000; // 60,000 passes of 2·10⁻⁸ s · 101: 0.12 s, more than the exposure
    RunMotion(host);
    QCOMPARE(host.lab.ExposureLeft(), 0.0L);
    const auto after = charges();
    int changed = 0;
    for (const auto& [droplet, charge] : after)
        changed += charge != before.at(droplet);
    QVERIFY2(changed >= 1 && changed <= 20, qPrintable(QString::number(changed)));
    host.passes = 0;
    RunMotion(host); // the exposure is over: nothing changes
    for (const auto& [droplet, charge] : charges())
        QCOMPARE(charge, after.at(droplet));
}

// What an exposure changed, among the droplets that were in the lens before and still are.
void TestExtraPhysics::chargeChangesSinceTheRecord_data()
{
    QTest::addColumn<int>("changedSlot"); // 0: none
    QTest::addColumn<int>("removedSlot");
    QTest::addColumn<int>("watchedSlot");
    QTest::addColumn<int>("compared");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("watchedChanged"); // -1: not known
    QTest::newRow("nothing changed") << 0 << 0 << 2 << 3 << 0 << 0;
    QTest::newRow("the watched droplet changed") << 2 << 0 << 2 << 3 << 1 << 1;
    QTest::newRow("another one changed") << 1 << 0 << 2 << 3 << 1 << 0;
    QTest::newRow("the watched droplet left") << 0 << 2 << 2 << 2 << 0 << -1;
    QTest::newRow("none watched") << 3 << 0 << 0 << 3 << 1 << -1;
}

void TestExtraPhysics::chargeChangesSinceTheRecord()
{
    QFETCH(int, changedSlot);
    QFETCH(int, removedSlot);
    QFETCH(int, watchedSlot);
    QFETCH(int, compared);
    QFETCH(int, changed);
    QFETCH(int, watchedChanged);
    for (int i = 1; i <= 3; ++i)
        AddDroplet(0, i * 1e-6L, 0, 0, i * kElementaryCharge, 0.5e-6L);
    const std::uint64_t watched = watchedSlot ? Droplets.Identity(watchedSlot) : 0;
    const TChargeRecord record = RecordCharges();
    AddDroplet(0, 0, 0, 0, kElementaryCharge, 0.5e-6L); // sprayed later: not compared
    if (changedSlot)
        Droplets[changedSlot].Charge -= static_cast<double>(kElementaryCharge);
    if (removedSlot)
        RemoveDroplet(removedSlot);
    const TChargeChanges changes = ChargeChangesSince(record, watched);
    QCOMPARE(changes.Compared, compared);
    QCOMPARE(changes.Changed, changed);
    QCOMPARE(changes.WatchedChanged.has_value() ? int(*changes.WatchedChanged) : -1, watchedChanged);
}

void TestExtraPhysics::sprayGeneratorUntouched()
{
    RandSeed = 99;
    SprayDroplets();
    const std::uint32_t seedAfterSpray = RandSeed;
    RecordingHost host;
    host.lab.SetIonisingSource(true);
    host.lab.SetBrownianMotion(true);
    host.limit = 50000;
    RunMotion(host);
    QCOMPARE(RandSeed, seedAfterSpray); // the steps drew only from their own generator
}

// Brownian motion moves droplets sideways: the loop redraws on a column change and erases where
// the droplet was drawn before, its previous column and row.
void TestExtraPhysics::sidewaysMovesAreRedrawnWhereTheDropletWas()
{
    AddDroplet(0, 0, 0, 0, 0, 0.3e-6); // uncharged, small: it jostles most
    SpeedFactor = 6.0L;
    RecordingHost host;
    host.lab.SetBrownianMotion(true);
    host.limit = 400000;
    RunMotion(host);
    QVERIFY(host.sidewaysRedraws > 10);
    QCOMPARE(host.erasedElsewhere, 0);
    QCOMPARE(Droplets[1].PrevCol, Droplets[1].Col); // where it was last drawn
}

QTEST_APPLESS_MAIN(TestExtraPhysics)
#include "tst_extra_physics.moc"
