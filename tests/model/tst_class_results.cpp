// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results: groups' logs side by side and pooled, without a window.
#include "model/class_results.h"
#include "model/class_results_csv.h"
#include "model/physical_constants.h"
#include "csv_texts.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double kE = static_cast<double>(kElementaryCharge);

// A floating reading whose charge is `multiple` times `e` at the given voltage, set in tenths.
TMeasurement FloatingReading(double multiple, double e, double voltage, std::uint64_t droplet)
{
    TMeasurement m;
    m.Voltage = voltage;
    m.Radius = std::cbrt(multiple * e * voltage /
                         static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance));
    m.Drift = 0;
    m.VoltageStep = 0.1;
    m.Droplet = droplet;
    return m;
}

// A group's log: droplets carrying these multiples of `e`, floated between 80 and 300 V.
TGroupLog Group(const char* name, std::vector<int> multiples, double e = kE)
{
    TGroupLog group{name, {}, true};
    for (std::size_t i = 0; i < multiples.size(); ++i) {
        TMeasurement m = FloatingReading(multiples[i], e, 80 + 30.1 * static_cast<double>(i), i + 1);
        m.Number = static_cast<int>(i) + 1;
        group.Rows.push_back(m);
    }
    return group;
}

std::vector<TGroupLog> ThreeGroups()
{
    return {Group("Gruppe 1", {2, 3, 5, 4, 7, 3}), Group("Gruppe 2", {1, 4, 6, 2, 5, 8}),
            Group("Gruppe 3", {3, 2, 4, 6, 5, 9})};
}

} // namespace

class TestClassResults : public QObject {
    Q_OBJECT
private slots:
    void pooled_data();
    void pooled();
    void everyReadingWithItsGroupAsCsv_data();
    void everyReadingWithItsGroupAsCsv();
};

void TestClassResults::pooled_data()
{
    QTest::addColumn<std::vector<TGroupLog>>("groups");
    QTest::addColumn<bool>("classValue");               // the class's readings give one e
    QTest::addColumn<std::vector<int>>("agreement");    // per group, as TAgreement
    const int agrees = static_cast<int>(TAgreement::Agrees);
    const int disagrees = static_cast<int>(TAgreement::Disagrees);
    const int unknown = static_cast<int>(TAgreement::Unknown);
    QTest::newRow("three groups") << ThreeGroups() << true << std::vector<int>{agrees, agrees, agrees};
    // Charges 10 % too large (a radius read 3 % too large): e′ = 1,76 · 10⁻¹⁹ C, flagged, not dropped.
    auto offByAFactor = ThreeGroups();
    offByAFactor.push_back(Group("Gruppe 4", {2, 3, 4, 5, 6, 7, 3}, 1.1 * kE));
    offByAFactor.back().Included = false; // the teacher left it out: it still shows how it compares
    QTest::newRow("a group off by a factor, left out")
        << offByAFactor << true << std::vector<int>{agrees, agrees, agrees, disagrees};
    auto included = offByAFactor;
    // In the class's estimate it spoils the pool (no single value), but not the comparison with the
    // middle of the groups' own values: only it is flagged.
    included.back().Included = true;
    QTest::newRow("a group off by a factor, included")
        << included << false << std::vector<int>{agrees, agrees, agrees, disagrees};
    auto twoGroups = std::vector<TGroupLog>{ThreeGroups()[0], offByAFactor.back()};
    twoGroups.back().Included = true;
    auto threeOneOff = std::vector<TGroupLog>{ThreeGroups()[0], ThreeGroups()[1], offByAFactor.back()};
    threeOneOff.back().Included = true;
    QTest::newRow("three groups, one off") << threeOneOff << false << std::vector<int>{agrees, agrees, disagrees};
    QTest::newRow("two groups, one off: they disagree")
        << twoGroups << false << std::vector<int>{disagrees, disagrees};
    auto fewReadings = ThreeGroups();
    fewReadings.push_back(Group("Gruppe 4", {3, 5}));
    QTest::newRow("a group with two readings") << fewReadings << true << std::vector<int>{agrees, agrees, agrees, unknown};
    // One group alone: nothing else to compare with.
    QTest::newRow("one group") << std::vector<TGroupLog>{ThreeGroups()[0]} << true << std::vector<int>{unknown};
    QTest::newRow("no groups") << std::vector<TGroupLog>{} << false << std::vector<int>{};
}

void TestClassResults::pooled()
{
    QFETCH(std::vector<TGroupLog>, groups);
    QFETCH(bool, classValue);
    QFETCH(std::vector<int>, agreement);
    const TClassResults results = PoolClassResults(groups);
    QCOMPARE(results.Groups.size(), groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        QVERIFY2(static_cast<int>(results.Groups[g].Agreement) == agreement[g], groups[g].Group.c_str());
    const auto value = SingleValue(results.Class);
    QCOMPARE(value.has_value(), classValue);
    if (value) { // the included groups' readings together give e within its standard error
        QVERIFY2(std::fabs(value->ElementaryCharge / kE - 1) < 1e-3, qPrintable(QString::number(value->ElementaryCharge)));
        int readings = 0;
        for (const TGroupLog& group : groups)
            readings += group.Included ? static_cast<int>(group.Rows.size()) : 0;
        QCOMPARE(results.Class.Readings, readings);
    }
}

void TestClassResults::everyReadingWithItsGroupAsCsv_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("separator");
    QTest::newRow("decimal comma") << "," << ";";
    QTest::newRow("decimal point") << "." << ",";
}

// The class's table for a spreadsheet: one header, then each group's rows led by its name (quoted
// where it holds the separator) and whether it counts; the rows' own cells as in a group's export.
void TestClassResults::everyReadingWithItsGroupAsCsv()
{
    QFETCH(QString, decimal);
    QFETCH(QString, separator);
    auto groups = std::vector<TGroupLog>{Group("Gruppe 1", {2, 3}), Group("Tisch 2; Nord, Fenster", {1})};
    groups[1].Included = false;
    const std::string sep = separator.toStdString();
    const QStringList lines = QString::fromStdString(
        ClassReadingsToCsv(groups, decimal.toStdString(), GermanCsvTexts(), "Gruppe", "in der Klassenauswertung"))
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(QString::fromStdString("Gruppe" + sep + "in der Klassenauswertung" + sep + "Nr." + sep)),
             qPrintable(lines[0]));
    const QStringList ownHeader = QString::fromStdString(GermanCsv({}, true, decimal.toStdString())).trimmed().split(separator);
    QCOMPARE(lines[0].split(separator).size(), ownHeader.size() + 2);
    const QStringList first = QString::fromStdString(GermanCsv(groups[0].Rows, true, decimal.toStdString()))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines[1], QString::fromStdString("Gruppe 1" + sep + "ja" + sep) + first[1]);
    QCOMPARE(lines[2], QString::fromStdString("Gruppe 1" + sep + "ja" + sep) + first[2]);
    QVERIFY2(lines[3].startsWith(QStringLiteral("\"Tisch 2; Nord, Fenster\"") + separator + QStringLiteral("nein") + separator),
             qPrintable(lines[3]));
    // No group: the header alone.
    QCOMPARE(QString::fromStdString(ClassReadingsToCsv({}, decimal.toStdString(), GermanCsvTexts(), "Gruppe", "mit"))
                 .count(QStringLiteral("\r\n")), 1);
}

QTEST_APPLESS_MAIN(TestClassResults)
#include "tst_class_results.moc"
