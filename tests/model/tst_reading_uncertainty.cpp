// SPDX-License-Identifier: GPL-3.0-or-later
// What limits a reading: each term of its uncertainty from the formula with the apparatus's
// numbers, the estimate leaving out a charge no multiple fits, the drift under Brownian motion as
// a pupil would judge it, the stopwatch's real time and the t distribution the estimate uses.
#include "model/charge_estimate.h"
#include "model/droplet_dynamics.h"
#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/fall_advice.h"
#include "model/lab_state.h"
#include "model/reading_snapshot.h"
#include "model/reading_charge.h"
#include "model/row_cells.h"
#include "model/rows_in_estimate.h"
#include "model/reading_uncertainty.h"
#include "model/simulated_clock.h"
#include "model/steady_pace.h"
#include "model/student_t.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const double kE = static_cast<double>(kElementaryCharge);

// The apparatus's numbers written out: ρ = 875.3 kg/m³, g = 9.81 m/s², η = 1.8·10⁻⁵ Pa·s, T = 293 K.
double FallSpeedOf(double radius)
{
    return 2 * 875.3 * 9.81 * radius * radius / (9 * 1.8e-5);
}
// The radius that falls at this speed (m/s).
double FallSpeedRadius(double speed)
{
    return std::sqrt(speed * 9 * 1.8e-5 / (2 * 875.3 * 9.81));
}
double DiffusionOf(double radius)
{
    return 1.380649e-23 * 293 / (6 * 3.141592653589793 * 1.8e-5 * radius);
}

} // namespace

class TestReadingUncertainty : public QObject {
    Q_OBJECT
private slots:
    void terms_data();
    void terms();
    void radiusReadFromACsv();
    void mainLimitOfALog();
    void unfittingChargeLeftOut_data();
    void unfittingChargeLeftOut();
    void driftUnderBrownianMotion();
    void chargeCorrectedForTheWatchedDrift_data();
    void chargeCorrectedForTheWatchedDrift();
    void rowsWithoutBrownianMotionUnchanged();
    void watchedLongerKnowsMore_data();
    void watchedLongerKnowsMore();
    void fallAdvice_data();
    void fallAdvice();
    void stopwatchKeepsRealTime();
    void studentQuantiles_data();
    void studentQuantiles();
};

