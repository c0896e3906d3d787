// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's arithmetic: charges, the estimate of e, the histogram and the CSV text.
#include "model/charge_histogram.h"
#include "model/measurement.h"
#include "csv_texts.h"
#include "model/rows_in_estimate.h"
#include "model/row_cells.h"
#include "model/row_words.h"
#include "model/number_text.h"

#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <numeric>
#include <random>

namespace {
const double kE = static_cast<double>(kElementaryCharge);
} // namespace

class TestMeasurement : public QObject {
    Q_OBJECT
private slots:
    void chargeFromVoltageAndRadius_data();
    void chargeFromVoltageAndRadius();
    void noChargeAtZeroVolts();
    void estimate_data();
    void estimate();
    void noEstimateFromNonsense_data();
    void noEstimateFromNonsense();
    void estimateOfAnyCharges_data();
    void estimateOfAnyCharges();
    void moreReadingsNarrowTheList();
    void estimateFromNonMultiplesIsNotConfident();
    void widenedErrorAndThePrecisionBound_data();
    void widenedErrorAndThePrecisionBound();
    void histogramShowsTheRowsThatCount();
    void rowCells_data();
    void rowCells();
    void rowWords_data();
    void rowWords();
    void histogramBins();
    void histogramBinsFitTheWidth_data();
    void histogramBinsFitTheWidth();
    void numbersInAnyLocale_data();
    void numbersInAnyLocale();
    void csvRoundTrip();
    void voltageShownAsComputed_data();
    void voltageShownAsComputed();
    void csvWithADecimalPointOpensAsColumns();
    void standardErrorKeepsADigit_data();
    void standardErrorKeepsADigit();
};

void TestMeasurement::chargeFromVoltageAndRadius_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("charges"); // q/e
    // Worked by hand: m g d = 875.3·(4/3)π r³·9.81·0.006; for r = 0.5 µm that is 2.6976e-17 J,
    // which at 168.37 V is one elementary charge.
    // The upper plate positive holds a negative droplet up; reversed, a positive one.
    QTest::newRow("0.50 µm at 168.37 V: -1 e") << 168.37 << 0.5e-6 << -1.0;
    QTest::newRow("0.50 µm at 84.185 V: -2 e") << 84.185 << 0.5e-6 << -2.0;
    QTest::newRow("1.09 µm at 436.10 V: -4 e") << 436.10 << 1.09e-6 << -4.0;
    QTest::newRow("0.30 µm at 3.637 V: -10 e") << 3.637 << 0.3e-6 << -10.0;
    QTest::newRow("reversed, 0.50 µm at -168.37 V: +1 e") << -168.37 << 0.5e-6 << 1.0;
}

void TestMeasurement::chargeFromVoltageAndRadius()
{
    QFETCH(double, voltage);
    QFETCH(double, radius);
    QFETCH(double, charges);
    const auto q = ChargeOf(voltage, radius);
    QVERIFY(q.has_value());
    QVERIFY2(qAbs(*q / kE / charges - 1) < 1e-3, qPrintable(QString::number(*q / kE)));
}

void TestMeasurement::noChargeAtZeroVolts()
{
    QVERIFY(!ChargeOf(0, 0.5e-6).has_value());
    const std::string csv = GermanCsv({{1, 0, 0.5e-6, -26.5e-6}});
    QCOMPARE(QString::fromStdString(csv).split("\r\n").at(2), QStringLiteral("1;0;0,50;;;-26,50;bewegt sich;Klick;;;nein;;moving last-row"));
}

namespace {

// A reading as a pupil takes it: a droplet of n elementary charges, its radius chosen from the
// sprayable ones so that it floats near the target voltage, the voltage set to the nearest whole
// volt, and the charge computed from that voltage, with the uncertainty of whole volts.
TMeasurement WholeVoltReading(int multiple, double targetVoltage)
{
    double bestRadius = 0.3e-6, bestVoltage = 0;
    for (int step = 0; step < 80; ++step) {
        const double radius = 0.3e-6 + step * 1e-8;
        const double balance = -*ChargeOf(1, radius) / (multiple * kE); // |q(1 V)|/|q| = U
        if (balance <= 500 && std::abs(balance - targetVoltage) < std::abs(bestVoltage - targetVoltage)) {
            bestRadius = radius;
            bestVoltage = balance;
        }
    }
    return TMeasurement{0, std::round(bestVoltage), bestRadius, 0};
}

std::vector<TChargeReading> WholeVoltReadings(const QList<int>& multiples)
{
    std::vector<TMeasurement> rows;
    for (int i = 0; i < multiples.size(); ++i)
        rows.push_back(WholeVoltReading(multiples[i], 120 + 90 * i)); // other droplets, other voltages
    return EstimateReadings(rows);
}

std::vector<TChargeReading> Readings(const QList<double>& multiples, double relativeUncertainty)
{
    std::vector<TChargeReading> readings;
    for (double n : multiples)
        readings.push_back({n * kE, std::fabs(n * kE) * relativeUncertainty});
    return readings;
}

} // namespace

