// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results: groups' logs side by side and pooled, without a window.
#include "model/class_results.h"
#include "model/class_results_csv.h"
#include "model/measurements_workbook.h"
#include "model/droplet_dynamics.h"
#include "model/measurements_csv_reading.h"
#include "model/row_pairing.h"
#include "model/rows_in_estimate.h"
#include "model/row_schema.h"
#include "model/physical_constants.h"
#include "csv_texts.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double kE = static_cast<double>(kElementaryCharge);

// A floating reading whose charge is `multiple` times `e` at the given voltage, set in tenths, with
// a drift left over as a pupil's eye leaves one (which its uncertainty counts).
TMeasurement FloatingReading(double multiple, double e, double voltage, std::uint64_t droplet)
{
    TMeasurement m;
    m.Voltage = voltage;
    m.Radius = std::cbrt(multiple * e * voltage /
                         static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance));
    m.Drift = 0.3e-6;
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
    void csvExportReadBack_data();
    void csvExportReadBack();
    void csvThatIsNoExportRefused_data();
    void csvThatIsNoExportRefused();
    void rowCodes_data();
    void rowCodes();
    void classWorkbook();
    void concernsNamed_data();
    void concernsNamed();
    void repeatedGroupCountsOnce_data();
    void repeatedGroupCountsOnce();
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
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[1].startsWith(QString::fromStdString("group" + sep + "in_class_estimate" + sep + "number" + sep)),
             qPrintable(lines[1]));
    QVERIFY2(lines[0].startsWith(QString::fromStdString("Gruppe" + sep + "in der Klassenauswertung" + sep + "Nr." + sep)),
             qPrintable(lines[0]));
    const QStringList ownHeader = QString::fromStdString(GermanCsv({}, true, decimal.toStdString())).section(QStringLiteral("\r\n"), 0, 0).split(separator);
    QCOMPARE(lines[0].split(separator).size(), ownHeader.size() + 2);
    const QStringList first = QString::fromStdString(GermanCsv(groups[0].Rows, true, decimal.toStdString()))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines[2], QString::fromStdString("Gruppe 1" + sep + "ja" + sep) + first[2]);
    QCOMPARE(lines[3], QString::fromStdString("Gruppe 1" + sep + "ja" + sep) + first[3]);
    QVERIFY2(lines[4].startsWith(QStringLiteral("\"Tisch 2; Nord, Fenster\"") + separator + QStringLiteral("nein") + separator),
             qPrintable(lines[3]));
    // No group: the titles and keys alone.
    QCOMPARE(QString::fromStdString(ClassReadingsToCsv({}, decimal.toStdString(), GermanCsvTexts(), "Gruppe", "mit"))
                 .count(QStringLiteral("\r\n")), 2);

    // Regression: a group named like a formula ("=2+3", from a file's name) became a number in a
    // spreadsheet. And a group with a watched drift under Brownian motion has the watched columns:
    // every line has the class's columns, not its own group's.
    auto brownian = Group("=2+3", {2, 3});
    for (TMeasurement& m : brownian.Rows) {
        m.Brownian = true;
        m.DriftUncertainty = 0.3e-6;
    }
    const QStringList mixed = QString::fromStdString(ClassReadingsToCsv({Group("Gruppe 1", {2}), brownian, Group("@SUM(A1)", {4})},
                                                                        decimal.toStdString(), GermanCsvTexts(), "Gruppe", "mit"))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(mixed.size(), 2 + 4);
    QVERIFY(mixed[1].contains(QStringLiteral("formula_charge_1e-19C")));
    for (const QString& line : mixed)
        QCOMPARE(CsvCells(line.toStdString(), separator.at(0).toLatin1()).size(), CsvCells(mixed[1].toStdString(), separator.at(0).toLatin1()).size());
    QVERIFY2(mixed[3].startsWith(QStringLiteral("'=2+3") + separator), qPrintable(mixed[3]));
    QVERIFY2(mixed[5].startsWith(QStringLiteral("'@SUM(A1)") + separator), qPrintable(mixed[5]));
    QVERIFY2(mixed[2].startsWith(QStringLiteral("Gruppe 1") + separator), qPrintable(mixed[2]));
}