// One row per term, each from its formula with the apparatus's numbers. Where the row records the
// drift at the click, that drift is the offset from balance, and the voltage step and the floating
// window (which only bound an offset nobody saw) count nothing: each cause is counted once.
void TestReadingUncertainty::terms_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("drift");     // m/s; NaN: none recorded
    QTest::addColumn<double>("driftSigma");
    QTest::addColumn<double>("fallSeconds"); // 0: a click
    QTest::addColumn<int>("gaps");
    QTest::addColumn<double>("realSeconds");
    QTest::addColumn<bool>("brownian");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("largest");
    const double r = 0.5e-6, v = FallSpeedOf(r), root3 = std::sqrt(3.0), root12 = std::sqrt(12.0), none = std::nan("");
    const double hand = 2 * 0.10; // a pupil's interval: twice a trained timekeeper's 0,10 s
    QTest::newRow("no drift recorded: voltage step 1 V at 100 V")
        << 100.0 << 1.0 << 1e-6 << none << 0.0 << 0.0 << 0 << 0.0 << false << int(TLimit::VoltageStep) << 1 / root12 / 100
        << true;
    QTest::newRow("no drift recorded: floating window, 0,5 µm droplet")
        << 200.0 << 0.1 << r << none << 0.0 << 0.0 << 0 << 0.0 << false << int(TLimit::FloatingWindow)
        << 0.5e-6 / (root3 * v) << true;
    QTest::newRow("drift recorded: 0,2 µm/s off balance")
        << 100.0 << 1.0 << r << -0.2e-6 << 0.0 << 0.0 << 0 << 0.0 << false << int(TLimit::RemainingDrift) << 0.2e-6 / v
        << true;
    QTest::newRow("drift recorded: moving, counted anyway")
        << 100.0 << 1.0 << r << 3e-6 << 0.0 << 0.0 << 0 << 0.0 << false << int(TLimit::Moving) << 3e-6 / v << true;
    // A mean drift of 0,3 ± 1 µm/s: the charge is corrected by it, q·(1 + v/v_f), and is known to
    // |q|·σ/v_f, which is σ/(v_f + v) of the corrected charge; no offset is left to count.
    QTest::newRow("Brownian motion: 0,3 µm/s measured to 1 µm/s")
        << 200.0 << 0.1 << r << 0.3e-6 << 1e-6 << 0.0 << 0 << 0.0 << true << int(TLimit::MeasuredDrift)
        << 1e-6 / (v + 0.3e-6) << true;
    // 3 ± 1 µm/s, a moving reading counted anyway: the drift is in the charge too, not an error of it.
    QTest::newRow("Brownian motion: 3 µm/s measured to 1 µm/s")
        << 200.0 << 0.1 << r << 3e-6 << 1e-6 << 0.0 << 0 << 0.0 << true << int(TLimit::MeasuredDrift)
        << 1e-6 / (v + 3e-6) << true;
    QTest::newRow("Brownian motion: sinking at 2 µm/s measured to 1 µm/s")
        << 200.0 << 0.1 << r << -2e-6 << 1e-6 << 0.0 << 0 << 0.0 << true << int(TLimit::MeasuredDrift)
        << 1e-6 / (v - 2e-6) << true;
    QTest::newRow("display step: fall of 2 s") << 200.0 << 0.1 << r << 0.0 << 0.0 << 2.0 << 2 << 100.0 << false
                                               << int(TLimit::DisplayStep) << 1.5 * 0.01 / root12 / 2 << false;
    QTest::newRow("reaction at 1:1, fall of 2 s") << 200.0 << 0.1 << r << 0.0 << 0.0 << 2.0 << 2 << 2.0 << false
                                                  << int(TLimit::Reaction) << 1.5 * hand / 2 << true;
    QTest::newRow("reaction at 1:25, fall of 2 s") << 200.0 << 0.1 << r << 0.0 << 0.0 << 2.0 << 2 << 50.0 << false
                                                   << int(TLimit::Reaction) << 1.5 * hand / 25 / 2 << true;
    QTest::newRow("reaction, real time unknown: as 1:1") << 200.0 << 0.1 << r << 0.0 << 0.0 << 2.0 << 2 << 0.0 << false
                                                         << int(TLimit::Reaction) << 1.5 * hand / 2 << true;
    QTest::newRow("Brownian motion: fall of 1 s over 2 gaps")
        << 200.0 << 0.1 << r << 0.0 << 0.1e-6 << 1.0 << 2 << 25.0 << true << int(TLimit::BrownianFall)
        << 1.5 * std::sqrt(2 * DiffusionOf(r) * 1) / 20e-6 << true;
}