void TestMeasurement::estimate_data()
{
    QTest::addColumn<QList<int>>("multiples");
    QTest::addColumn<bool>("ambiguous");
    // Charges that share a factor fit other e′ = q/n in 1.3 … 1.9·10⁻¹⁹ C exactly as well.
    QTest::newRow("7, 7, 7 e: 1.40 / 1.60 / 1.87") << QList<int>{7, 7, 7} << true;
    QTest::newRow("9, 9, 9, 9 e") << QList<int>{9, 9, 9, 9} << true;
    QTest::newRow("10, 10, 10 e") << QList<int>{10, 10, 10} << true;
    QTest::newRow("5, 10, 5 e: also 1.335") << QList<int>{5, 10, 5} << true;
    // A reading that tells the candidates apart ends the ambiguity.
    QTest::newRow("5, 10, 5, 3 e") << QList<int>{5, 10, 5, 3} << false;
    // These fix e: 1 e admits no other multiple in the range; 2, 4, 6 share the factor 2, but
    // 2 e / 1 = 3.2·10⁻¹⁹ C lies outside it.
    QTest::newRow("1, 2, 3 e") << QList<int>{1, 2, 3} << false;
    QTest::newRow("3, 4, 5, 7 e") << QList<int>{3, 4, 5, 7} << false;
    QTest::newRow("2, 4, 6 e") << QList<int>{2, 4, 6} << false;
    QTest::newRow("1 … 10 e") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << false;
}

// Regression: three 7 e droplets gave a confident e ≈ 1.40·10⁻¹⁹ C with a small spread.
void TestMeasurement::estimate()
{
    QFETCH(QList<int>, multiples);
    QFETCH(bool, ambiguous);
    const TChargeEstimate estimate = EstimateElementaryCharge(WholeVoltReadings(multiples));
    QCOMPARE(estimate.Readings, multiples.size());
    QString candidates;
    for (const TChargeCandidate& c : estimate.Candidates)
        candidates += QString::number(c.ElementaryCharge * 1e19, 'f', 3) + QStringLiteral(" (scatter ") +
                      QString::number(c.Scatter, 'g', 2) + QStringLiteral(") ");
    if (ambiguous) {
        QVERIFY2(estimate.Result == TChargeEstimate::Outcome::Ambiguous, qPrintable(candidates));
        QVERIFY(estimate.Candidates.size() >= 2);
        const bool trueValueAmongThem = std::any_of(estimate.Candidates.begin(), estimate.Candidates.end(),
            [](const TChargeCandidate& c) { return std::abs(c.ElementaryCharge / kE - 1) < 0.01; });
        QVERIFY2(trueValueAmongThem, qPrintable(candidates));
        // Charges that share a factor: the window advises droplets of other charges.
        QVERIFY(estimate.CommonFactor > 1);
    } else {
        QVERIFY2(estimate.Result == TChargeEstimate::Outcome::Unique, qPrintable(candidates));
        QCOMPARE(estimate.Candidates.size(), std::size_t{1});
        const TChargeCandidate& e = estimate.Candidates.front();
        QVERIFY2(std::abs(e.ElementaryCharge / kE - 1) < 0.01, qPrintable(candidates));
        QCOMPARE(e.Multiples, std::vector<int>(multiples.begin(), multiples.end()));
        // The standard error of the weighted mean: whole volts at 120 V and more, and the floating
        // window, leave a few tenths of a per cent.
        QVERIFY2(e.StandardError > 0 && e.StandardError < 0.005 * kE, qPrintable(QString::number(e.StandardError / kE)));
        QVERIFY2(std::abs(e.ElementaryCharge - kE) <= 3 * e.StandardError, qPrintable(candidates));
    }
}

void TestMeasurement::noEstimateFromNonsense_data()
{
    QTest::addColumn<QList<double>>("multiples"); // of e
    QTest::addColumn<int>("outcome");
    using O = TChargeEstimate::Outcome;
    QTest::newRow("a single reading") << QList<double>{3} << int(O::TooFewReadings);
    QTest::newRow("two readings") << QList<double>{3, 4} << int(O::TooFewReadings);
    QTest::newRow("none") << QList<double>{} << int(O::TooFewReadings);
    QTest::newRow("a zero charge") << QList<double>{1, 0, 2} << int(O::InvalidCharge);
    QTest::newRow("two of three charges too large: left out") << QList<double>{3, 41, 1e6} << int(O::TooFewReadings);
    QTest::newRow("a third of e: left out") << QList<double>{0.3, 2, 3} << int(O::TooFewReadings);
    // 0.6 e fits no multiple of any e′ in range: each is left out, and three are too few.
    QTest::newRow("0.6 e: no e′ in range") << QList<double>{0.6, 0.6, 0.6} << int(O::TooFewReadings);
}

