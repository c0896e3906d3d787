// SPDX-License-Identifier: GPL-3.0-or-later
// The droplet table: spraying with a fixed seed, adding and removing.
#include "model/droplet_table.h"
#include "model/runtime_random.h"

#include <QtTest>

#include <map>

namespace {

constexpr double kElementaryCharge = 1.602176462e-19;

// An independent copy of the generator, so that the expected draws do not come from the code
// under test.
struct ReferenceDraws {
    std::uint32_t seed;
    std::uint32_t next(std::uint32_t range)
    {
        // Unsigned 32-bit arithmetic wraps at 2^32, and that wrap is part of the generator; a
        // wider type for the seed would change every later draw.
        seed = seed * 134775813u + 1u;
        // The upper half of the 64-bit product scales the seed to 0 … range − 1. From seed 0 the
        // first step gives seed 1, so next(26) is 0; the second gives 134775814, so next(80) is 2,
        // and the first droplet belongs at column 90, row 258.
        return static_cast<std::uint32_t>((std::uint64_t{range} * seed) >> 32);
    }
};

// RandSeed is not reset here, so a test that sprays has to set it first.
void ClearTable()
{
    DropletCount = 0;
    LoopHalted = false;
}

} // namespace

class TestDropletTable : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so the first droplet a test
    // adds lands in slot 1.
    void init() { ClearTable(); }
    void sprayMatchesTheDraws_data();
    void sprayMatchesTheDraws();
    void sprayAppendsFive();
    void addDropletPlacesInPixels_data();
    void addDropletPlacesInPixels();
    void removeKeepsOrder_data();
    void removeKeepsOrder();
};

void TestDropletTable::sprayMatchesTheDraws_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 0") << 0u;
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 20261215") << 20261215u;
    QTest::newRow("seed 0xDEADBEEF") << 0xDEADBEEFu;
}

void TestDropletTable::sprayMatchesTheDraws()
{
    QFETCH(quint32, seed);
    RandSeed = seed;
    // Set beforehand so that the check after the spray shows that spraying clears it.
    LoopHalted = true;
    SprayDroplets();
    QCOMPARE(DropletCount, 5);
    QVERIFY(!LoopHalted);

    ReferenceDraws draws{seed};
    for (int slot = 1; slot <= 5; ++slot) {
        // The order of the draws matters: column, height, charge, radius. Declarators are
        // evaluated from left to right, so a to d take successive values of the generator.
        const auto a = draws.next(26), b = draws.next(80), c = draws.next(10), d = draws.next(80);
        const TDroplet& drop = Droplets[slot];
        // One step of a is 2 µm or 10 pixels, so columns run from 90 to 340.
        QCOMPARE(drop.Col, static_cast<int>(90 + 10 * a));
        // Rows count downwards while Y points up: b = 0 is row 260 at −8 µm, b = 79 is row 181 at
        // 7.8 µm.
        QCOMPARE(drop.Row, static_cast<int>(260 - b));
        QCOMPARE(drop.PrevCol, drop.Col);
        QCOMPARE(drop.PrevRow, drop.Row); // not drawn until it has moved by a pixel
        QCOMPARE(drop.VY, 0.0L);
        QCOMPARE(drop.VX, 0.0L);
        QCOMPARE(drop.AY, 0.0L);
        QVERIFY(qAbs(drop.X - (2e-6L * a - 26e-6L)) < 1e-15L);
        QVERIFY(qAbs(drop.Y - (0.2e-6L * b - 8e-6L)) < 1e-15L);
        // c + 1 gives 1 to 10 elementary charges, never an uncharged droplet.
        QVERIFY(qAbs(drop.Charge / ((c + 1) * kElementaryCharge) - 1) < 1e-15);
        QVERIFY(qAbs(drop.Radius - (0.30e-6 + 0.01e-6 * d)) < 1e-18);
        QVERIFY(drop.Radius >= 0.30e-6 - 1e-18 && drop.Radius <= 1.09e-6 + 1e-18);
    }
    // Two runs with the same seed give the same droplets.
    const TDroplet first = Droplets[1];
    // Without emptying the table the second spray would be appended in slots 6 to 10, and slot 1
    // would be compared with itself.
    ClearTable();
    RandSeed = seed;
    SprayDroplets();
    QCOMPARE(Droplets[1].Radius, first.Radius);
    QCOMPARE(Droplets[1].Charge, first.Charge);
    QCOMPARE(Droplets[1].Y, first.Y);
    const auto afterSpray = RandSeed;

    // With the plates reversed: the same draws and droplets, each with the opposite charge.
    ClearTable();
    RandSeed = seed;
    SprayDroplets(true);
    QCOMPARE(RandSeed, afterSpray);
    QCOMPARE(Droplets[1].Radius, first.Radius);
    QCOMPARE(Droplets[1].Y, first.Y);
    QCOMPARE(Droplets[1].Charge, -first.Charge);
    // The comparison above covers slot 1 only; this checks the sign in the other slots too.
    for (int slot = 1; slot <= 5; ++slot)
        QVERIFY(Droplets[slot].Charge < 0);
}