void TestReadingUncertainty::terms()
{
    QFETCH(double, voltage);
    QFETCH(double, step);
    QFETCH(double, radius);
    QFETCH(double, drift);
    QFETCH(double, driftSigma);
    QFETCH(double, fallSeconds);
    QFETCH(int, gaps);
    QFETCH(double, realSeconds);
    QFETCH(bool, brownian);
    QFETCH(int, term);
    QFETCH(double, expected);
    QFETCH(bool, largest);
    TMeasurement m;
    m.Voltage = voltage;
    m.VoltageStep = step;
    m.Radius = radius;
    m.Drift = drift;
    m.IncludeAnyway = true;
    m.Kind = fallSeconds > 0 ? TReadingKind::Fall : TReadingKind::Click;
    m.FallSeconds = fallSeconds;
    m.FallGaps = gaps;
    m.FallRealSeconds = realSeconds;
    m.Brownian = brownian;
    m.DriftUncertainty = driftSigma;
    const TUncertaintyTerms terms = UncertaintyTermsOf(m);
    const double value = TermOf(terms, TLimit(term));
    QVERIFY2(std::fabs(value / expected - 1) < 1e-4, qPrintable(QString::number(value, 'g', 8)));
    QCOMPARE(LargestTerm(terms) == TLimit(term), largest);
    // Each cause once: the offset is either bounded (nothing recorded) or recorded, never both.
    if (HasDrift(m))
        QVERIFY(terms.VoltageStep == 0 && terms.FloatingWindow == 0);
    else
        QVERIFY(terms.RemainingDrift == 0 && terms.Moving == 0 && terms.MeasuredDrift == 0);
    QVERIFY(terms.RemainingDrift == 0 || terms.Moving == 0);
    // Whatever the split, a drift recorded and not corrected for counts v² + σ² in all.
    if (HasDrift(m) && !IsDriftCorrected(m) && std::hypot(drift, driftSigma) > 0)
        QVERIFY(std::fabs(std::hypot(terms.RemainingDrift, terms.Moving, terms.MeasuredDrift) * FallSpeedOf(radius) /
                              std::hypot(drift, driftSigma) -
                          1) < 1e-4);
    // The reading's σ is every term in quadrature.
    const auto reading = ReadingOf(m);
    QVERIFY(reading);
    QVERIFY(std::fabs(reading->Uncertainty / std::fabs(reading->Charge) / terms.Total() - 1) < 1e-12);
    QVERIFY(terms.Total() >= value);
}

// A radius known only to 0,01 µm (read from a CSV export) adds 3 · 0,01 µm/√12 over r: at 0,50 µm
// it outweighs a drift of 0,05 µm/s; an exact radius adds nothing.
void TestReadingUncertainty::radiusReadFromACsv()
{
    TMeasurement m;
    m.Voltage = 200;
    m.VoltageStep = 0.1;
    m.Radius = 0.5e-6;
    m.Drift = 0.05e-6;
    QCOMPARE(UncertaintyTermsOf(m).RoundedRadius, 0.0);
    const double exact = UncertaintyTermsOf(m).Total();
    m.RadiusRounding = 0.01e-6;
    const TUncertaintyTerms terms = UncertaintyTermsOf(m);
    QVERIFY(std::fabs(terms.RoundedRadius / (3 * 0.01 / std::sqrt(12.0) / 0.5) - 1) < 1e-12);
    QCOMPARE(LargestTerm(terms), TLimit::RoundedRadius);
    QVERIFY(std::fabs(terms.Total() - std::hypot(exact, terms.RoundedRadius)) < 1e-15);
}

// What limits a log most: falls timed at 1:1 outweigh clicks set to whole volts; a row left out
// (here a moving one) is not asked. The estimate's places name the rows that count.
void TestReadingUncertainty::mainLimitOfALog()
{
    std::vector<TMeasurement> rows(4);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Number = static_cast<int>(i) + 1;
        rows[i].Voltage = 150;
        rows[i].Radius = 0.8e-6;
    }
    rows[1].Kind = TReadingKind::Fall;
    rows[1].FallSeconds = 0.4;
    rows[1].FallGaps = 2;
    rows[1].FallRealSeconds = 0.4;
    rows[2].Drift = 80e-6; // moving, not counted: its term (118 %) would outweigh the reaction time (80 %)
    const std::vector<TLeftOut> reasons = WhyLeftOut(rows);
    QCOMPARE(reasons[2], TLeftOut::Moving);
    QCOMPARE(MainLimit(rows, reasons), TLimit::Reaction);
    rows[1].Kind = TReadingKind::Click;
    for (std::size_t i : {0, 1, 3})
        rows[i].Drift = 0.3e-6; // clicks that still drifted: 0,4 % of the fall speed
    QCOMPARE(MainLimit(rows, WhyLeftOut(rows)), TLimit::RemainingDrift);
    for (std::size_t i : {0, 1, 3}) {
        rows[i].Drift = std::nan(""); // none recorded (an old file): bounded by the step and the window
        rows[i].Voltage = 20;         // 1 V over 20 V: 1,4 %, more than the floating window's 0,4 %
    }
    QCOMPARE(MainLimit(rows, WhyLeftOut(rows)), TLimit::VoltageStep);
    QCOMPARE(RowNumbersOf(rows, WhyLeftOut(rows), {0, 2}), (std::vector<int>{1, 4}));
}

