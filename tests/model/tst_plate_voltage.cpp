// SPDX-License-Identifier: GPL-3.0-or-later
// The plate voltage's rules without a display: fine steps carried into whole volts and held within
// 0 … 500 V, the tenths dropped at the top, End and Home at exactly the scale's ends, the polarity.
#include "model/plate_voltage.h"
#include "model/voltage_scale.h"

#include <QtTest>

class TestPlateVoltage : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        VoltageTenths = 0;
        PolarityReversed = false;
    }
    void steps_data();
    void steps();
};

void TestPlateVoltage::steps_data()
{
    QTest::addColumn<int>("volts");     // before: whole volts of the slider …
    QTest::addColumn<int>("tenths");    // … and its tenths
    QTest::addColumn<QString>("step");  // "+1", "-1" tenths, "End", "Home"
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<double>("after");  // the plate voltage, signed
    QTest::newRow("95,9 + 0,1 → 96,0") << 95 << 9 << "+1" << false << 96.0;
    QTest::newRow("0,0 − 0,1 → 0,0") << 0 << 0 << "-1" << false << 0.0;
    QTest::newRow("499,9 + 0,1 → 500,0") << 499 << 9 << "+1" << false << 500.0;
    QTest::newRow("500,0 + 0,1 stays") << 500 << 0 << "+1" << false << 500.0;
    QTest::newRow("124,3 − 0,1 → 124,2") << 124 << 3 << "-1" << false << 124.2;
    // End once left the tenths: the fall then ran at 0,3 V.
    QTest::newRow("End after Fein → 0,0") << 124 << 3 << "End" << false << 0.0;
    QTest::newRow("Home after Fein → 500,0") << 12 << 7 << "Home" << false << 500.0;
    QTest::newRow("reversed: −124,3 − 0,1 → −124,2") << 124 << 3 << "-1" << true << -124.2;
    QTest::newRow("reversed: End → 0,0") << 3 << 3 << "End" << true << 0.0;
}

void TestPlateVoltage::steps()
{
    QFETCH(int, volts);
    QFETCH(int, tenths);
    QFETCH(QString, step);
    QFETCH(bool, reversed);
    QFETCH(double, after);
    PolarityReversed = reversed;
    int position = SliderPositionForVolts(volts);
    VoltageTenths = TenthsAllowedAt(position, tenths);
    if (step == QLatin1String("End") || step == QLatin1String("Home"))
        position = SliderPositionAtScaleEnd(step == QLatin1String("Home"));
    else
        position = StepVoltageByTenths(position, step.toInt());
    QCOMPARE(static_cast<double>(std::llround(PlateVoltage(position) * 10)) / 10, after);
    QVERIFY(VoltageTenths >= 0 && VoltageTenths < kTenthsPerVolt);
}

QTEST_APPLESS_MAIN(TestPlateVoltage)
#include "tst_plate_voltage.moc"