namespace {

TMeasurement Row(int number, double voltage, double radius, std::uint64_t droplet, double drift = 0.2e-6)
{
    TMeasurement m;
    m.Number = number;
    m.Voltage = voltage;
    m.Radius = radius;
    m.Drift = drift;
    m.Droplet = droplet;
    m.VoltageStep = voltage == std::round(voltage) ? 1 : 0.1;
    return m;
}

// A lesson's log with a row of every kind: a droplet before and after X-rays and across a reversal,
// moving rows ticked and not, 0 V, a charge left out, a fall row beside its click reading, a mean
// drift under Brownian motion that counted, a click under Brownian motion before any watch.
std::vector<TMeasurement> EveryKindOfRow()
{
    const double e = static_cast<double>(kElementaryCharge);
    const auto floating = [e](double volts, int charges) {
        return std::cbrt(charges * e * std::fabs(volts) /
                         static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance));
    };
    std::vector<TMeasurement> rows = {
        Row(1, 168.4, floating(168.4, 2), 1),
        Row(2, 112.3, floating(112.3, 3), 1),
        Row(3, -84.2, floating(84.2, 4), 1),
        Row(4, 120, 0.61e-6, 2, 3.07e-6),
        Row(5, 121, 0.62e-6, 3, -2.44e-6),
        Row(6, 0, 0.7e-6, 4),
        Row(7, 2, 1.9e-6, 5),
        Row(8, 95.3, floating(95.3, 5), 6),
        Row(9, 95.3, 0, 6),
        Row(10, 140, floating(140, 3), 7, 0.9e-6),
        Row(11, 150, floating(150, 4), 8, std::nan(""))};
    rows[1].AfterXrays = TChargeAfterXrays::Changed;
    rows[2].AfterXrays = TChargeAfterXrays::Unchanged;
    rows[4].IncludeAnyway = true;
    rows[8].Kind = TReadingKind::Fall;
    rows[8].FallGaps = 3; // timed as the stopwatch shows it: about the radius the click showed
    rows[8].FallSeconds = std::round(3 * 10e-6 / static_cast<double>(FallSpeed(rows[7].Radius)) * 100) / 100;
    rows[8].Radius = FallRowRadius(3, rows[8].FallSeconds);
    rows[9].Brownian = true;
    rows[9].DriftUncertainty = 1.35e-6;
    rows[10].Brownian = true; // clicked before it was watched: left out, and says so
    // A moving click reading counted anyway, and its fall row: the droplet counts once.
    TMeasurement movingClick = Row(12, 130, floating(130, 3), 9, 2.5e-6);
    movingClick.IncludeAnyway = true;
    TMeasurement movingFall = movingClick;
    movingFall.Number = 13;
    movingFall.Kind = TReadingKind::Fall;
    movingFall.FallGaps = 2;
    movingFall.FallSeconds = std::round(2 * 10e-6 / static_cast<double>(FallSpeed(movingClick.Radius)) * 100) / 100;
    movingFall.Radius = FallRowRadius(2, movingFall.FallSeconds);
    rows.push_back(movingClick);
    rows.push_back(movingFall);
    return rows;
}

} // namespace

// A group's CSV export, read back for the class's results in either language and with or without
// the charges: every row's numbers as shown, its tick, its fall, what X-rays did, one droplet where
// the file pairs it, and the same reasons to leave a row out. The radius of a click counts as
// rounded: to 0.01 µm as shown, or, with the charges, as closely as q's three places give it, so
// that every charge comes back as shown; the class's e agrees with the log's within the two
// uncertainties. An export is read by its keys, whatever its words: in a language the reader does
// not have, or worded as no installed language words it; one written before the keys by its words.
void TestClassResults::csvExportReadBack_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("withCharges");
    QTest::addColumn<bool>("known");      // the reader has the file's words
    QTest::addColumn<bool>("keys");       // as written today; else as before the keys
    QTest::newRow("German, decimal comma") << false << true << true << true;
    QTest::newRow("English, decimal point") << true << true << true << true;
    QTest::newRow("German, charges hidden") << false << false << true << true;
    QTest::newRow("English, charges hidden") << true << false << true << true;
    QTest::newRow("words no language has") << true << true << false << true;
    QTest::newRow("words no language has, charges hidden") << false << false << false << true;
    QTest::newRow("German, before the keys") << false << true << true << false;
    QTest::newRow("English, before the keys, charges hidden") << true << false << true << false;
}