void TestMeasurement::noEstimateFromNonsense()
{
    QFETCH(QList<double>, multiples);
    QFETCH(int, outcome);
    const TChargeEstimate estimate = EstimateElementaryCharge(Readings(multiples, 0.001));
    QCOMPARE(int(estimate.Result), outcome);
    QVERIFY(estimate.Candidates.empty());
}

void TestMeasurement::estimateOfAnyCharges_data()
{
    QTest::addColumn<QList<double>>("multiples"); // of e
    QTest::addColumn<double>("uncertainty");      // relative, each reading
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("leftOut");
    using O = TChargeEstimate::Outcome;
    // With the polarity reversed a droplet's charge is negative: its size counts.
    QTest::newRow("negative charges") << QList<double>{1, -2, 3} << 0.002 << int(O::Unique) << 0;
    // Regression: 6.5·10⁻¹⁵ C (about 40,000 e) froze the window for seconds on every refresh.
    QTest::newRow("oversized readings left out") << QList<double>{1, 2, 3, 40000, 125000} << 0.002 << int(O::Unique) << 2;
    QTest::newRow("40 e is still a droplet") << QList<double>{1, 2, 3, 40} << 0.002 << int(O::Unique) << 0;
    // Three falls timed over one line gap (5 % each) bound e only roughly.
    QTest::newRow("coarse readings: imprecise") << QList<double>{1, 2, 1} << 0.05 << int(O::Imprecise) << 0;
}

void TestMeasurement::estimateOfAnyCharges()
{
    QFETCH(QList<double>, multiples);
    QFETCH(double, uncertainty);
    QFETCH(int, outcome);
    QFETCH(int, leftOut);
    const TChargeEstimate estimate = EstimateElementaryCharge(Readings(multiples, uncertainty));
    QCOMPARE(int(estimate.Result), outcome);
    QCOMPARE(estimate.LeftOut, leftOut);
    QCOMPARE(estimate.Readings, multiples.size() - leftOut);
    QVERIFY(std::abs(estimate.Candidates.front().ElementaryCharge / kE - 1) < 0.01);
}

// More readings narrow the list: candidates that a few coarse readings cannot tell apart drop out
// as readings accumulate, because their χ² grows with every reading and the bound stays fixed.
void TestMeasurement::moreReadingsNarrowTheList()
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> charge(1, 10);
    std::normal_distribution<double> noise(0, 0.03);
    const int sessions = 300;
    int ambiguousAtThree = 0, ambiguousAtSixteen = 0, rightAtSixteen = 0;
    for (int session = 0; session < sessions; ++session) {
        std::vector<TChargeReading> readings;
        for (int i = 0; i < 16; ++i) {
            const double q = charge(random) * kE * (1 + noise(random));
            readings.push_back({q, 0.03 * std::fabs(q)});
            const TChargeEstimate estimate = EstimateElementaryCharge(readings);
            if (i == 2)
                ambiguousAtThree += estimate.Result == TChargeEstimate::Outcome::Ambiguous;
            if (i == 15) {
                ambiguousAtSixteen += estimate.Result == TChargeEstimate::Outcome::Ambiguous;
                rightAtSixteen += estimate.Candidates.size() == 1 &&
                                  std::abs(estimate.Candidates.front().ElementaryCharge / kE - 1) < 0.02;
            }
        }
    }
    const QString figures = QStringLiteral("ambiguous at 3: %1, at 16: %2, one right candidate at 16: %3 of %4")
                                .arg(ambiguousAtThree).arg(ambiguousAtSixteen).arg(rightAtSixteen).arg(sessions);
    QVERIFY2(ambiguousAtThree > sessions / 4, qPrintable(figures));
    QVERIFY2(ambiguousAtSixteen * 4 < ambiguousAtThree, qPrintable(figures));
    QVERIFY2(rightAtSixteen > sessions * 3 / 4, qPrintable(figures));
}

// Charges that are no multiples of one value (uniform in 1 … 10 e, 0,3 % each) must not give one
// confident value.
void TestMeasurement::estimateFromNonMultiplesIsNotConfident()
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anyCharge(1.0, 10.0);
    std::vector<TChargeReading> charges;
    for (int i = 0; i < 12; ++i) {
        const double q = anyCharge(random) * kE;
        charges.push_back({q, 0.003 * q});
    }
    const TChargeEstimate estimate = EstimateElementaryCharge(charges);
    QVERIFY(estimate.Result != TChargeEstimate::Outcome::TooFewReadings);
    const bool confident = estimate.Result == TChargeEstimate::Outcome::Unique && estimate.Candidates.front().Scatter <= 0.03;
    QVERIFY2(!confident, qPrintable(QString::number(estimate.Candidates.front().Scatter)));
}