void TestReadingUncertainty::unfittingChargeLeftOut_data()
{
    QTest::addColumn<QList<double>>("multiples"); // of e, each to 0,3 %
    QTest::addColumn<QList<int>>("unfitting");
    QTest::addColumn<int>("outcome");
    using O = TChargeEstimate::Outcome;
    QTest::newRow("0,6 e beside 3, 5, 7 e") << QList<double>{0.6, 3, 5, 7} << QList<int>{0} << int(O::Unique);
    QTest::newRow("1,4 e beside them") << QList<double>{3, 1.4, 5, 7} << QList<int>{1} << int(O::Unique);
    // 2,35 e fits 2 · 1,88·10⁻¹⁹ C: it stays in, and no single value fits all four.
    QTest::newRow("2,35 e fits 2 · 1,88 e′") << QList<double>{3, 5, 2.35, 7} << QList<int>{} << int(O::Ambiguous);
    QTest::newRow("two of three unfitting: too few") << QList<double>{0.6, 3, 1.4} << QList<int>{0, 2}
                                                     << int(O::TooFewReadings);
}

void TestReadingUncertainty::unfittingChargeLeftOut()
{
    QFETCH(QList<double>, multiples);
    QFETCH(QList<int>, unfitting);
    QFETCH(int, outcome);
    std::vector<TChargeReading> readings;
    for (double n : multiples)
        readings.push_back({-n * kE, 0.003 * n * kE});
    const TChargeEstimate estimate = EstimateElementaryCharge(readings);
    QCOMPARE(int(estimate.Result), outcome);
    QCOMPARE(estimate.Unfitting, std::vector<std::size_t>(unfitting.begin(), unfitting.end()));
    QCOMPARE(estimate.Readings, multiples.size() - unfitting.size());
    if (outcome == int(TChargeEstimate::Outcome::Unique) && unfitting.size() == 1)
        QVERIFY(std::fabs(estimate.Candidates.front().ElementaryCharge / kE - 1) < 0.003);
}

// A droplet of 1 µm with 5 e watched for 8 s under Brownian motion, at its balance and 10 % above
// it (a drift of about 10 µm/s against the jitter's 1,7 µm/s): over 20 seeds the one at balance is
// hardly ever flagged, the other always.
void TestReadingUncertainty::driftUnderBrownianMotion()
{
    const double radius = 1e-6, charge = 5 * kE;
    const double balance = static_cast<double>(DropletMass(radius) * kGravity * kPlateDistance) / charge;
    int flaggedAtBalance = 0, flaggedOff = 0;
    double worstOff = 0; // the corrected charge's distance from the true one, in its σ
    for (int seed = 1; seed <= 20; ++seed)
        for (const double u : {balance, 1.1 * balance}) {
            DropletCount = 0;
            AddDroplet(0, 0, 0, 0, charge, radius);
            TLab lab;
            lab.ExtraRandom().Seed(static_cast<std::uint64_t>(seed));
            lab.SetBrownianMotion(true);
            const long double dt = 1e-3L;
            for (int i = 0; i < 8000; ++i) {
                ExactStep(Droplets[1], u, dt); // as the steady slow motion steps
                BrownianStep(Droplets[1], dt, lab.ExtraRandom());
                lab.Clock().Advance(dt);
                lab.DriftWatch().Observe(Droplets, DropletCount, lab.Clock().Seconds());
            }
            const TMeasurement m = SnapshotOf(Droplets[1], Droplets.Identity(1), lab, true);
            QVERIFY(m.Brownian && HasDrift(m));
            // Watched from the first pass: just under 8 s.
            QVERIFY(std::fabs(m.DriftUncertainty / std::sqrt(2 * DiffusionOf(radius) / 8) - 1) < 1e-3);
            (u == balance ? flaggedAtBalance : flaggedOff) += IsMoving(m);
            // Corrected for the drift watched, the reading finds the droplet's charge to within its σ
            // at balance and 10 % off it alike (the formula alone is 9 % off there).
            TMeasurement atU = m; // the droplet was stepped at u, not at the lab's voltage
            atU.Voltage = u;
            const TChargeReading reading = *ReadingOf(atU);
            worstOff = std::max(worstOff, std::fabs(reading.Charge + charge) / reading.Uncertainty);
        }
    QVERIFY2(worstOff < 4, qPrintable(QString::number(worstOff)));
    QVERIFY2(flaggedAtBalance <= 2, qPrintable(QString::number(flaggedAtBalance)));
    QCOMPARE(flaggedOff, 20);
    // A change of the voltage starts the watch anew: nothing to tell before the next pass.
    TLab lab;
    lab.SetBrownianMotion(true);
    lab.DriftWatch().Observe(Droplets, DropletCount, lab.Clock().Seconds());
    lab.SetWholeVolts(300);
    const TMeasurement unwatched = SnapshotOf(Droplets[1], Droplets.Identity(1), lab, true);
    QVERIFY(!HasDrift(unwatched));
    QCOMPARE(WhyLeftOut(unwatched), TLeftOut::Unwatched); // nothing says it floated: it does not count
    DropletCount = 0;
}