void TestClassResults::csvExportReadBack()
{
    QFETCH(bool, english);
    QFETCH(bool, withCharges);
    QFETCH(bool, known);
    QFETCH(bool, keys);
    const std::vector<TMeasurement> rows = EveryKindOfRow();
    TCsvTexts words = english ? EnglishCsvTexts() : GermanCsvTexts();
    if (!known) // another language's, or a later wording
        words = Reworded(words);
    // An export before the keys kept no σ of a watched drift and knew no correction by it, and worded
    // a moving repeat only as moving: such rows come back as the least the file says, not as the log
    // counted them. The other rows must agree.
    std::vector<TMeasurement> exported = rows;
    if (!keys)
        std::erase_if(exported, [](const TMeasurement& m) { return (m.Brownian && HasDrift(m)) || m.Number >= 12; });
    std::string csv = "\xEF\xBB\xBF" + MeasurementsToCsv(exported, withCharges, english ? "." : ",", words);
    if (!keys)
        csv = WithoutKeys(csv, english ? ',' : ';');
    const TCsvLogReading reading =
        ReadMeasurementsCsv(csv, known ? std::vector{GermanCsvTexts(), EnglishCsvTexts()} : std::vector{GermanCsvTexts()});
    QVERIFY2(reading, reading.Error.c_str());
    QCOMPARE(reading.Rows.size(), exported.size());
    const std::vector<TLeftOut> before = WhyLeftOut(exported), after = WhyLeftOut(reading.Rows);
    for (std::size_t i = 0; i < exported.size(); ++i) {
        const TMeasurement& a = exported[i];
        const TMeasurement& b = reading.Rows[i];
        QCOMPARE(b.Number, a.Number);
        QCOMPARE(b.Voltage, a.Voltage);
        const bool fromCharge = withCharges && a.Kind != TReadingKind::Fall && a.Voltage != 0;
        if (a.Kind == TReadingKind::Fall)
            QCOMPARE(b.RadiusRounding, 0.0);
        else if (fromCharge)
            QVERIFY2(b.RadiusRounding > 0 && b.RadiusRounding < 0.0001e-6, qPrintable(QString::number(b.RadiusRounding)));
        else
            QCOMPARE(b.RadiusRounding, 0.01e-6);
        QVERIFY2(std::fabs(b.Radius - a.Radius) <= (a.Kind == TReadingKind::Fall ? 1e-15 : b.RadiusRounding / 2 * (1 + 1e-9)),
                 qPrintable(QString::number(i)));
        if (fromCharge) // q as the file shows it
            QCOMPARE(std::round(*ChargeOf(b.Voltage, b.Radius) * 1e22), std::round(*ChargeOf(a.Voltage, a.Radius) * 1e22));
        QCOMPARE(HasDrift(b), HasDrift(a));
        if (HasDrift(a))
            QVERIFY(std::fabs(b.Drift - a.Drift) <= 0.005e-6 + 1e-15);
        QCOMPARE(b.IncludeAnyway, a.IncludeAnyway);
        QVERIFY(b.Kind == a.Kind);
        QCOMPARE(b.FallSeconds, a.FallSeconds);
        QCOMPARE(b.FallGaps, a.FallGaps);
        QCOMPARE(b.VoltageStep, a.VoltageStep);
        QCOMPARE(int(b.AfterXrays), int(a.AfterXrays));
        QCOMPARE(int(after[i]), int(before[i]));
        QCOMPARE(PairingOf(reading.Rows, i).has_value(), PairingOf(exported, i).has_value());
    }
    QCOMPARE(reading.Rows[0].Droplet, reading.Rows[2].Droplet); // paired across the reversal
    QCOMPARE(reading.Rows[7].Droplet, reading.Rows[8].Droplet); // the fall row counts once with its click
    // Regression: a moving click reading counted anyway and its fall row counted the droplet once in
    // the log but twice when the class read the log's export: the codes say the repeat under any note.
    if (keys) {
        QCOMPARE(reading.Rows[11].Droplet, reading.Rows[12].Droplet);
        QCOMPARE(int(after[12]), int(TLeftOut::Repeated));
    }
    QVERIFY(reading.Rows[0].Droplet != reading.Rows[3].Droplet);
    const TChargeEstimate exact = EstimateElementaryCharge(EstimateReadings(exported));
    const TChargeEstimate read = EstimateElementaryCharge(EstimateReadings(reading.Rows));
    const auto a = SingleValue(exact), b = SingleValue(read);
    QVERIFY(a && b);
    if (!withCharges) // the radii rounded to 0.01 µm count, visibly
        QVERIFY(b->StandardError > a->StandardError * 1.01);
    QVERIFY2(std::fabs(b->ElementaryCharge - a->ElementaryCharge) < std::hypot(a->StandardError, b->StandardError),
             qPrintable(QStringLiteral("%1 ± %2 against %3 ± %4").arg(b->ElementaryCharge).arg(b->StandardError).arg(a->ElementaryCharge).arg(a->StandardError)));
}

