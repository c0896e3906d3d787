// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time helpers: the seeded generator, rounding and the number text.
#include "model/number_text.h"
#include "model/rounding.h"
#include "model/runtime_random.h"

#include <QtTest>

#include <cmath>

// Checks the number helpers against fixed expectations, mostly as table-driven tests: Qt Test runs
// each function ending in _data first, then calls its partner once per row, and QFETCH picks the
// columns up by name and type. The generator tests share the global RandSeed, so each sets it
// before drawing and depends on no other test's order. Rounding and number text are plain
// input-to-output comparisons.
class TestRuntime : public QObject {
    Q_OBJECT
private slots:
    void random_data();
    void random();
    void randomStaysInRange();
    void roundTiesToEven_data();
    void roundTiesToEven();
    void numberText_data();
    void numberText();
};

void TestRuntime::random_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<quint32>("range");
    QTest::addColumn<quint32>("nextSeed");
    QTest::addColumn<quint32>("draw");
    // Worked by hand: seed' = seed * 134775813 + 1 mod 2^32, draw = (range * seed') >> 32.
    QTest::newRow("seed 0") << 0u << 26u << 1u << 0u;
    QTest::newRow("seed 1") << 1u << 10u << 134775814u << 0u; // 1347758140 / 2^32 = 0.31
    QTest::newRow("all ones") << 0xFFFFFFFFu << 80u << 4160191484u << 77u; // 332815318720 / 2^32 = 77.49
    QTest::newRow("seed 100") << 100u << 80u << 592679413u << 11u; // 13477581301 mod 2^32, 47414353040 / 2^32 = 11.04
}

void TestRuntime::random()
{
    QFETCH(quint32, seed);
    QFETCH(quint32, range);
    QFETCH(quint32, nextSeed);
    QFETCH(quint32, draw);
    // Seeding comes first because a draw both reads and advances RandSeed; the second comparison
    // therefore sees the state left by exactly one draw. From seed 1 with range 10, the draw is 0
    // and the state becomes 134775814.
    RandSeed = seed;
    QCOMPARE(Random(range), draw);
    QCOMPARE(RandSeed, nextSeed);
}

void TestRuntime::randomStaysInRange()
{
    // A fixed seed makes the sequence repeatable, so the bounds on the counts below cannot fail by
    // chance from run to run.
    RandSeed = 12345;
    std::array<int, 26> seen{};
    for (int i = 0; i < 100000; ++i) {
        const auto v = Random(26);
        // QVERIFY leaves the function on failure, so an out-of-range draw never indexes past the
        // 26 counters.
        QVERIFY(v < 26);
        ++seen[v];
    }
    for (int count : seen)
        QVERIFY(count > 3000 && count < 4700); // uniform: about 3846 each
}

void TestRuntime::roundTiesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // Halves are exact in binary, so these are true ties: 0.5 and 2.5 go down but 1.5 goes up,
    // which rounding half away from zero would not give.
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("2.5001") << 2.5001 << 3;
    QTest::newRow("-130.4") << -130.4 << -130;
}

void TestRuntime::roundTiesToEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundToInt(value), rounded);
}

void TestRuntime::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole volts") << 95.0 << QStringLiteral(",") << "95";
    QTest::newRow("zero") << 0.0 << QStringLiteral(",") << "0";
    QTest::newRow("500") << 500.0 << QStringLiteral(".") << "500";
    QTest::newRow("radius comma") << 0.73 << QStringLiteral(",") << "0,73";
    QTest::newRow("radius point") << 0.73 << QStringLiteral(".") << "0.73";
    QTest::newRow("0.3") << 0.3 << QStringLiteral(",") << "0,3";
    QTest::newRow("negative") << -12.5 << QStringLiteral(",") << "-12,5";
    QTest::newRow("15 digits") << 1234567.89012345 << QStringLiteral(".") << "1234567.89012345";
    // Fifteen significant digits are kept: the sixteenth is 6, so the final 5 becomes 6.
    QTest::newRow("rounded to 15") << 0.1234567890123456789 << QStringLiteral(".") << "0.123456789012346";
    QTest::newRow("smallest plain") << 0.0001 << QStringLiteral(",") << "0,0001";
    // Plain notation holds at 0.0001 and at 999999999999999; one power of ten beyond either end
    // switches to an exponent, written without plus sign or padding.
    QTest::newRow("below plain") << 0.00001 << QStringLiteral(",") << "1E-5";
    QTest::newRow("largest plain") << 999999999999999.0 << QStringLiteral(",") << "999999999999999";
    QTest::newRow("above plain") << 1e15 << QStringLiteral(",") << "1E15";
    QTest::newRow("exponent with digits") << 1.5e20 << QStringLiteral(",") << "1,5E20";
    // Regression: a separator of two UTF-8 bytes (Pashto, Arabic) was cut to one byte.
    QTest::newRow("two-byte separator") << 0.73 << QStringLiteral("٫") << "0٫73";
    QTest::newRow("two-byte, exponent") << 1.5e20 << QStringLiteral("٫") << "1٫5E20";
}

void TestRuntime::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    // Both conversions use UTF-8, so a separator cut in the middle of a character would decode
    // differently and fail the comparison.
    QCOMPARE(QString::fromStdString(FloatToText(value, separator.toStdString())), text);
}

QTEST_APPLESS_MAIN(TestRuntime)
#include "tst_runtime.moc"