// Worked by hand for 0,50 µm at 200 V: q = (4/3)π·875,3·9,81·0,006·r³/U = 1,34879·10⁻¹⁹ C and the
// fall speed 2ρgr²/(9η) = 26,5021 µm/s. Rising at a watched 1,0 µm/s the field holds weight and
// friction, |q| = 1,34879·10⁻¹⁹·(1 + 1,0/26,5021) = 1,39969·10⁻¹⁹ C, known to |q|·σ/v_f. Without
// Brownian motion the row is the formula's. A watch too brief for a 0,30 µm droplet (v_f 9,54 µm/s)
// leaves its charge within 3 σ of zero; a droplet all but falling freely, counted anyway, carries
// no charge a droplet of this apparatus has.
void TestReadingUncertainty::chargeCorrectedForTheWatchedDrift_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("drift");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<bool>("brownian");
    QTest::addColumn<bool>("anyway");
    QTest::addColumn<double>("charge");      // C, as counted
    QTest::addColumn<double>("uncertainty"); // C; 0: not checked
    QTest::addColumn<int>("reason");
    const int none = int(TLeftOut::None);
    QTest::newRow("Brownian, rising at 1,0 ± 0,8 µm/s")
        << 200.0 << 0.5e-6 << 1.0e-6 << 0.8e-6 << true << false << -1.39969e-19 << 1.34879e-19 * 0.8 / 26.5021 << none;
    QTest::newRow("Brownian, sinking at 1,0 ± 0,8 µm/s")
        << 200.0 << 0.5e-6 << -1.0e-6 << 0.8e-6 << true << false << -1.34879e-19 * (1 - 1.0 / 26.5021) << 1.34879e-19 * 0.8 / 26.5021
        << none;
    QTest::newRow("no Brownian motion: as the formula gives it")
        << 200.0 << 0.5e-6 << 0.3e-6 << 0.0 << false << false << -1.34879e-19 << 0.0 << none;
    // At 20 V: q = 1,34879·10⁻¹⁹ C·0,216·10, the formula's 1,8 e.
    QTest::newRow("0,30 µm watched to 3,0 µm/s: 3,2 σ from zero")
        << 20.0 << 0.3e-6 << 0.0 << 3.0e-6 << true << false << -1.34879e-19 * 2.16 << 0.0 << none;
    QTest::newRow("0,30 µm watched to 3,5 µm/s: within 3 σ of zero")
        << 20.0 << 0.3e-6 << 0.5e-6 << 3.5e-6 << true << false << -1.34879e-19 * 2.16 * (1 + 0.5 / 9.54077) << 0.0
        << int(TLeftOut::WatchedTooBriefly);
    QTest::newRow("all but falling freely, counted anyway")
        << 200.0 << 0.5e-6 << -26.4e-6 << 0.01e-6 << true << true << -1.348795e-19 * (1 - 26.4 / 26.5021389) << 0.0
        << int(TLeftOut::Implausible);
}