// Files that are no log's export are refused, those whose header is one but whose rows are not
// say so; nothing of them is taken.
void TestClassResults::csvThatIsNoExportRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("headerKnown");
    const QByteArray good = QByteArray::fromStdString(GermanCsv(EveryKindOfRow()));
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("another program's CSV") << QByteArray("Name;Wert\r\nA;1\r\n") << false;
    QTest::newRow("a header cut short") << QByteArray("Nr.;U in V;r in µm\r\n1;168;0,50\r\n") << false;
    QTest::newRow("the class's export") << QByteArray("Gruppe;in der Klassenauswertung;") + good.mid(0, good.indexOf('\r')) + "\r\n"
                                        << false;
    QByteArray letters = good;
    letters.replace("168,4", "168,x");
    QTest::newRow("a voltage with a letter") << letters << true;
    QByteArray cells = good;
    cells.insert(cells.indexOf("\r\n", cells.indexOf("\r\n") + 2) + 2, "99;1\r\n");
    QTest::newRow("a row of two cells") << cells << true;
    QByteArray twice = good;
    twice.replace("\r\n2;", "\r\n1;");
    QTest::newRow("a number twice") << twice << true;
    QByteArray volts = good;
    volts.replace("168,4", "968,4");
    QTest::newRow("beyond 500 V") << volts << true;
    QByteArray gaps = good;
    const TMeasurement fall = EveryKindOfRow()[8];
    const QByteArray shown = QByteArray::number(fall.FallSeconds, 'f', 2).replace('.', ',');
    gaps.replace(";" + shown + ";3;", ";" + shown + ";9;");
    QVERIFY(gaps != good);
    QTest::newRow("a fall over 9 gaps") << gaps << true;
    // A charge typed over in a spreadsheet no longer fits its row's U and r.
    QByteArray charge = good;
    const TMeasurement first = EveryKindOfRow()[0];
    const QByteArray q = QByteArray::number(*ChargeOf(first.Voltage, first.Radius) * 1e19, 'f', 3).replace('.', ',');
    QVERIFY(charge.contains(";" + q + ";"));
    charge.replace(";" + q + ";", ";" + QByteArray::number(*ChargeOf(first.Voltage, first.Radius) * 1.05e19, 'f', 3).replace('.', ',') + ";");
    QTest::newRow("a charge changed") << charge << true;
    // Before the keys a note was known by its words: one the file's language does not write is
    // refused, rather than a row the group left out counted.
    QByteArray note = QByteArray::fromStdString(WithoutKeys(GermanCsv(EveryKindOfRow()), ';'));
    QVERIFY(note.contains(";bewegt sich;"));
    note.replace(";bewegt sich;", ";driftet;");
    QTest::newRow("before the keys, a note reworded") << note << true;
    // A keys line without the columns a row needs.
    QByteArray keys = good;
    keys.replace(";fall_time_s;", ";fall_seconds;");
    QTest::newRow("a needed key missing") << keys << false;
    // Cut after a row (a copy still going on, a full stick): the export's last row is missing.
    QByteArray cut = good;
    cut.chop(2);
    cut.truncate(cut.lastIndexOf("\r\n") + 2);
    QVERIFY(cut.count("\r\n") == good.count("\r\n") - 1);
    QTest::newRow("cut after a row") << cut << true;
}