// Four readings of 1 e, alternately (1 ± δ)·e, each with σ = s·e: the weighted mean is e, its
// standard error s·e/2. The uncertainties are trusted while χ² = 4δ²/s² = 3r stays within its 95 %
// bound for 3 degrees of freedom (7.8); beyond it the scatter stands in for them: the error widens
// by √r and by Student's t for 3 degrees of freedom over 2 (3.3068/2, from a table of t). A single
// value is stated only up to a relative standard error of 0,8 %.
void TestMeasurement::widenedErrorAndThePrecisionBound_data()
{
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("relativeError");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("widely");
    using O = TChargeEstimate::Outcome;
    const double t = 3.3068 / 2;
    QTest::newRow("scatter within the σ: not widened") << 0.004 << 0.9 << 0.002 << int(O::Unique) << false;
    QTest::newRow("χ² 3,3: by chance, not widened") << 0.004 << 1.1 << 0.002 << int(O::Unique) << false;
    QTest::newRow("χ² 8,1: beyond chance, widened") << 0.002 << 2.7 << 0.001 * std::sqrt(2.7) * t << int(O::Unique) << false;
    QTest::newRow("0,79 %: a value") << 0.0158 << 0.5 << 0.0079 << int(O::Unique) << false;
    QTest::newRow("0,81 %: a range") << 0.0162 << 0.5 << 0.0081 << int(O::Imprecise) << false;
    QTest::newRow("0,4 % widened past 0,8 %: a range") << 0.008 << 2.7 << 0.004 * std::sqrt(2.7) * t << int(O::Imprecise)
                                                        << false;
    // δ = s·√(3r/4): 2,9 % and 3,06 % around e, either side of the wide scatter.
    QTest::newRow("2,9 % scatter") << 0.005 << 44.85 << 0.0025 * std::sqrt(44.85) * t << int(O::Imprecise) << false;
    QTest::newRow("3,06 % scatter: wide") << 0.005 << 50.0 << 0.0025 * std::sqrt(50.0) * t << int(O::Imprecise) << true;
}

void TestMeasurement::widenedErrorAndThePrecisionBound()
{
    QFETCH(double, s);
    QFETCH(double, r);
    QFETCH(double, relativeError);
    QFETCH(int, outcome);
    QFETCH(bool, widely);
    const double e = static_cast<double>(kElementaryCharge);
    const double delta = s * std::sqrt(3 * r / 4);
    std::vector<TChargeReading> readings;
    for (int i = 0; i < 4; ++i)
        readings.push_back({e * (i % 2 == 0 ? 1 + delta : 1 - delta), s * e});
    const TChargeEstimate estimate = EstimateElementaryCharge(readings);
    QCOMPARE(int(estimate.Result), outcome);
    QCOMPARE(estimate.Candidates.size(), std::size_t{1});
    const TChargeCandidate& c = estimate.Candidates.front();
    QVERIFY2(std::abs(c.StandardError / e / relativeError - 1) < 1e-4,
             qPrintable(QString::number(c.StandardError / e, 'g', 8)));
    QCOMPARE(ScattersWidely(c), widely);
    const TChargeRange range = RangeOf(c);
    QVERIFY(std::abs((range.High - range.Low) / (4 * c.StandardError) - 1) < 1e-12); // ± 2 standard errors
}

// The histogram shows each counted reading once and the implausible ones; not a moving one, one
// repeated by a later fall row, or one without a charge (0 V). A reversed droplet shows its size.
void TestMeasurement::histogramShowsTheRowsThatCount()
{
    const auto row = [](double voltage, double radius, double drift, std::uint64_t droplet, bool fall = false) {
        TMeasurement m{0, voltage, radius, drift, droplet, false};
        m.Kind = fall ? TReadingKind::Fall : TReadingKind::Click;
        return m;
    };
    const std::vector<TMeasurement> rows{
        row(168.37, 0.5e-6, 0, 1),         // 1 e
        row(-84.185, 0.5e-6, 0, 2),        // −2 e, reversed
        row(168.37, 0.5e-6, 0, 1, true),   // the same droplet's fall row: counts once
        row(100, 0.5e-6, 3e-6, 3),         // moving
        row(0, 0.5e-6, 0, 4),              // no charge at 0 V
        row(0.5, 1.5e-6, 0, 5),            // far beyond 40 e
    };
    const std::vector<TLeftOut> reasons = WhyLeftOut(rows);
    const std::vector<double> charges = HistogramCharges(rows, reasons);
    QCOMPARE(charges.size(), std::size_t{3});
    QVERIFY(std::abs(charges[0] / kE - 1) < 1e-3);
    QVERIFY(std::abs(charges[1] / kE - 2) < 1e-3);
    QVERIFY(charges[2] / kE > kMostElementaryCharges);
}