void TestReadingUncertainty::chargeCorrectedForTheWatchedDrift()
{
    QFETCH(double, voltage);
    QFETCH(double, radius);
    QFETCH(double, drift);
    QFETCH(double, sigma);
    QFETCH(bool, brownian);
    QFETCH(bool, anyway);
    QFETCH(double, charge);
    QFETCH(double, uncertainty);
    QFETCH(int, reason);
    TMeasurement m;
    m.Number = 1;
    m.Voltage = voltage;
    m.VoltageStep = 0.1;
    m.Radius = radius;
    m.Drift = drift;
    m.DriftUncertainty = sigma;
    m.Brownian = brownian;
    m.IncludeAnyway = anyway;
    const std::optional<double> q = ReadingCharge(m);
    QVERIFY(q);
    QVERIFY2(std::fabs(*q / charge - 1) < 2e-5, qPrintable(QString::number(*q, 'g', 8)));
    QCOMPARE(int(WhyLeftOut(m)), reason);
    if (uncertainty > 0)
        QVERIFY2(std::fabs(ReadingOf(m)->Uncertainty / uncertainty - 1) < 2e-5,
                 qPrintable(QString::number(ReadingOf(m)->Uncertainty, 'g', 8)));
    // The row shows the charge it counts, and beside it the formula's where the two differ.
    const TRowCells cells = RowCells({m}, 0, WhyLeftOut(m), 0, 1, true);
    QVERIFY(std::fabs(cells.Charge->Value / (charge * 1e19) - 1) < 2e-5);
    QCOMPARE(cells.FormulaCharge.has_value(), brownian);
    if (brownian)
        QVERIFY(std::fabs(cells.FormulaCharge->Value / (*ChargeOf(m.Voltage, m.Radius) * 1e19) - 1) < 1e-12);
    QCOMPARE(cells.Note == TRowNote::WatchedTooBriefly, reason == int(TLeftOut::WatchedTooBriefly));
}

namespace {

// A hash of what the estimate makes of 3,000 rows without Brownian motion (clicks and falls, moving
// and counted anyway, rounded radii, repeated droplets, 0 V): every reading's charge and σ to the
// bit, every row's reason, and the estimate of each dozen rows. The rows come from splitmix64, the
// same on every platform.
std::uint64_t NonBrownianFingerprint()
{
    std::uint64_t state = 0x2545F4914F6CDD1DULL, hash = 1469598103934665603ULL;
    const auto next = [&state] { // splitmix64: the same numbers on every platform
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    const auto unit = [&next] { return static_cast<double>(next() >> 11) * 0x1p-53; };
    const auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ULL;
    };
    const auto mixDouble = [&mix](double value) { mix(&value, sizeof value); };
    std::vector<TMeasurement> rows;
    for (int i = 0; i < 3000; ++i) {
        TMeasurement m;
        m.Number = i + 1;
        m.VoltageStep = unit() < 0.5 ? 0.1 : 1;
        m.Voltage = std::round((unit() * 520 - 20) * 10) / 10;
        m.Radius = 0.3e-6 + unit() * 0.79e-6;
        m.Drift = unit() < 0.1 ? std::nan("") : (unit() - 0.5) * 4e-6;
        m.Droplet = 1 + next() % 2000;
        m.IncludeAnyway = unit() < 0.3;
        if (unit() < 0.3) {
            m.Kind = TReadingKind::Fall;
            m.FallGaps = 1 + static_cast<int>(next() % 6);
            m.FallSeconds = std::round(unit() * 2000) / 100 + 0.01;
            m.FallRealSeconds = unit() < 0.5 ? 0 : m.FallSeconds * 25;
        }
        m.RadiusRounding = unit() < 0.2 ? 0.01e-6 : 0;
        rows.push_back(m);
    }
    const std::vector<TLeftOut> reasons = WhyLeftOut(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int reason = static_cast<int>(reasons[i]);
        mix(&reason, sizeof reason);
        if (const auto reading = ReadingOf(rows[i])) {
            mixDouble(reading->Charge);
            mixDouble(reading->Uncertainty);
        }
    }
    for (std::size_t start = 0; start + 12 <= rows.size(); start += 12) {
        const std::vector<TMeasurement> dozen(rows.begin() + static_cast<long>(start), rows.begin() + static_cast<long>(start + 12));
        const TChargeEstimate estimate = EstimateElementaryCharge(EstimateReadings(dozen));
        const int outcome = static_cast<int>(estimate.Result);
        mix(&outcome, sizeof outcome);
        for (const TChargeCandidate& c : estimate.Candidates) {
            mixDouble(c.ElementaryCharge);
            mixDouble(c.StandardError);
        }
    }
    return hash;
}

} // namespace