void TestClassResults::csvThatIsNoExportRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, headerKnown);
    const TCsvLogReading reading =
        ReadMeasurementsCsv(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), {GermanCsvTexts()});
    QVERIFY(!reading);
    QVERIFY(reading.Rows.empty());
    QCOMPARE(reading.HeaderKnown, headerKnown);
    // Regression: a cut export was called changed in a spreadsheet; it is told apart.
    QCOMPARE(reading.CutShort, QByteArray(QTest::currentDataTag()) == "cut after a row");
}

// A row's codes say what its words say in any language; codes of a newer version are passed over,
// and of two that say the same kind of thing the first counts.
void TestClassResults::rowCodes_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("countsOnceWith");
    QTest::addColumn<int>("pairedWith");
    QTest::addColumn<int>("afterXrays");
    QTest::addColumn<bool>("driftCorrected");
    QTest::addColumn<bool>("lastRow");
    QTest::addColumn<bool>("asWritten"); // RowCodes writes exactly these codes for those facts
    const int none = int(TRowNote::None), changed = int(TChargeAfterXrays::Changed), no = int(TChargeAfterXrays::NotIrradiated);
    QTest::newRow("nothing") << "" << none << 0 << 0 << no << false << false << true;
    QTest::newRow("moving, counted") << "moving-counted" << int(TRowNote::MovingCounted) << 0 << 0 << no << false << false << true;
    QTest::newRow("unwatched") << "unwatched" << int(TRowNote::Unwatched) << 0 << 0 << no << false << false << true;
    QTest::newRow("left out") << "not-in-estimate" << int(TRowNote::NotInEstimate) << 0 << 0 << no << false << false << true;
    QTest::newRow("once, paired, X-rays") << "counts-once-as=3 paired-with=12 xrays-changed" << int(TRowNote::CountsOnce) << 3
                                          << 12 << changed << false << false << true;
    QTest::newRow("unchanged") << "moving xrays-unchanged" << int(TRowNote::Moving) << 0 << 0
                               << int(TChargeAfterXrays::Unchanged) << false << false << true;
    QTest::newRow("a newer version's code") << "glowing moving" << int(TRowNote::Moving) << 0 << 0 << no << false << false << false;
    QTest::newRow("not a row number") << "paired-with=x paired-with=-2 counts-once-as=" << none << 0 << 0 << no << false << false << false;
    QTest::newRow("the export's last row") << "paired-with=2 xrays-unchanged last-row" << none << 0 << 2
                                           << int(TChargeAfterXrays::Unchanged) << false << true << true;
    QTest::newRow("watched too briefly") << "watched-too-briefly drift-corrected" << int(TRowNote::WatchedTooBriefly) << 0
                                         << 0 << no << true << false << true;
    QTest::newRow("drift-corrected, paired") << "paired-with=2 drift-corrected last-row" << none << 0 << 2 << no << true
                                             << true << true;
    QTest::newRow("two notes") << "moving unwatched  paired-with=4 paired-with=5" << int(TRowNote::Moving) << 0 << 4 << no << false << false << false;
}

void TestClassResults::rowCodes()
{
    QFETCH(QString, codes);
    QFETCH(int, note);
    QFETCH(int, countsOnceWith);
    QFETCH(int, pairedWith);
    QFETCH(int, afterXrays);
    QFETCH(bool, driftCorrected);
    QFETCH(bool, lastRow);
    QFETCH(bool, asWritten);
    const TRowFacts expected{TRowNote(note), countsOnceWith, pairedWith, TChargeAfterXrays(afterXrays), driftCorrected, lastRow};
    QVERIFY(ReadRowCodes(codes.toStdString()) == expected);
    if (asWritten)
        QCOMPARE(QString::fromStdString(RowCodes(expected)), codes);
}

