// SPDX-License-Identifier: GPL-3.0-or-later
// The class's two tables as models, without a window: Qt's rules for a model, what a group's row
// and a reading's row show, a tick that leaves a group out, and the teacher's columns.
#include "model/physical_constants.h"
#include "ui/class_results/class_tables.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QLocale>
#include <QtTest>

#include <cmath>

namespace {

// Builds three synthetic groups whose true charges are known, feeds them through one shared class
// evaluation into the groups model and the readings model, and compares the German cell texts.
// Group inverts the balance condition, so each reading evaluates back to its chosen multiple of
// the charge. The single test goes in order: filled tables, a tick, the teacher's columns, then an
// empty class, with model testers attached throughout.
constexpr double kE = static_cast<double>(kElementaryCharge);

// A group's readings of floating droplets carrying these multiples of `e`, U in `step`s.
TGroupLog Group(const char* name, std::vector<int> multiples, double e = kE, double step = 0.1)
{
    TGroupLog group;
    group.Group = name;
    for (std::size_t i = 0; i < multiples.size(); ++i) {
        TMeasurement m;
        m.Number = static_cast<int>(i) + 1;
        // Rounded to the group's step before the radius is computed, so the rounding adds no
        // charge error: the second reading is 110.1 V at step 0.1 but 110 V at step 1.
        m.Voltage = std::round((80 + 30.1 * static_cast<double>(i)) / step) * step;
        // Balance means q U / d = 4/3 π r³ ρ g. Solved for r with q = n e, this gives the radius
        // of a droplet that floats at exactly this voltage.
        m.Radius = std::cbrt(multiples[i] * e * m.Voltage /
                             static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance));
        m.VoltageStep = step;
        m.Droplet = i + 1;
        group.Rows.push_back(m);
    }
    return group;
}

// An invalid index gives an empty string, so a wrong row or column shows up as a failed
// comparison.
QString Text(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role).toString();
}

} // namespace

class TestClassTables : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The expected texts have decimal commas, such as "1,60" and
    // "80,0", and would otherwise depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void groupsAndReadings();
};

void TestClassTables::groupsAndReadings()
{
    TClassGroupsModel groups;
    TClassReadingsModel readings;
    // Attached while the models are still empty, so that every later Show and the added columns
    // are checked too. In QtTest mode a broken model rule fails this test.
    QAbstractItemModelTester groupsTester(&groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester readingsTester(&readings, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The readings table lists these in order: rows 0 to 3, 4 to 6 and 7 to 10. The third group's
    // charge unit is 10 % too large, about 1.76e-19 C, so that it deviates.
    std::vector<TGroupLog> logs{Group("Gruppe 1", {2, 3, 5, 4}), Group("Gruppe 2", {1, 4, 6}, kE, 1),
                                Group("Gruppe 3", {2, 3, 4, 5}, 1.1 * kE)};
    logs[1].FromCsv = true;
    logs[2].Included = false;
    const std::shared_ptr<const TClassShown> shown = ShownClass(logs);
    // The places 4, 0 and 7 differ from the rows 0, 1 and 2, so a mix-up of the two cannot pass
    // unnoticed.
    groups.Show(shown, {{4, "a.zerbanik", false}, {0, "b.csv", true}, {7, "c.zerbanik", false}});
    readings.Show(shown);

    QCOMPARE(groups.rowCount(), 3);
    QCOMPARE(Text(groups, 0, TClassGroupsModel::ReadingsColumn), QStringLiteral("4"));
    QVERIFY2(Text(groups, 0, TClassGroupsModel::ChargeColumn).startsWith(QStringLiteral("1,60")),
             qPrintable(Text(groups, 0, TClassGroupsModel::ChargeColumn)));
    QCOMPARE(Text(groups, 1, TClassGroupsModel::FileColumn), QStringLiteral("b.csv (CSV)"));
    QVERIFY2(Text(groups, 1, TClassGroupsModel::FileColumn, Qt::ToolTipRole).contains(QStringLiteral("r nur auf 0,01 µm")),
             qPrintable(Text(groups, 1, TClassGroupsModel::FileColumn, Qt::ToolTipRole)));
    QCOMPARE(groups.index(2, TClassGroupsModel::NameColumn).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    QCOMPARE(Text(groups, 2, TClassGroupsModel::AgreementColumn), QStringLiteral("weicht ab")); // shown, though left out
    QCOMPARE(groups.index(2, TClassGroupsModel::AgreementColumn).data(Qt::ForegroundRole).value<QBrush>().color(),
             QColor(0xa0, 0, 0));
    // Only the name column takes a tick.
    QVERIFY(!groups.setData(groups.index(0, TClassGroupsModel::ReadingsColumn), Qt::Unchecked, Qt::CheckStateRole));
    // Both start values are the opposite of what is expected, so a callback that never comes fails
    // the checks.
    int toldPlace = -1;
    bool toldIncluded = true;
    groups.IncludedChanged = [&](int place, bool included) {
        toldPlace = place;
        toldIncluded = included;
    };
    // The tick is only reported: the shown class is const, and its line below still counts 4 + 3 =
    // 7 readings, the first group's included.
    QVERIFY(groups.setData(groups.index(0, TClassGroupsModel::NameColumn), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(toldPlace, 4); // the group's file, not its row
    QVERIFY(!toldIncluded);

    // Every reading with its group; one format for U (tenths, as one group set them); a group left
    // out counts none of its readings.
    QCOMPARE(readings.rowCount(), 11);
    QCOMPARE(readings.columnCount(), int(TClassReadingsModel::PupilColumnCount));
    QCOMPARE(Text(readings, 4, TClassReadingsModel::GroupColumn), QStringLiteral("Gruppe 2"));
    // This group set whole volts, yet its 80 V gets a decimal.
    QCOMPARE(Text(readings, 4, TClassReadingsModel::ColumnOf(TRowColumn::Voltage)), QStringLiteral("80,0"));
    QCOMPARE(Text(readings, 0, TClassReadingsModel::ColumnOf(TRowColumn::InEstimate)), QStringLiteral("ja"));
    QCOMPARE(Text(readings, 7, TClassReadingsModel::ColumnOf(TRowColumn::InEstimate)), QStringLiteral("nein"));
    // Must follow the check of the pupils' column count, since it widens the table.
    readings.ShowTrueCharges();
    QCOMPARE(readings.columnCount(), int(TClassReadingsModel::TeacherColumnCount));
    QCOMPARE(Text(readings, 0, TClassReadingsModel::TrueChargeColumn), QStringLiteral("-2 e")); // electrons: q < 0
    QCOMPARE(readings.headerData(TClassReadingsModel::TrueChargeColumn, Qt::Horizontal).toString(),
             QStringLiteral("wahre Ladung"));

    // The class's line: the included groups only.
    QVERIFY2(ClassLine(*shown).contains(QStringLiteral("aus 7 Messungen: e ≈ (1,60")), qPrintable(ClassLine(*shown)));
    // Going from filled to empty must remove every row.
    groups.Show(ShownClass({}), {});
    readings.Show(ShownClass({}));
    QCOMPARE(groups.rowCount(), 0);
    QCOMPARE(readings.rowCount(), 0);
    QVERIFY(ClassLine(*ShownClass({})).startsWith(QStringLiteral("Noch keine Protokolle")));
}

// The moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestClassTables)
#include "tst_class_tables.moc"