// What a row shows, decided once for the table and the CSV file: its note (a moving reading before
// anything else; the charge's note only while charges are shown), its numbers with their decimals.
void TestMeasurement::rowCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("chargesShown");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("countsOnceWith");
    QTest::addColumn<bool>("charge");
    QTest::addColumn<bool>("inEstimate");
    using N = TRowNote;
    QTest::newRow("floating") << 0 << true << int(N::None) << 0 << true << true;
    QTest::newRow("moving") << 1 << true << int(N::Moving) << 0 << true << false;
    QTest::newRow("moving, counted") << 2 << true << int(N::MovingCounted) << 0 << true << true;
    QTest::newRow("too large") << 3 << true << int(N::NotInEstimate) << 0 << true << false;
    QTest::newRow("too large, charges hidden: no note") << 3 << false << int(N::None) << 0 << true << false;
    QTest::newRow("fall row of row 1") << 4 << true << int(N::CountsOnce) << 1 << true << false;
    QTest::newRow("fall row, charges hidden: still once") << 4 << false << int(N::CountsOnce) << 1 << true << false;
    QTest::newRow("0 V: no charge") << 5 << true << int(N::None) << 0 << false << false;
}

void TestMeasurement::rowCells()
{
    QFETCH(int, row);
    QFETCH(bool, chargesShown);
    QFETCH(int, note);
    QFETCH(int, countsOnceWith);
    QFETCH(bool, charge);
    QFETCH(bool, inEstimate);
    const auto reading = [](int number, double voltage, double radius, double drift, std::uint64_t droplet) {
        TMeasurement m{number, voltage, radius, drift, droplet, false};
        return m;
    };
    std::vector<TMeasurement> rows{reading(1, 168.37, 0.5e-6, 0, 1), reading(2, 100, 0.5e-6, 3e-6, 2),
                                   reading(3, 100.5, 0.5e-6, -3e-6, 3), reading(4, 0.5, 1.5e-6, 0, 4),
                                   reading(5, 168.37, 0.5e-6, 0, 1), reading(6, 0, 0.5e-6, 0, 6)};
    rows[2].IncludeAnyway = true;
    rows[4].Kind = TReadingKind::Fall;
    rows[4].FallSeconds = 0.75;
    rows[4].FallGaps = 2;
    std::vector<std::size_t> repeats;
    const std::vector<TLeftOut> reasons = WhyLeftOut(rows, &repeats);
    const int decimals = VoltageDecimals(rows);
    const TRowCells cells = RowCells(rows, static_cast<std::size_t>(row), reasons[static_cast<std::size_t>(row)],
                                     repeats[static_cast<std::size_t>(row)], decimals, chargesShown);
    QCOMPARE(int(cells.Note), note);
    QCOMPARE(cells.CountsOnceWith, countsOnceWith);
    QCOMPARE(cells.Charge.has_value(), charge);
    QCOMPARE(cells.Multiple.has_value(), charge);
    QCOMPARE(cells.InEstimate, inEstimate);
    QCOMPARE(cells.Number, row + 1);
    QCOMPARE(cells.Voltage.Decimals, 1); // 100,5 V has tenths: the whole column shows them
    QCOMPARE(cells.Radius.Decimals, 2);
    QCOMPARE(cells.Radius.Value, rows[static_cast<std::size_t>(row)].Radius * 1e6);
    if (charge)
        QCOMPARE(cells.Charge->Decimals, 3);
    QCOMPARE(cells.Kind == TReadingKind::Fall, row == 4);
    if (row == 4)
        QCOMPARE(cells.FallSeconds.Value, 0.75);
}

// The note and pairing cells as both tables put them together, each with its own words; a number or
// a word that holds "%1" is not taken for a place to fill.
void TestMeasurement::rowWords_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<int>("xrays");
    QTest::addColumn<bool>("charges");
    QTest::addColumn<QString>("noteText");
    QTest::addColumn<QString>("pairingText");
    const int changed = int(TChargeAfterXrays::Changed), unchanged = int(TChargeAfterXrays::Unchanged),
              none = int(TChargeAfterXrays::NotIrradiated);
    QTest::newRow("plain") << int(TRowNote::None) << false << none << true << "" << "";
    QTest::newRow("paired") << int(TRowNote::None) << true << none << true << "" << "No. 3: 0.83, n 6/5";
    QTest::newRow("paired, charges hidden") << int(TRowNote::None) << true << none << false << "" << "No. 3: 0.83";
    // Regression: charges at the input limits that round to no whole e said "n 0/0".
    QTest::newRow("paired, below half an e") << int(TRowNote::None) << true << none << true << "" << "No. 3: 0.83";
    QTest::newRow("paired after X-rays") << int(TRowNote::None) << true << changed << true << ""
                                         << "No. 3: 0.83, n 6/5 | changed";
    QTest::newRow("X-rays alone") << int(TRowNote::None) << false << unchanged << true << "" << "unchanged";
    QTest::newRow("counts once") << int(TRowNote::CountsOnce) << false << none << true << "once as 12 12" << "";
    QTest::newRow("moving") << int(TRowNote::Moving) << false << none << true << "moving" << "";
    QTest::newRow("moving, counted") << int(TRowNote::MovingCounted) << false << none << true << "counted" << "";
    QTest::newRow("left out") << int(TRowNote::NotInEstimate) << false << none << true << "out" << "";
    QTest::newRow("unwatched") << int(TRowNote::Unwatched) << false << none << true << "unwatched" << "";
    QTest::newRow("watched too briefly") << int(TRowNote::WatchedTooBriefly) << false << none << true << "briefly" << "";
    // A charge corrected for its watched drift says so after any other note.
    QTest::newRow("drift-corrected") << int(TRowNote::None) << false << none << true << "corrected" << "";
    QTest::newRow("drift-corrected, counted moving") << int(TRowNote::MovingCounted) << false << none << true
                                                     << "counted; corrected" << "";
    QTest::newRow("drift-corrected, watched too briefly") << int(TRowNote::WatchedTooBriefly) << false << none << true
                                                          << "briefly" << "";
}