// The class as a spreadsheet: every reading led by its group and whether it counts, each group's e
// and the class's from the included groups only, no value where a group's readings give none.
void TestClassResults::classWorkbook()
{
    std::vector<TGroupLog> groups = ThreeGroups();
    groups.push_back(Group("Gruppe 4", {3, 3}));
    groups[1].Included = false;
    const TWorkbookTexts words{"Messwerte", "Schätzung von e", "Gruppe", "(ohne Namen)", "in der Klassenauswertung",
                               "Klasse", "e", "σ", "n", "kein Wert"};
    const std::vector<TSheet> book = ClassWorkbook(groups, ",", GermanCsvTexts(), words);
    QCOMPARE(book.size(), std::size_t{2});
    const TSheet& readings = book[0];
    QCOMPARE(readings.Rows.size(), std::size_t{1 + 6 + 6 + 6 + 2});
    QCOMPARE(readings.Rows[0].size(), std::size_t{2 + 12}); // the group, whether it counts, the log's columns
    QCOMPARE(readings.Rows[7][0].Words, std::string("Gruppe 2"));
    QCOMPARE(readings.Rows[7][1].Words, std::string("nein"));
    QVERIFY(readings.Rows[7][3].Number); // U as a number
    const TSheet& estimate = book[1];
    QCOMPARE(estimate.Rows.size(), std::size_t{1 + 4 + 1});
    const TClassResults results = PoolClassResults(groups);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::optional<TChargeCandidate> value = SingleValue(results.Groups[g].Estimate);
        const std::vector<TTableCell>& line = estimate.Rows[g + 1];
        QCOMPARE(line[0].Words, groups[g].Group);
        QCOMPARE(line[2].Number.has_value(), value.has_value());
        if (!value)
            QCOMPARE(line[2].Words, std::string("kein Wert"));
        else
            QCOMPARE(line[2].Number->Value, std::round(value->ElementaryCharge * 1e22) / 1e3);
    }
    const std::vector<TTableCell>& line = estimate.Rows.back();
    QCOMPARE(line[0].Words, std::string("Klasse"));
    QCOMPARE(line[4].Number->Value, 6.0 + 6 + 2); // the readings of the included groups
    QVERIFY(std::fabs(line[2].Number->Value - kE * 1e19) < 3 * line[3].Number->Value);
}

// The class's line said its charges "scatter" without saying whose: each group's concern, and the
// one to name first. Concerns per group: m<n> moving readings counted, n no own value, s scatters,
// o off the others.
void TestClassResults::concernsNamed_data()
{
    QTest::addColumn<std::vector<TGroupLog>>("groups");
    QTest::addColumn<QStringList>("concerns");
    QTest::addColumn<int>("main"); // -1: none
    const std::vector<TGroupLog> careful = ThreeGroups();
    TGroupLog sloppy = Group("Gruppe 4", {2, 3, 5, 4, 7, 3});
    for (int k : {1, 2, 4}) { // counted although they moved at 30 µm/s
        sloppy.Rows[static_cast<std::size_t>(k)].Drift = -30e-6;
        sloppy.Rows[static_cast<std::size_t>(k)].IncludeAnyway = true;
    }
    const TGroupLog lone = Group("Gruppe 5", {3});
    const TGroupLog farOff = Group("Gruppe 6", {2, 3, 5, 4, 7, 3}, 1.08 * kE);
    TGroupLog sloppyLeftOut = sloppy;
    sloppyLeftOut.Included = false;
    auto with = [&careful](std::initializer_list<TGroupLog> more) {
        std::vector<TGroupLog> groups = careful;
        groups.insert(groups.end(), more);
        return groups;
    };
    QTest::newRow("careful class") << careful << QStringList{"", "", ""} << -1;
    // Moving fast, its readings are too uncertain to give a value of its own.
    QTest::newRow("one sloppy group") << with({sloppy}) << QStringList{"", "", "", "m3n"} << 3;
    QTest::newRow("no value of its own") << with({lone}) << QStringList{"", "", "", "n"} << 3;
    QTest::newRow("far off the others") << with({farOff}) << QStringList{"", "", "", "o"} << 3;
    QTest::newRow("sloppy before far off") << with({farOff, sloppy}) << QStringList{"", "", "", "o", "m3n"} << 4;
    QTest::newRow("a group left out is not named") << with({sloppyLeftOut}) << QStringList{"", "", "", "m3n"} << -1;
}

