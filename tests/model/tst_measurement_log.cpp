// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's arithmetic: charges, the estimate of e, the histogram and the CSV text.
#include "model/measurement_log.h"

#include <QtTest>

#include <random>

class TestMeasurementLog : public QObject {
    Q_OBJECT
private slots:
    void chargeFromVoltageAndRadius_data();
    void chargeFromVoltageAndRadius();
    void noChargeAtZeroVolts();
    void estimateFromNoisyMultiples();
    void estimateFromNonMultiplesIsWide();
    void histogramBins();
    void csvRoundTrip();
};

void TestMeasurementLog::chargeFromVoltageAndRadius_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("charges"); // q/e
    // Worked by hand: m g d = 875.3·(4/3)π r³·9.81·0.006; for r = 0.5 µm that is 2.6976e-17 J,
    // which at 168.37 V is one elementary charge.
    QTest::newRow("0.50 µm at 168.37 V: 1 e") << 168.37 << 0.5e-6 << 1.0;
    QTest::newRow("0.50 µm at 84.185 V: 2 e") << 84.185 << 0.5e-6 << 2.0;
    QTest::newRow("1.09 µm at 436.10 V: 4 e") << 436.10 << 1.09e-6 << 4.0;
    QTest::newRow("0.30 µm at 3.637 V: 10 e") << 3.637 << 0.3e-6 << 10.0;
}

void TestMeasurementLog::chargeFromVoltageAndRadius()
{
    QFETCH(double, voltage);
    QFETCH(double, radius);
    QFETCH(double, charges);
    const auto q = ChargeOf(voltage, radius);
    QVERIFY(q.has_value());
    QVERIFY2(qAbs(*q / kElementaryCharge / charges - 1) < 1e-3, qPrintable(QString::number(*q / kElementaryCharge)));
}

void TestMeasurementLog::noChargeAtZeroVolts()
{
    QVERIFY(!ChargeOf(0, 0.5e-6).has_value());
    const std::string csv = MeasurementsToCsv({{1, 0, 0.5e-6, -26.5e-6}});
    QCOMPARE(QString::fromStdString(csv).split("\r\n").at(1), QStringLiteral("1;0;0,50;;;-26,50"));
}

void TestMeasurementLog::estimateFromNoisyMultiples()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> multiple(1, 10);
    std::uniform_real_distribution<double> noise(-0.03, 0.03); // ±3 %
    std::vector<double> charges;
    for (int i = 0; i < 12; ++i)
        charges.push_back(multiple(random) * kElementaryCharge * (1 + noise(random)));
    const auto estimate = EstimateElementaryCharge(charges);
    QVERIFY(estimate.has_value());
    QCOMPARE(estimate->Readings, 12);
    QVERIFY2(qAbs(estimate->ElementaryCharge / 1.602e-19 - 1) < 0.01, qPrintable(QString::number(estimate->ElementaryCharge)));
    QVERIFY(estimate->Spread < 0.025 * 1.602e-19);
}

// Regression guard against false precision: charges that are no multiples of anything must show a
// wide spread.
void TestMeasurementLog::estimateFromNonMultiplesIsWide()
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anyCharge(1.0, 10.0);
    std::vector<double> charges;
    for (int i = 0; i < 12; ++i)
        charges.push_back(anyCharge(random) * kElementaryCharge);
    const auto estimate = EstimateElementaryCharge(charges);
    QVERIFY(estimate.has_value());
    QVERIFY2(estimate->Spread > 0.03 * estimate->ElementaryCharge,
             qPrintable(QStringLiteral("spread %1 of %2").arg(estimate->Spread).arg(estimate->ElementaryCharge)));
}

void TestMeasurementLog::histogramBins()
{
    const std::vector<int> bins = ChargeHistogram(
        {1.0 * kElementaryCharge, 1.04 * kElementaryCharge, 2.96 * kElementaryCharge, 10.99 * kElementaryCharge, 11.5 * kElementaryCharge});
    QCOMPARE(static_cast<int>(bins.size()), kHistogramBins);
    QCOMPARE(bins[10], 2);  // 1.0 and 1.04 e
    QCOMPARE(bins[29], 1);  // 2.96 e
    QCOMPARE(bins[109], 1); // 10.99 e
    QCOMPARE(std::accumulate(bins.begin(), bins.end(), 0), 4); // 11.5 e lies beyond the plot
}

void TestMeasurementLog::csvRoundTrip()
{
    const std::vector<TMeasurement> written{{1, 168, 0.5e-6, -0.12e-6}, {2, 437, 1.09e-6, 0.5e-6}, {3, 4, 0.3e-6, 1.25e-6}};
    const QStringList lines = QString::fromStdString(MeasurementsToCsv(written)).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Nr.;U in V;r in µm;q in 10^-19 C;q/e;Drift in µm/s"));
    QLocale german(QLocale::German);
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = lines[i + 1].split(';');
        QCOMPARE(cells.size(), 6);
        bool ok = true;
        QCOMPARE(cells[0].toInt(), written[i].Number);
        QCOMPARE(german.toDouble(cells[1], &ok), written[i].Voltage);
        QVERIFY(ok);
        QCOMPARE(german.toDouble(cells[2], &ok), written[i].Radius * 1e6);
        QVERIFY(ok);
        const double q = *ChargeOf(written[i].Voltage, written[i].Radius);
        QVERIFY(qAbs(german.toDouble(cells[3], &ok) - q * 1e19) <= 0.0005);
        QVERIFY(ok);
        QVERIFY(qAbs(german.toDouble(cells[4], &ok) - q / kElementaryCharge) <= 0.005);
        QVERIFY(ok);
        QVERIFY(qAbs(german.toDouble(cells[5], &ok) - written[i].Drift * 1e6) <= 0.005);
        QVERIFY(ok);
        QVERIFY(!lines[i + 1].contains('.')); // decimal commas only
    }
    // Without the charges (for exercises) the two columns are left out.
    QVERIFY(!QString::fromStdString(MeasurementsToCsv(written, false)).contains(QStringLiteral("q/e")));
}

QTEST_APPLESS_MAIN(TestMeasurementLog)
#include "tst_measurement_log.moc"