void TestMeasurement::rowWords()
{
    QFETCH(int, note);
    QFETCH(bool, paired);
    QFETCH(int, xrays);
    QFETCH(bool, charges);
    QFETCH(QString, noteText);
    QFETCH(QString, pairingText);
    TRowCells row;
    row.Note = static_cast<TRowNote>(note);
    row.CountsOnceWith = 12;
    if (QByteArray(QTest::currentDataTag()).startsWith("drift-corrected"))
        row.FormulaCharge = TShownNumber{-24.1, 3};
    const TNoteWords noteWords{"moving", "counted", "out", "unwatched", "briefly", "once as %1 %1", "corrected"};
    const TPairingWords pairingWords{"No. %1: %2", ", n %1/%2", "changed", "unchanged", " | "};
    std::optional<TPairing> pairing;
    if (paired)
        pairing = TPairing{3, 0.8333, 5, 6};
    if (QByteArray(QTest::currentDataTag()).endsWith("below half an e"))
        pairing = TPairing{3, 0.8333, 0, 0};
    QCOMPARE(QString::fromStdString(NoteWordsOf(row, noteWords)), noteText);
    QCOMPARE(QString::fromStdString(Arguments("%2 of %1", "%2", "%1")), QStringLiteral("%1 of %2")); // filled once
    QCOMPARE(QString::fromStdString(PairingWordsOf(pairing, static_cast<TChargeAfterXrays>(xrays), charges, pairingWords, ".")),
             pairingText);
}

void TestMeasurement::histogramBins()
{
    // Bins are centred on the multiples: 0.96, 1.0 and 1.04 e fall into one bin.
    const THistogram h = ChargeHistogram({0.96 * kE, 1.0 * kE, 1.04 * kE, 1.06 * kE, 2.94 * kE, 11.04 * kE, 11.06 * kE, 15 * kE});
    QCOMPARE(static_cast<int>(h.Bins.size()), 111);
    QCOMPARE(h.Bins[10], 3);  // [0.95, 1.05)
    QCOMPARE(h.Bins[11], 1);  // 1.06 e
    QCOMPARE(h.Bins[29], 1);  // 2.94 e
    QCOMPARE(h.Bins[110], 1); // 11.04 e, the last bin
    QCOMPARE(h.Outside, 2);   // 11.06 and 15 e lie beyond the chart, and are counted
    QCOMPARE(std::accumulate(h.Bins.begin(), h.Bins.end(), 0), 6);

    // Wider bins stay centred on the whole multiples: 2.76 … 3.24 e are one bar of 0.5 e.
    const THistogram wide = ChargeHistogram({2.76 * kE, 3.03 * kE, 3.07 * kE, 3.24 * kE, 3.26 * kE}, 2);
    QCOMPARE(static_cast<int>(wide.Bins.size()), 23);
    QCOMPARE(wide.CountAt(3), 4);
    QCOMPARE(wide.CountAt(3.5), 1);
    QCOMPARE(h.CountAt(1), 3);
}

// The finest bins whose bars are readable and apart: 8 px wide with a pixel between them.
void TestMeasurement::histogramBinsFitTheWidth_data()
{
    QTest::addColumn<double>("pixelsPerCharge");
    QTest::addColumn<int>("bins");
    QTest::newRow("wide window") << 95.0 << 10;
    QTest::newRow("just too narrow for tenths") << 89.9 << 5;
    QTest::newRow("beside the experiment") << 25.8 << 2;
    QTest::newRow("a sliver") << 5.0 << 1;
}

void TestMeasurement::histogramBinsFitTheWidth()
{
    QFETCH(double, pixelsPerCharge);
    QFETCH(int, bins);
    QCOMPARE(HistogramBinsPerCharge(pixelsPerCharge, 8), bins);
}

// What a row shows is the voltage its charge was computed from: once 124,3 V set by Shift+↑ and
// then a plain arrow showed "124". One format per column: tenths for all once one has them.
void TestMeasurement::voltageShownAsComputed_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("column"); // beside a row of 20 V set in whole volts
    QTest::newRow("whole volts") << 124.0 << 1.0 << 0 << "20;124";
    QTest::newRow("tenths, then a whole-volt step") << 124.3 << 1.0 << 1 << "20,0;124,3";
    QTest::newRow("set in tenths to a whole volt") << 124.0 << 0.1 << 1 << "20,0;124,0";
    QTest::newRow("reversed, with tenths") << -84.2 << 1.0 << 1 << "20,0;-84,2";
    QTest::newRow("0 V") << 0.0 << 1.0 << 0 << "20;0";
    QTest::newRow("the top") << 500.0 << 0.1 << 1 << "20,0;500,0";
}

