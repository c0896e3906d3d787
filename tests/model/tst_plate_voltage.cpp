// SPDX-License-Identifier: GPL-3.0-or-later
// The plate voltage's rules without a display: fine steps carried into whole volts and held within
// 0 … 500 V, the tenths dropped at the top, End and Home at exactly the scale's ends, the polarity,
// the step last used; and the lab tells its listeners of real changes only.
#include "model/lab_state.h"
#include "model/plate_voltage.h"

#include <QtTest>

#include <memory>

class TestPlateVoltage : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void listenersHearRealChanges();
    void subscriptionEndsWithItsOwner();
};

void TestPlateVoltage::steps_data()
{
    QTest::addColumn<int>("volts");    // before: whole volts …
    QTest::addColumn<int>("tenths");   // … and tenths, set as a fine step
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("step"); // "+1", "-1" tenths, "End", "Home", "tenths N", "volts N", "reverse"
    QTest::addColumn<double>("after"); // the plate voltage, signed
    QTest::addColumn<double>("stepInUse");
    QTest::newRow("95,9 + 0,1 → 96,0") << 95 << 9 << false << "+1" << 96.0 << 0.1;
    QTest::newRow("0,0 − 0,1 → 0,0") << 0 << 0 << false << "-1" << 0.0 << 0.1;
    QTest::newRow("499,9 + 0,1 → 500,0") << 499 << 9 << false << "+1" << 500.0 << 0.1;
    QTest::newRow("500,0 + 0,1 stays") << 500 << 0 << false << "+1" << 500.0 << 0.1;
    QTest::newRow("500,0 takes no tenths") << 500 << 0 << false << "tenths 5" << 500.0 << 0.1;
    QTest::newRow("tenths beyond 9 held at 9") << 20 << 0 << false << "tenths 12" << 20.9 << 0.1;
    QTest::newRow("124,3 − 0,1 → 124,2") << 124 << 3 << false << "-1" << 124.2 << 0.1;
    QTest::newRow("−2,5 V in one step → 0,0") << 2 << 5 << false << "-25" << 0.0 << 0.1;
    // The slider: a whole-volt step keeps the tenths, but none at the top.
    QTest::newRow("slider 124,3 → 125,3") << 124 << 3 << false << "volts 125" << 125.3 << 1.0;
    QTest::newRow("slider 499,3 → 500,0") << 499 << 3 << false << "volts 500" << 500.0 << 1.0;
    QTest::newRow("slider beyond the scale held") << 12 << 0 << false << "volts 620" << 500.0 << 1.0;
    // End once left the tenths: the fall then ran at 0,3 V.
    QTest::newRow("End after Fein → 0,0") << 124 << 3 << false << "End" << 0.0 << 1.0;
    QTest::newRow("Home after Fein → 500,0") << 12 << 7 << false << "Home" << 500.0 << 1.0;
    QTest::newRow("reversed: −124,3 − 0,1 → −124,2") << 124 << 3 << true << "-1" << -124.2 << 0.1;
    QTest::newRow("reversed: End → 0,0") << 3 << 3 << true << "End" << 0.0 << 1.0;
    QTest::newRow("polarity reversed keeps the step") << 95 << 3 << false << "reverse" << -95.3 << 0.1;
}

void TestPlateVoltage::steps()
{
    QFETCH(int, volts);
    QFETCH(int, tenths);
    QFETCH(bool, reversed);
    QFETCH(QString, step);
    QFETCH(double, after);
    QFETCH(double, stepInUse);
    TPlateVoltage voltage;
    voltage.SetWholeVolts(volts);
    voltage.SetTenths(tenths);
    voltage.SetReversed(reversed);
    const QStringList words = step.split(QLatin1Char(' '));
    if (step == QLatin1String("End") || step == QLatin1String("Home"))
        voltage.ToScaleEnd(step == QLatin1String("Home"));
    else if (words.first() == QLatin1String("tenths"))
        voltage.SetTenths(words.last().toInt());
    else if (words.first() == QLatin1String("volts"))
        voltage.SetWholeVolts(words.last().toInt());
    else if (step == QLatin1String("reverse"))
        voltage.SetReversed(!reversed);
    else
        voltage.StepTenths(step.toInt());
    QCOMPARE(static_cast<double>(std::llround(voltage.Volts() * 10)) / 10, after);
    QCOMPARE(voltage.StepInUse(), stepInUse);
    QVERIFY(voltage.Tenths() >= 0 && voltage.Tenths() < kTenthsPerVolt);
    QVERIFY(voltage.WholeVolts() >= 0 && voltage.WholeVolts() <= kHighestVolts);
    QVERIFY(voltage.WholeVolts() < kHighestVolts || voltage.Tenths() == 0);
}

// The window that shows the voltage listens, and sets its slider from inside the call: that sets the
// same whole volts again, which is no change and must neither notify again nor undo the fine step.
void TestPlateVoltage::listenersHearRealChanges()
{
    TLab lab;
    lab.SetWholeVolts(95);
    std::vector<long double> heard;
    const TSubscription listening = lab.OnVoltageChanged([&] {
        heard.push_back(lab.PlateVoltage().Volts());
        lab.SetWholeVolts(lab.PlateVoltage().WholeVolts()); // the slider follows
    });
    lab.StepTenths(9);  // 95,9 V
    lab.StepTenths(1);  // 96,0 V, carried
    lab.SetWholeVolts(96); // the slider where it is: nothing
    lab.SetReversed(true);
    lab.SetReversed(true); // nothing
    lab.ToScaleEnd(false);
    lab.ToScaleEnd(false); // nothing
    const std::vector<long double> expected{95.9L, 96.0L, -96.0L, 0.0L};
    QCOMPARE(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i)
        QCOMPARE(static_cast<double>(std::llround(heard[i] * 10)) / 10, static_cast<double>(expected[i]));
    QVERIFY(!lab.PlateVoltage().LastStepFine());
}

// A window that listened and went away is never called again (it was, on freed memory), whether the
// subscription ends before the lab or after it; one that ends another's subscription while told
// keeps that one from being told.
void TestPlateVoltage::subscriptionEndsWithItsOwner()
{
    int voltage = 0, pace = 0, irradiation = 0;
    auto lab = std::make_unique<TLab>();
    {
        const TSubscription v = lab->OnVoltageChanged([&] { ++voltage; });
        const TSubscription p = lab->OnPaceChanged([&] { ++pace; });
        const TSubscription i = lab->OnIrradiationChanged([&] { ++irradiation; });
        lab->SetWholeVolts(100);
        lab->SetSlowMotion(5);
        lab->SetIonisingSource(true);
    }
    lab->SetWholeVolts(200);
    lab->SetSlowMotion(10);
    lab->SetIonisingSource(false);
    lab->StartExposure();
    QCOMPARE(voltage, 1);
    QCOMPARE(pace, 1);
    QCOMPARE(irradiation, 1);

    int later = 0;
    TSubscription second;
    const TSubscription first = lab->OnVoltageChanged([&] { second.End(); });
    second = lab->OnVoltageChanged([&] { ++later; });
    lab->SetWholeVolts(300);
    QCOMPARE(later, 0);

    TSubscription outlives = lab->OnVoltageChanged([&] { ++later; });
    lab.reset(); // the lab first: ending the subscription afterwards touches nothing of it
    outlives.End();
    QCOMPARE(later, 0);
}

QTEST_APPLESS_MAIN(TestPlateVoltage)
#include "tst_plate_voltage.moc"