void TestClassResults::concernsNamed()
{
    QFETCH(std::vector<TGroupLog>, groups);
    QFETCH(QStringList, concerns);
    QFETCH(int, main);
    const TClassResults results = PoolClassResults(groups);
    std::vector<TGroupConcern> found;
    QStringList named;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const TGroupConcern c = ConcernOf(groups[g], results.Groups[g]);
        found.push_back(c);
        named << (c.MovingCounted > 0 ? QStringLiteral("m%1").arg(c.MovingCounted) : QString()) +
                     (c.NoOwnValue ? "n" : "") + (c.Scatters ? "s" : "") + (c.OffOthers ? "o" : "");
    }
    QCOMPARE(named, concerns);
    const std::optional<std::size_t> first = MainConcern(groups, found);
    QCOMPARE(first ? static_cast<int>(*first) : -1, main);
}

// A copied file came in as a second "Gruppe 2" and was counted twice without a word.
void TestClassResults::repeatedGroupCountsOnce_data()
{
    using TRepeats = std::vector<int>; // per group: the group it repeats, -1: none
    QTest::addColumn<std::vector<TGroupLog>>("groups");
    QTest::addColumn<TRepeats>("repeats");
    const TGroupLog one = Group("Gruppe 1", {2, 3, 5});
    const TGroupLog two = Group("Gruppe 2", {1, 4, 6});
    TGroupLog renamedCopy = two;
    renamedCopy.Group = "Tisch 4";
    TGroupLog csvOfTwo = two; // its export: r rounded to 0.01 µm, the name from the file
    csvOfTwo.FromCsv = true;
    for (TMeasurement& m : csvOfTwo.Rows)
        m.Radius = std::round(m.Radius * 1e8) / 1e8;
    TGroupLog sameNameOtherCase = Group(" gruppe 1 ", {7, 8, 9});
    TGroupLog otherReadings = two;
    otherReadings.Group = "Gruppe 5";
    otherReadings.Rows[1].Voltage += 0.1;
    TGroupLog empty{"", {}, true};
    QTest::newRow("different groups") << std::vector<TGroupLog>{one, two} << TRepeats{-1, -1};
    QTest::newRow("a copy of the same file") << std::vector<TGroupLog>{one, two, two} << TRepeats{-1, -1, 1};
    QTest::newRow("same readings, other name") << std::vector<TGroupLog>{two, renamedCopy} << TRepeats{-1, 0};
    QTest::newRow("the saved log counts before its CSV export")
        << std::vector<TGroupLog>{csvOfTwo, one, two} << TRepeats{2, -1, -1};
    QTest::newRow("the same name in other letters") << std::vector<TGroupLog>{one, sameNameOtherCase} << TRepeats{-1, 0};
    QTest::newRow("one voltage apart is another group") << std::vector<TGroupLog>{two, otherReadings} << TRepeats{-1, -1};
    QTest::newRow("nameless empty logs are no repeats") << std::vector<TGroupLog>{empty, empty} << TRepeats{-1, -1};
}

void TestClassResults::repeatedGroupCountsOnce()
{
    QFETCH(std::vector<TGroupLog>, groups);
    QFETCH(std::vector<int>, repeats);
    const std::vector<std::optional<std::size_t>> found = RepeatedGroups(groups);
    QCOMPARE(found.size(), repeats.size());
    for (std::size_t g = 0; g < found.size(); ++g)
        QCOMPARE(found[g] ? static_cast<int>(*found[g]) : -1, repeats[g]);
}

QTEST_APPLESS_MAIN(TestClassResults)
#include "tst_class_results.moc"