void TestMeasurement::voltageShownAsComputed()
{
    QFETCH(double, voltage);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(QString, column);
    TMeasurement m{2, voltage, 0.5e-6, 0};
    m.VoltageStep = step;
    QCOMPARE(VoltageDecimals(m), decimals);
    const std::vector<TMeasurement> rows{{1, 20, 0.5e-6, 0}, m};
    QStringList shown;
    for (const QString& line : QString::fromStdString(GermanCsv(rows)).split("\r\n", Qt::SkipEmptyParts).mid(2))
        shown << line.section(';', 1, 1);
    QCOMPARE(shown.join(';'), column);
}

// With a decimal point the cells are separated by commas (an English spreadsheet put the whole
// row of a ";" file into one column), and a cell holding a comma is quoted: Python's csv sniffing,
// as a spreadsheet's import guesses, finds the twelve columns in every line.
void TestMeasurement::csvWithADecimalPointOpensAsColumns()
{
    QCOMPARE(CsvSeparator("."), ',');
    QCOMPARE(CsvSeparator(","), ';');
    std::vector<TMeasurement> rows{{1, 168.37, 0.5e-6, -0.12e-6, 7}, {2, 84.19, 0.5e-6, 0.1e-6, 7},
                                   {3, 3, 1.2e-6, 0, 8}, {4, 120, 0.6e-6, 2e-6, 9}};
    TCsvTexts english = GermanCsvTexts();
    english.Columns = {"No.", "U / V", "r / µm", "q / 10^-19 C", "q/e", "drift / µm/s", "note", "r from", "fall time / s",
                       "scale divisions", "in the estimate", "same droplet", "± drift / µm/s", "q by the formula / 10^-19 C",
                       "codes"};
    english.LeftOut = "above 40 e or below 0.4 e, not in the estimate";
    english.RowNumber = "No.";
    const std::string csv = MeasurementsToCsv(rows, true, ".", english);
    QVERIFY(csv.find("\"No. 1: U1/U2 = 2.00, n2/n1 = 2/1\"") != std::string::npos); // quoted: it holds a comma
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("log.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF");
    file.write(csv.c_str());
    file.close();
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, sys\n"
                                 "text = open(sys.argv[1], encoding='utf-8-sig', newline='').read()\n"
                                 "dialect = csv.Sniffer().sniff(text)\n"
                                 "rows = list(csv.reader(text.splitlines(), dialect))\n"
                                 "print(dialect.delimiter, sorted({len(r) for r in rows}), rows[4][6])\n"),
                  file.fileName()});
    if (!python.waitForStarted())
        QSKIP("python3 is not installed (scripts/install-deps --test installs it)");
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
             QStringLiteral(", [13] above 40 e or below 0.4 e, not in the estimate"));
}

void TestMeasurement::csvRoundTrip()
{
    std::vector<TMeasurement> written{{1, 168, 0.5e-6, -0.12e-6, 7}, {2, 437, 1.09e-6, 0.5e-6}, {3, 4, 0.3e-6, 1.25e-6},
                                      {4, -84.2, 0.5e-6, 0.1e-6, 7}};
    written[1].Kind = TReadingKind::Fall;
    written[1].FallSeconds = 3.21;
    written[1].FallGaps = 6;
    written[3].VoltageStep = 0.1;
    const QStringList lines = QString::fromStdString(GermanCsv(written)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral("Nr.;U in V;r in µm;q in 10^-19 C;q/e;Drift in µm/s;Hinweis;r aus;Fallzeit in s;"
                                      "Linienabstände;in der Schätzung;gleiches Tröpfchen;Kennungen"));
    QCOMPARE(lines[1], QStringLiteral("number;voltage_V;radius_um;charge_1e-19C;charge_per_e;drift_um_per_s;note;"
                                      "radius_from;fall_time_s;fall_gaps;in_estimate;same_droplet;codes"));
    QLocale german(QLocale::German);
    const QStringList codes{"", "", "moving", "paired-with=1 last-row"};
    for (int i = 0; i < 4; ++i) {
        const QStringList cells = lines[i + 2].split(';');
        QCOMPARE(cells.size(), 13);
        QCOMPARE(cells[12], codes[i]);
        QCOMPARE(cells[6], i == 2 ? QStringLiteral("bewegt sich") : QString()); // 1.25 µm/s is no floating
        QCOMPARE(cells[7], written[i].Kind == TReadingKind::Fall ? QStringLiteral("Fallzeit") : QStringLiteral("Klick"));
        QCOMPARE(cells[8], written[i].Kind == TReadingKind::Fall ? QStringLiteral("3,21") : QString());
        QCOMPARE(cells[9], written[i].Kind == TReadingKind::Fall ? QStringLiteral("6") : QString());
        QCOMPARE(cells[10], i == 2 ? QStringLiteral("nein") : QStringLiteral("ja"));
        bool ok = true;
        QCOMPARE(cells[0].toInt(), written[i].Number);
        QCOMPARE(german.toDouble(cells[1], &ok), written[i].Voltage);
        QVERIFY(ok);
        QCOMPARE(german.toDouble(cells[2], &ok), written[i].Radius * 1e6);
        QVERIFY(ok);
        const double q = *ChargeOf(written[i].Voltage, written[i].Radius);
        QVERIFY(qAbs(german.toDouble(cells[3], &ok) - q * 1e19) <= 0.0005);
        QVERIFY(ok);
        QVERIFY(qAbs(german.toDouble(cells[4], &ok) - q / kE) <= 0.005);
        QVERIFY(ok);
        QVERIFY(qAbs(german.toDouble(cells[5], &ok) - written[i].Drift * 1e6) <= 0.005);
        QVERIFY(ok);
        for (int number : {1, 2, 3, 4, 5, 8})
            QVERIFY(!cells[number].contains('.')); // decimal commas only
    }
    // The same droplet (7) at the other polarity: −1 e at 168 V, then +2 e at −84,2 V.
    QCOMPARE(lines[5].section(';', 1, 1), QStringLiteral("-84,2"));
    QCOMPARE(lines[5].section(';', 11, 11), QStringLiteral("Nr. 1: U1/U2 = -2,00, n2/n1 = -2/1"));
    // Without the charges (for exercises) the charge columns are left out, and so are the multiples.
    const QString hidden = QString::fromStdString(GermanCsv(written, false));
    QVERIFY(!hidden.contains(QStringLiteral("q/e")) && !hidden.contains(QStringLiteral("n2/n1")));
    QVERIFY(hidden.contains(QStringLiteral("Nr. 1: U1/U2 = -2,00;paired-with=1 last-row\r\n")));
}