void TestDropletTable::sprayAppendsFive()
{
    RandSeed = 7;
    for (int i = 0; i < 4; ++i)
        SprayDroplets();
    QCOMPARE(DropletCount, 20);
    const TDroplet twentieth = Droplets[20];
    SprayDroplets();
    QCOMPARE(DropletCount, 25);
    QCOMPARE(Droplets[20].Y, twentieth.Y); // existing droplets stay where they are
    // A spray is allowed up to 20 droplets, so that the lens never holds more than 25.
    for (const auto& [count, allowed] : {std::pair{0, true}, std::pair{20, true}, std::pair{21, false}, std::pair{25, false}})
        QVERIFY2(MaySpray(count) == allowed, qPrintable(QString::number(count)));
}

void TestDropletTable::addDropletPlacesInPixels_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("centre") << 0.0 << 0.0 << 220 << 220;
    // At 5 pixels per µm, 10 µm to the right is 220 + 50 and 4 µm up is 220 − 20.
    QTest::newRow("right and up") << 10e-6 << 4e-6 << 270 << 200;
    QTest::newRow("left and down") << -26e-6 << -8e-6 << 90 << 260;
    QTest::newRow("to the nearest pixel") << 0.25e-6 << -0.35e-6 << 221 << 222; // 1.25 -> 1, -1.75 -> -2
}

void TestDropletTable::addDropletPlacesInPixels()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, col);
    QFETCH(int, row);
    AddDroplet(x, y, 0, 0, kElementaryCharge, 0.5e-6);
    QCOMPARE(DropletCount, 1);
    QCOMPARE(Droplets[1].Col, col);
    QCOMPARE(Droplets[1].Row, row);
    QCOMPARE(Droplets[1].PrevCol, col);
    QCOMPARE(Droplets[1].PrevRow, row);
}

void TestDropletTable::removeKeepsOrder_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<double>>("remaining");
    QTest::newRow("middle") << 2 << QList<double>{1e-6, 3e-6};
    QTest::newRow("last") << 3 << QList<double>{1e-6, 2e-6};
    QTest::newRow("first") << 1 << QList<double>{2e-6, 3e-6};
}

void TestDropletTable::removeKeepsOrder()
{
    QFETCH(int, slot);
    QFETCH(QList<double>, remaining);
    std::map<double, std::uint64_t> identityOf;
    for (double x : {1e-6, 2e-6, 3e-6}) { // droplets A, B, C, told apart by X
        AddDroplet(x, 0, 0, 0, kElementaryCharge, 0.5e-6);
        // New droplets are appended and slots count from 1, so DropletCount is the slot just
        // filled.
        identityOf[x] = Droplets.Identity(DropletCount);
    }
    QCOMPARE(identityOf.size(), std::size_t{3}); // each droplet its own identity
    RemoveDroplet(slot);
    QCOMPARE(DropletCount, 2);
    // Slots count from 1 but the list from 0, hence i − 1.
    for (int i = 1; i <= 2; ++i) {
        QCOMPARE(static_cast<double>(Droplets[i].X), remaining[i - 1]);
        QCOMPARE(Droplets.Identity(i), identityOf[remaining[i - 1]]); // the identity moves with its droplet
    }
}

QTEST_APPLESS_MAIN(TestDropletTable)
#include "tst_droplet_table.moc"