// The correction for a watched drift is for Brownian motion alone: rows without it give what they
// gave before it came, bit for bit (the hash as that program computed it, with these rows).
void TestReadingUncertainty::rowsWithoutBrownianMotionUnchanged()
{
    QCOMPARE(NonBrownianFingerprint(), std::uint64_t{0x348ba986947018f3});
}

// The mean drift over the whole watch: its spread over many droplets at balance is √(2D/T) for
// T of 2, 12 and 30 s, as the reading says (a watch cut back to at most 10 s gave 5 to 10 s).
void TestReadingUncertainty::watchedLongerKnowsMore_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("2 s") << 2.0;
    QTest::newRow("12 s") << 12.0;
    QTest::newRow("30 s") << 30.0;
}

void TestReadingUncertainty::watchedLongerKnowsMore()
{
    QFETCH(double, seconds);
    const double radius = 0.7e-6, charge = 4 * kE;
    const long double balance = DropletMass(radius) * kGravity * kPlateDistance / charge;
    const double expected = std::sqrt(2 * DiffusionOf(radius) / seconds);
    constexpr int droplets = 400;
    double sumSquares = 0;
    for (int seed = 1; seed <= droplets; ++seed) {
        DropletCount = 0;
        AddDroplet(0, 0, 0, 0, charge, radius);
        TLab lab;
        lab.ExtraRandom().Seed(static_cast<std::uint64_t>(seed));
        lab.SetBrownianMotion(true);
        const long double dt = 0.05L;
        lab.DriftWatch().Observe(Droplets, DropletCount, lab.Clock().Seconds());
        for (int i = 0; i < std::lround(seconds / 0.05); ++i) {
            ExactStep(Droplets[1], balance, dt);
            BrownianStep(Droplets[1], dt, lab.ExtraRandom());
            lab.Clock().Advance(dt);
            lab.DriftWatch().Observe(Droplets, DropletCount, lab.Clock().Seconds());
        }
        const TMeasurement m = SnapshotOf(Droplets[1], Droplets.Identity(1), lab, true);
        QVERIFY(std::fabs(m.DriftUncertainty / expected - 1) < 1e-6);
        sumSquares += m.Drift * m.Drift;
    }
    DropletCount = 0;
    // 400 droplets tell the spread to about 4 %.
    const double spread = std::sqrt(sumSquares / droplets);
    QVERIFY2(std::fabs(spread / expected - 1) < 0.15, qPrintable(QString::number(spread / expected)));
}