void TestMeasurement::numbersInAnyLocale_data()
{
    QTest::addColumn<QByteArray>("locale"); // of the C library, as the program's start sets it
    QTest::addColumn<QString>("separator"); // the one the window passes, from the user's locale
    QTest::newRow("C") << QByteArray("C") << ".";
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << ",";
    QTest::newRow("ps_AF: two-byte separator") << QByteArray("ps_AF.UTF-8") << "٫";
}

// Regression: under ps_AF.UTF-8 the C library's formatting gave "9�.5" and CSV cells "0٫50".
void TestMeasurement::numbersInAnyLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, separator);
    if (!std::setlocale(LC_ALL, locale.constData()))
        QSKIP("locale not installed (scripts/install-deps --test installs it)");
    const std::string sep = separator.toStdString();
    const QString csv = QString::fromStdString(GermanCsv({{1, 95, 0.73e-6, -0.001e-6}}, false, sep));
    std::setlocale(LC_ALL, "C");
    const QString cells = separator == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(";"); // beside a point, commas
    QCOMPARE(csv.split(QStringLiteral("\r\n")).at(2),
             QStringList({"1", "95", "0" + separator + "73", "0" + separator + "00", "", "Klick", "", "", "", "last-row"}).join(cells));
    std::setlocale(LC_ALL, locale.constData());
    const QString shown = QString::fromStdString(FloatToText(0.73L, sep));
    const QString volts = QString::fromStdString(FloatToText(95.0L, sep));
    std::setlocale(LC_ALL, "C");
    QCOMPARE(shown, "0" + separator + "73");
    QCOMPARE(volts, QStringLiteral("95"));
}

void TestMeasurement::standardErrorKeepsADigit_data()
{
    QTest::addColumn<double>("error"); // 10⁻¹⁹ C
    QTest::addColumn<int>("decimals");
    QTest::newRow("0,010") << 0.010 << 3;
    QTest::newRow("0,0005 rounds to 0,001") << 0.0005 << 3;
    QTest::newRow("0,00049") << 0.00049 << 4;
    QTest::newRow("0,0004") << 0.0004 << 4;
    QTest::newRow("0,00004") << 0.00004 << 5;
    QTest::newRow("none") << 0.0 << 3;
    QTest::newRow("far below any digit") << 1e-15 << 9;
}

// Regression: two groups and the class showed "e ≈ (1,602 ± 0,000)": a standard error below
// 0,0005 shows with its first significant digit, and e with as many decimals.
void TestMeasurement::standardErrorKeepsADigit()
{
    QFETCH(double, error);
    QFETCH(int, decimals);
    TChargeCandidate e;
    e.ElementaryCharge = 1.602e-19;
    e.StandardError = error * 1e-19;
    QCOMPARE(EstimateDecimals(e), decimals);
    const std::string shown = FixedText(error, EstimateDecimals(e), ",");
    if (error > 1e-9)
        QVERIFY2(shown.find_first_of("123456789") != std::string::npos, shown.c_str());
}

QTEST_APPLESS_MAIN(TestMeasurement)
#include "tst_measurement.moc"