// A fall timed too fast for q within 5 % names the most line gaps and the least slow motion that
// give it within 2 %: q ∝ t^(−3/2), so the hand's 0,20 s over R real seconds gives 1,5 · 0,20 s / R
// and the hundredths 1,5 · 0,01 s/√12 over t.
void TestReadingUncertainty::fallAdvice_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<double>("realSeconds");
    QTest::addColumn<bool>("brownian");
    QTest::addColumn<bool>("advised");
    QTest::addColumn<int>("slowMotion");
    QTest::addColumn<double>("better");
    const auto sigma = [](double t, double real) { return std::hypot(1.5 * 0.01 / std::sqrt(12.0) / t, 1.5 * 0.2 / real); };
    QTest::newRow("6 gaps in 3 s at 1:50: well within") << 3.0 << 6 << 150.0 << false << false << 0 << 0.0;
    QTest::newRow("1 gap in 0,10 s at 1:5") << 0.1 << 1 << 0.5 << false << true << 50 << sigma(0.6, 0.6 * 50);
    QTest::newRow("2 gaps in 1 s at 1:5") << 1.0 << 2 << 5.0 << false << true << 10 << sigma(3, 3 * 10);
    QTest::newRow("2 gaps in 1 s at 1:10: within") << 1.0 << 2 << 10.0 << false << false << 0 << 0.0;
    // Under Brownian motion the jitter over 60 µm alone exceeds 2 %: the best the lab offers.
    const double spread = 1.5 * std::sqrt(2 * DiffusionOf(FallSpeedRadius(60e-6 / 1.8)) * 1.8) / 60e-6;
    QTest::newRow("Brownian motion: 2 gaps in 0,60 s at 1:5")
        << 0.6 << 2 << 3.0 << true << true << 50 << std::hypot(sigma(1.8, 1.8 * 50), spread);
}

void TestReadingUncertainty::fallAdvice()
{
    QFETCH(double, seconds);
    QFETCH(int, gaps);
    QFETCH(double, realSeconds);
    QFETCH(bool, brownian);
    QFETCH(bool, advised);
    QFETCH(int, slowMotion);
    QFETCH(double, better);
    const std::optional<TFallAdvice> advice = FallAdviceFor(seconds, gaps, realSeconds, brownian);
    QCOMPARE(advice.has_value(), advised);
    if (!advised)
        return;
    QCOMPARE(advice->Gaps, kMostFallGaps);
    QCOMPARE(advice->SlowMotion, slowMotion);
    QVERIFY2(std::fabs(advice->Better / better - 1) < 1e-3, qPrintable(QString::number(advice->Better)));
    QVERIFY(advice->Uncertainty > kFallAdviceLimit);
    QCOMPARE(advice->Better <= kFallAdviceTarget, !brownian);
}

void TestReadingUncertainty::stopwatchKeepsRealTime()
{
    TSimulatedClock clock;
    TStopwatch watch(clock);
    watch.Start(10.0);
    clock.Advance(0.1L);
    watch.Stop(12.5);
    QCOMPARE(watch.RealElapsed(), 2.5);
    watch.Start(20.0); // a second run adds to the first
    QCOMPARE(watch.RealElapsed(21.0), 3.5);
    QCOMPARE(static_cast<double>(watch.Elapsed()), 0.1);
    watch.Reset();
    QCOMPARE(watch.RealElapsed(), 0.0);
    QCOMPARE(watch.Running(), false);
}

void TestReadingUncertainty::studentQuantiles_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("freedom");
    QTest::addColumn<double>("t"); // from a printed table
    QTest::newRow("97,5 %, 1") << 0.975 << 1 << 12.706;
    QTest::newRow("97,5 %, 2") << 0.975 << 2 << 4.303;
    QTest::newRow("97,5 %, 3") << 0.975 << 3 << 3.182;
    QTest::newRow("97,5 %, 10") << 0.975 << 10 << 2.228;
    QTest::newRow("97,5 %, 30") << 0.975 << 30 << 2.042;
    QTest::newRow("99,5 %, 1") << 0.995 << 1 << 63.657;
    QTest::newRow("99,5 %, 5") << 0.995 << 5 << 4.032;
}

void TestReadingUncertainty::studentQuantiles()
{
    QFETCH(double, p);
    QFETCH(int, freedom);
    QFETCH(double, t);
    QVERIFY2(std::fabs(StudentQuantile(p, freedom) - t) < 0.0006, qPrintable(QString::number(StudentQuantile(p, freedom), 'f', 5)));
}

QTEST_APPLESS_MAIN(TestReadingUncertainty)
#include "tst_reading_uncertainty.moc"
