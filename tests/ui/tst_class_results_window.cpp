// SPDX-License-Identifier: GPL-3.0-or-later
// "Klassenauswertung": the groups' saved logs from files and a watched folder, side by side.
#include "form_fixture.h"
#include "../model/csv_texts.h"
#include "model/droplet_dynamics.h"
#include "model/physical_constants.h"
#include "model/reading_snapshot.h"
#include "model/measurements_csv.h"
#include "storage/log_file.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/class_results/class_histogram.h"
#include "ui/class_results/class_results_window.h"
#include "ui/log/measurement_log_window.h"
#include "ui/reports_exports/report_document.h"
#include "ui/reports_exports/background_work.h"

#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>
#include <numeric>

namespace {

constexpr double kE = static_cast<double>(kElementaryCharge);

// A group's saved log: floating droplets carrying these multiples of `e`, set in tenths of a volt.
TSavedLog GroupLog(const char* group, std::vector<int> multiples, double e = kE)
{
    TSavedLog log;
    log.Group = group;
    log.SavedAt = 1'797'000'000;
    for (std::size_t i = 0; i < multiples.size(); ++i) {
        TMeasurement m;
        m.Number = static_cast<int>(i) + 1;
        m.Voltage = 80 + 30.1 * static_cast<double>(i);
        m.Radius = std::cbrt(multiples[i] * e * m.Voltage /
                             static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance));
        m.VoltageStep = 0.1;
        m.Droplet = i + 1;
        log.Rows.push_back(m);
    }
    log.NextNumber = static_cast<int>(multiples.size()) + 1;
    return log;
}

// A group that counted readings although the droplets moved fast, as a sloppy group does.
TSavedLog SloppyLog(const char* group)
{
    TSavedLog log = GroupLog(group, {2, 3, 5, 4, 7, 3, 4});
    for (std::size_t k : {1, 2, 3, 4, 6}) {
        log.Rows[k].Drift = -60e-6;
        log.Rows[k].IncludeAnyway = true;
    }
    return log;
}

QVariant Cell(QTableView* table, int row, int column, int role = Qt::DisplayRole)
{
    return table->model()->index(row, column).data(role);
}

QString Text(QTableView* table, int row, int column)
{
    return Cell(table, row, column).toString();
}

int Rows(QTableView* table)
{
    return table->model()->rowCount();
}

// Ticks or unticks a group as a click on its box does.
void SetIncluded(QTableView* table, int row, bool included)
{
    QVERIFY(table->model()->setData(table->model()->index(row, TClassResultsWindow::GroupNameColumn),
                                    included ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

Qt::CheckState Included(QTableView* table, int row)
{
    return Cell(table, row, TClassResultsWindow::GroupNameColumn, Qt::CheckStateRole).value<Qt::CheckState>();
}

int Charges(const TClassHistogram* histogram)
{
    const THistogram shown = histogram->Shown();
    return std::accumulate(shown.Bins.begin(), shown.Bins.end(), 0) + shown.Outside;
}

} // namespace

class TestClassResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PrepareApplication();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // numbers as in a German classroom
    }
    void threeFilesAndAFourthArriving();
    void trueChargesForTheTeacherOnly();
    void oneVoltageFormatForTheClass();
    void csvExportsBesideSavedLogs();
    void openedFromTheLog();
    void changedFilesReadOffTheWindowsThread();
    void closedWindowReadsNothing();
    void folderWatchedWhileExported_data();
    void folderWatchedWhileExported();
    void classLineNamesTheGroupToCheck_data();
    void classLineNamesTheGroupToCheck();
};

// What changed on disk is read on a thread of its own: Refresh returns before the files are read and
// shows them once they are. A group the teacher leaves out meanwhile stays out, though the read began
// from the files as they were before; and a log that grows while being read is read again.
void TestClassResultsWindow::changedFilesReadOffTheWindowsThread()
{
    QTemporaryDir share;
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("a.zerbanik")).toStdString(), GroupLog("Gruppe 1", {2, 3, 5})));
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("b.zerbanik")).toStdString(), GroupLog("Gruppe 2", {4, 5})));
    TClassResultsWindow window;
    window.show();
    window.WatchFolder(share.path());
    // Regression: a folder (or files) added was read in the window's thread, which a share that
    // stops answering froze.
    QCOMPARE(Rows(window.GroupTable), 0);
    QVERIFY(window.Reading());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 2, 60000);
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("c.zerbanik")).toStdString(), GroupLog("Gruppe 3", {3, 4, 6})));
    window.Refresh();
    QCOMPARE(Rows(window.GroupTable), 2); // not read here: the window's thread went on at once
    SetIncluded(window.GroupTable, 0, false);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 3, 60000);
    QCOMPARE(Included(window.GroupTable, 0), Qt::Unchecked);
    QVERIFY2(window.ClassLabel->text().contains(QStringLiteral("aus 5 Messungen")), qPrintable(window.ClassLabel->text()));

    // Gruppe 2 saves again twice, the second time while the first is being read.
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("b.zerbanik")).toStdString(), GroupLog("Gruppe 2", {4, 5, 6})));
    window.Refresh();
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("b.zerbanik")).toStdString(), GroupLog("Gruppe 2", {4, 5, 6, 7})));
    window.Refresh();
    QTRY_COMPARE_WITH_TIMEOUT(Text(window.GroupTable, 1, TClassResultsWindow::ReadingsColumn), QStringLiteral("4"), 60000);
}

// Regression: a closed class window kept reading its folder (12 reads in 11 s). Hidden, it reads
// nothing and looks for nothing; shown again, it reads what changed meanwhile.
void TestClassResultsWindow::closedWindowReadsNothing()
{
    QTemporaryDir share;
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("a.zerbanik")).toStdString(), GroupLog("Gruppe 1", {2, 3, 5})));
    TClassResultsWindow window;
    window.show();
    window.WatchFolder(share.path());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.Reading(), 60000);
    QVERIFY(window.Polling());
    window.close();
    QVERIFY(!window.Polling());
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("b.zerbanik")).toStdString(), GroupLog("Gruppe 2", {4, 5})));
    window.Refresh(); // as the folder's watcher calls it
    QVERIFY(!window.Reading());
    window.show();
    QVERIFY(window.Polling());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 2, 60000);
}

void TestClassResultsWindow::folderWatchedWhileExported_data()
{
    QTest::addColumn<QString>("file"); // what the buttons write
    QTest::newRow("CSV") << "klasse.csv";
    QTest::newRow("spreadsheet") << "klasse.xlsx";
    QTest::newRow("report as PDF") << "klasse.pdf";
}

// Regression: the export ran in a loop of its own, and "Ordner beobachten…" chosen meanwhile put its
// dialog under the export's progress, each waiting for the other. The buttons' exports return at
// once; the folder is watched while the file is written.
void TestClassResultsWindow::folderWatchedWhileExported()
{
    QFETCH(QString, file);
    QTemporaryDir share, out;
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("a.zerbanik")).toStdString(), GroupLog("Gruppe 1", {2, 3, 5})));
    QVERIFY(WriteLogFile(out.filePath(QStringLiteral("b.zerbanik")).toStdString(), GroupLog("Gruppe 2", {4, 5})));
    TClassResultsWindow window;
    window.show();
    window.AddFiles({out.filePath(QStringLiteral("b.zerbanik"))});
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 1, 60000);
    window.ChooseExportPath = [&] { return out.filePath(file); };
    window.ChooseReportPath = [&](const QString&) { return out.filePath(file); };
    window.ChooseFolder = [&] { return share.path(); };
    QTest::mouseClick(file.endsWith(QStringLiteral(".pdf")) ? window.PdfButton : window.ExportButton, Qt::LeftButton);
    QVERIFY(WorkUnderWay());
    // Its progress (shown after half a second) names what is written: it said "Messprotokoll".
    const auto* progress = window.findChild<QProgressDialog*>();
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), file.endsWith(QStringLiteral(".pdf")) ? QStringLiteral("Bericht wird gespeichert …")
                                                                            : QStringLiteral("Klassenauswertung wird exportiert …"));
    QTest::mouseClick(window.WatchFolderButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!WorkUnderWay() && !window.Reading(), 60000);
    QCOMPARE(Rows(window.GroupTable), 2);
    QFile written(out.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray start = written.read(5);
    QVERIFY2(start == (file.endsWith(QStringLiteral(".csv")) ? QByteArray("\xEF\xBB\xBFGr")
                       : file.endsWith(QStringLiteral(".pdf")) ? QByteArray("%PDF-") : QByteArray("PK\x03\x04\x14")),
             start.toHex().constData());
    QVERIFY2(window.StatusLabel->text().contains(QStringLiteral("gespeichert in „"), Qt::CaseInsensitive),
             qPrintable(window.StatusLabel->text()));
}

// Three groups' files in a watched folder, one of them off by a factor, a damaged file beside them;
// a fourth group's log arrives later. The group off is flagged, not dropped; left out, the class's
// estimate is the good groups'; the whole table goes out as CSV.
void TestClassResultsWindow::threeFilesAndAFourthArriving()
{
    QTemporaryDir share;
    const auto save = [&](const QString& name, const TSavedLog& log) {
        QVERIFY(WriteLogFile(share.filePath(name).toStdString(), log));
    };
    save(QStringLiteral("gruppe1.zerbanik"), GroupLog("Gruppe 1", {2, 3, 5, 4, 7, 3}));
    save(QStringLiteral("gruppe2.zerbanik"), GroupLog("Gruppe 2", {1, 4, 6, 2, 5, 8}));
    save(QStringLiteral("gruppe3.zerbanik"), GroupLog("Gruppe 3", {2, 3, 4, 5, 6, 7, 3}, 1.1 * kE));
    {
        QFile damaged(share.filePath(QStringLiteral("kaputt.zerbanik")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("Zerbanik-Messprotokoll 1\nsaved-at 5\n");
    }
    TClassResultsWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ChooseFolder = [&] { return share.path(); };
    QTest::mouseClick(window.WatchFolderButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 3, 60000); // read on a thread of its own
    QCOMPARE(Text(window.GroupTable, 0, TClassResultsWindow::GroupNameColumn), QStringLiteral("Gruppe 1"));
    QCOMPARE(Text(window.GroupTable, 0, TClassResultsWindow::ReadingsColumn), QStringLiteral("6"));
    QVERIFY2(Text(window.GroupTable, 0, TClassResultsWindow::ChargeColumn).startsWith(QStringLiteral("1,60")),
             qPrintable(Text(window.GroupTable, 0, TClassResultsWindow::ChargeColumn)));
    QCOMPARE(Text(window.GroupTable, 0, TClassResultsWindow::AgreementColumn), QStringLiteral("stimmt überein"));
    QCOMPARE(Text(window.GroupTable, 2, TClassResultsWindow::AgreementColumn), QStringLiteral("weicht ab"));
    QVERIFY2(window.ProblemLabel->isVisible() && window.ProblemLabel->text().contains(QStringLiteral("kaputt.zerbanik")) &&
                 window.ProblemLabel->text().contains(QStringLiteral("beschädigt")),
             qPrintable(window.ProblemLabel->text()));
    QCOMPARE(Charges(window.Histogram), 19);
    QCOMPARE(Rows(window.ReadingTable), 19);
    // Included, the group off spoils the class's estimate; left out, it is the others'.
    QVERIFY2(!window.ClassLabel->text().contains(QStringLiteral("e ≈ (1,60")), qPrintable(window.ClassLabel->text()));
    SetIncluded(window.GroupTable, 2, false);
    QVERIFY2(window.ClassLabel->text().contains(QStringLiteral("aus 12 Messungen: e ≈ (1,60")), qPrintable(window.ClassLabel->text()));
    QCOMPARE(Text(window.GroupTable, 2, TClassResultsWindow::AgreementColumn), QStringLiteral("weicht ab")); // still shown
    QCOMPARE(Charges(window.Histogram), 12);

    // A fourth group saves into the share: added without a click.
    save(QStringLiteral("gruppe4.zerbanik"), GroupLog("Gruppe 4", {3, 2, 4, 6, 5, 9}));
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 4, 60000);
    QCOMPARE(Text(window.GroupTable, 3, TClassResultsWindow::GroupNameColumn), QStringLiteral("Gruppe 4"));
    QVERIFY2(window.ClassLabel->text().contains(QStringLiteral("aus 18 Messungen")), qPrintable(window.ClassLabel->text()));
    QCOMPARE(Included(window.GroupTable, 2), Qt::Unchecked);

    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("klasse"));
    QVERIFY(window.ExportTo(csv));
    QFile file(csv + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 + 25);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Gruppe;in der Klassenauswertung;Nr.;")), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("group;in_class_estimate;number;")), qPrintable(lines[1]));
    QVERIFY2(lines[14].startsWith(QStringLiteral("Gruppe 3;nein;1;")), qPrintable(lines[14]));
    // As a spreadsheet: a workbook (a zip file), written beside it.
    QVERIFY(window.ExportTo(out.filePath(QStringLiteral("klasse.xlsx"))));
    QFile book(out.filePath(QStringLiteral("klasse.xlsx")));
    QVERIFY(book.open(QIODevice::ReadOnly));
    QVERIFY(book.read(2) == "PK");

    // The class's report: every group with its verdict, the one left out said so, the estimate.
    const QString pdf = out.filePath(QStringLiteral("klasse.pdf"));
    QVERIFY2(window.SaveReportTo(pdf), qPrintable(window.StatusLabel->text()));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(report.contains(QStringLiteral("Öltröpfchenversuch – Klassenauswertung")), qPrintable(report.left(500)));
    for (const char* group : {"Gruppe 1", "Gruppe 2", "Gruppe 4"})
        QVERIFY2(report.contains(QString::fromUtf8(group)), group);
    // (Its cell may break the words onto a second line beside the next columns.)
    QVERIFY2(report.contains(QStringLiteral("Gruppe 3 (nicht")), qPrintable(report.left(1500)));
    QVERIFY2(report.contains(QStringLiteral("weicht ab")), qPrintable(report.left(1500)));
    QVERIFY2(report.contains(QStringLiteral("Klasse: Schätzung der Elementarladung aus 18 Messungen")), qPrintable(report));
}

// Started with --teacher, the readings show each droplet's true charge: from the click readings,
// red where the group's q/e lies nearer another number, none from a fall row. Never in the CSV or
// the report, and without the option nowhere.
void TestClassResultsWindow::trueChargesForTheTeacherOnly()
{
    TSavedLog saved = GroupLog("Gruppe 1", {2, 3, 5});
    // A droplet of 3 e clicked at the voltage that would hold 4 e: it rises, and the group's q/e is 4.
    TLab lab;
    const long double r = 0.7e-6L;
    lab.SetWholeVolts(static_cast<int>(std::lround(DropletMass(r) * kGravity * kPlateDistance / (4 * kElementaryCharge))));
    TDroplet droplet;
    droplet.Radius = static_cast<double>(r);
    droplet.Charge = static_cast<double>(3 * kElementaryCharge);
    for (int i = 0; i < 5000; ++i)
        StepDroplet(droplet, lab.PlateVoltage().Volts(), 1e-7L);
    TMeasurement rising = SnapshotOf(droplet, 4, lab, true);
    rising.Number = 4;
    TMeasurement fall = saved.Rows[0];
    fall.Number = 5;
    fall.Kind = TReadingKind::Fall;
    fall.FallSeconds = 4.2;
    fall.FallGaps = 2;
    saved.Rows.push_back(rising);
    saved.Rows.push_back(fall);
    saved.NextNumber = 6;
    QTemporaryDir share;
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("gruppe1.zerbanik")).toStdString(), saved));
    const QString file = share.filePath(QStringLiteral("gruppe1.zerbanik"));

    TClassResultsWindow pupils;
    pupils.show();
    pupils.AddFiles({file});
    QTRY_COMPARE_WITH_TIMEOUT(Rows(pupils.ReadingTable), 5, 60000);
    QCOMPARE(pupils.ReadingTable->model()->columnCount(), 6);
    QCOMPARE(std::lround(*ChargeOf(rising.Voltage, rising.Radius) / kE), -4L); // as the group found

    TClassResultsWindow teacher;
    teacher.ShowTrueCharges();
    teacher.show();
    teacher.AddFiles({file});
    QTRY_COMPARE_WITH_TIMEOUT(Rows(teacher.ReadingTable), 5, 60000);
    QCOMPARE(teacher.ReadingTable->model()->columnCount(), 9);
    // Beside the truth, what the group found and how the droplet moved: q/e and the drift.
    const QStringList headers{QStringLiteral("q/e"), QStringLiteral("Drift in µm/s"), QStringLiteral("wahre Ladung")};
    for (int column = 6; column < 9; ++column)
        QCOMPARE(teacher.ReadingTable->model()->headerData(column, Qt::Horizontal).toString(), headers[column - 6]);
    const QStringList expected{QStringLiteral("-2 e"), QStringLiteral("-3 e"), QStringLiteral("-5 e"),
                               QStringLiteral("-3 e"), QStringLiteral("–")};
    for (int row = 0; row < 5; ++row)
        QCOMPARE(Text(teacher.ReadingTable, row, 8), expected[row]);
    QVERIFY2(QRegularExpression(QStringLiteral("^-(3,9\\d|4,0\\d)$")).match(Text(teacher.ReadingTable, 3, 6)).hasMatch(),
             qPrintable(Text(teacher.ReadingTable, 3, 6)));
    // The drift of the droplet that did not float (upward positive), as the log shows it.
    QVERIFY2(QRegularExpression(QStringLiteral("^-?\\d+,\\d\\d$")).match(Text(teacher.ReadingTable, 3, 7)).hasMatch() &&
                 Text(teacher.ReadingTable, 3, 7) != QStringLiteral("0,00"),
             qPrintable(Text(teacher.ReadingTable, 3, 7)));
    QCOMPARE(Cell(teacher.ReadingTable, 3, 8, Qt::ForegroundRole).value<QBrush>().color(), QColor(0xa0, 0, 0));
    QCOMPARE(Cell(teacher.ReadingTable, 1, 8, Qt::ForegroundRole).value<QBrush>().style(), Qt::NoBrush); // found as it is
    QVERIFY2(QRegularExpression(QStringLiteral("q/e = -(3,9\\d|4,0\\d):")).match(Cell(teacher.ReadingTable, 3, 8, Qt::ToolTipRole).toString()).hasMatch(),
             qPrintable(Cell(teacher.ReadingTable, 3, 8, Qt::ToolTipRole).toString()));

    QTemporaryDir out;
    QVERIFY(teacher.ExportTo(out.filePath(QStringLiteral("klasse.csv"))));
    QFile csv(out.filePath(QStringLiteral("klasse.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(csv.readAll());
    QVERIFY2(!exported.contains(QStringLiteral("wahre")) && !exported.contains(QStringLiteral(" e;")), qPrintable(exported));
    QVERIFY(!teacher.Report().Html.contains(QStringLiteral("wahre Ladung")));
    QVERIFY(!teacher.Report().Html.contains(QStringLiteral("-3 e")));
}

// A group that set whole volts beside one that set tenths: the U column shows tenths throughout,
// as one group's log does.
void TestClassResultsWindow::oneVoltageFormatForTheClass()
{
    TSavedLog whole = GroupLog("Gruppe 1", {2, 3});
    for (TMeasurement& m : whole.Rows) {
        m.Voltage = std::round(m.Voltage);
        m.VoltageStep = 1;
    }
    QTemporaryDir share;
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("a.zerbanik")).toStdString(), whole));
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("b.zerbanik")).toStdString(), GroupLog("Gruppe 2", {4, 5})));
    TClassResultsWindow window;
    window.show();
    window.WatchFolder(share.path());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.ReadingTable), 4, 60000);
    QStringList volts;
    for (int row = 0; row < 4; ++row)
        volts << Text(window.ReadingTable, row, 2);
    QCOMPARE(volts, QStringList({"80,0", "110,0", "80,0", "110,1"}));
}

// A group that exported its log as CSV instead of saving it is read too, in whichever language it
// exported, and marked; another program's CSV in the share is named, not read.
void TestClassResultsWindow::csvExportsBesideSavedLogs()
{
    QTemporaryDir share;
    QVERIFY(WriteLogFile(share.filePath(QStringLiteral("gruppe1.zerbanik")).toStdString(), GroupLog("Gruppe 1", {2, 3, 5, 4})));
    const std::vector<TCsvTexts> languages = CsvTextsOfEveryLanguage();
    QVERIFY(languages.size() >= 2); // German and English at least
    QCOMPARE(languages[0].Columns.at(1), std::string("U in V"));
    const TSavedLog second = GroupLog("", {1, 4, 6, 2, 5});
    const TSavedLog third = GroupLog("", {3, 2, 4});
    const auto put = [&share](const QString& name, const std::string& text) {
        QFile file(share.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF");
        file.write(text.data(), static_cast<qint64>(text.size()));
    };
    put(QStringLiteral("gruppe2.csv"), MeasurementsToCsv(second.Rows, true, ",", languages[0]));
    const auto english = std::find_if(languages.begin(), languages.end(),
                                      [](const TCsvTexts& t) { return t.Columns.at(0) != "Nr."; });
    QVERIFY(english != languages.end());
    put(QStringLiteral("group3.csv"), MeasurementsToCsv(third.Rows, false, ".", *english)); // charges hidden
    put(QStringLiteral("fremd.csv"), "Name;Wert\r\nA;1\r\n");
    // An English export from before the keys line, with the titles English had then.
    TCsvTexts earlier = *english;
    earlier.Columns.at(1) = "U / V";
    earlier.Columns.at(5) = "Drift / µm/s";
    earlier.Columns.at(9) = "Scale divisions";
    QVERIFY(earlier.Columns != english->Columns);
    put(QStringLiteral("group4.csv"), WithoutKeys(MeasurementsToCsv(GroupLog("", {5, 3, 4}).Rows, true, ".", earlier), ','));

    TClassResultsWindow window;
    window.show();
    window.WatchFolder(share.path());
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), 4, 60000);
    QCOMPARE(Text(window.GroupTable, 1, TClassResultsWindow::GroupNameColumn), QStringLiteral("group4"));
    QCOMPARE(Text(window.GroupTable, 1, TClassResultsWindow::ReadingsColumn), QStringLiteral("3"));
    QCOMPARE(Text(window.GroupTable, 0, TClassResultsWindow::GroupNameColumn), QStringLiteral("group3"));
    QCOMPARE(Text(window.GroupTable, 2, TClassResultsWindow::GroupNameColumn), QStringLiteral("Gruppe 1"));
    QCOMPARE(Text(window.GroupTable, 3, TClassResultsWindow::GroupNameColumn), QStringLiteral("gruppe2"));
    QCOMPARE(Text(window.GroupTable, 0, TClassResultsWindow::ReadingsColumn), QStringLiteral("3"));
    QCOMPARE(Text(window.GroupTable, 3, TClassResultsWindow::ReadingsColumn), QStringLiteral("5"));
    QCOMPARE(Text(window.GroupTable, 3, TClassResultsWindow::FileColumn), QStringLiteral("gruppe2.csv (CSV)"));
    QCOMPARE(Text(window.GroupTable, 2, TClassResultsWindow::FileColumn), QStringLiteral("gruppe1.zerbanik"));
    QCOMPARE(Text(window.GroupTable, 3, TClassResultsWindow::AgreementColumn), QStringLiteral("stimmt überein"));
    QVERIFY2(window.ClassLabel->text().contains(QStringLiteral("aus 15 Messungen")), qPrintable(window.ClassLabel->text()));
    QVERIFY2(window.ProblemLabel->text().contains(QStringLiteral("fremd.csv")) &&
                 window.ProblemLabel->text().contains(QStringLiteral("weder ein gespeichertes Messprotokoll noch ein CSV-Export")),
             qPrintable(window.ProblemLabel->text()));
    QVERIFY(!window.ProblemLabel->text().contains(QStringLiteral("gruppe2.csv")));
}

// From the log's file menu, a window of its own that stays while the log is used.
void TestClassResultsWindow::openedFromTheLog()
{
    FormFixture fixture;
    fixture.Open();
    // Ctrl+K from the main window, the log not opened yet: the teacher's way in without the log's menu.
    fixture.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.form.get(), 30000));
    QTest::keyClick(fixture.form.get(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(fixture.form->MeasurementLog() && fixture.form->MeasurementLog()->ClassResults());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.form->MeasurementLog()->ClassResults()->isVisible(), 30000);
    fixture.form->MeasurementLog()->ClassResults()->close();
    fixture.form->MeasurementLog()->ClassResults()->deleteLater();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.form->MeasurementLog()->ClassResults(), 30000);
    QTest::mouseClick(fixture.form->Button9, Qt::LeftButton);
    TMeasurementLogWindow* log = fixture.form->MeasurementLog();
    QVERIFY(log);
    QVERIFY(!log->ClassResults());
    log->ClassAction->trigger();
    QVERIFY(log->ClassResults());
    QVERIFY(QTest::qWaitForWindowExposed(log->ClassResults()));
    QCOMPARE(log->ClassResults()->windowTitle(), QStringLiteral("Klassenauswertung"));
    // Most of the screen, for a projector, and wholly on it.
    const QRect room = log->ClassResults()->screen()->availableGeometry();
    QVERIFY(log->ClassResults()->width() >= std::min(room.width() * 8 / 10, 1600));
    QTRY_VERIFY2_WITH_TIMEOUT(room.contains(log->ClassResults()->frameGeometry()),
                 qPrintable(QStringLiteral("%1 in %2").arg(QDebug::toString(log->ClassResults()->frameGeometry()), QDebug::toString(room))), 30000);
    QVERIFY(log->ClassResults()->isWindow());
    log->ClassAction->trigger(); // again: the same window
    QCOMPARE(log->findChildren<TClassResultsWindow*>().size(), 1);
    QCOMPARE(log->ClassResults()->ReadingTable->model()->columnCount(), 6); // no true charges without --teacher
    fixture.form->ShowTrueCharges(); // as main does for --teacher
    QCOMPARE(log->ClassResults()->ReadingTable->model()->columnCount(), 9);
    fixture.Close();
}

// The class's line said the charges "scatter" without saying whose, and a copied file counted as a
// second group: each case of a class, what its line names, what the group's row says, what the files
// below say. A file removed from the watched folder leaves the list.
void TestClassResultsWindow::classLineNamesTheGroupToCheck_data()
{
    QTest::addColumn<QString>("extra");     // the fourth file beside three careful groups
    QTest::addColumn<int>("groups");        // rows in the table
    QTest::addColumn<QString>("named");     // in the class's line after "Zu prüfen, vor allem"; empty: none
    QTest::addColumn<QString>("row");       // the last row's verdict
    QTest::addColumn<QString>("listed");    // in the lines below; empty: no lines
    QTest::newRow("careful") << "" << 3 << "" << "stimmt überein" << "";
    QTest::newRow("sloppy") << "sloppy" << 4 << "Gruppe 4: 5 bewegte Messungen mitgezählt"
                            << "5 bewegte mitgezählt" << "";
    QTest::newRow("no own value") << "lone" << 4 << "Gruppe 4: kein eigener Wert, zählt aber mit" << "kein eigener Wert" << "";
    QTest::newRow("far off") << "off" << 4 << "Gruppe 4: ihr Wert weicht von den anderen ab" << "weicht ab" << "";
    QTest::newRow("duplicate") << "copy" << 3 << "" << "stimmt überein" << "wiederholt die Gruppe „Gruppe 3“";
}

void TestClassResultsWindow::classLineNamesTheGroupToCheck()
{
    QFETCH(QString, extra);
    QFETCH(int, groups);
    QFETCH(QString, named);
    QFETCH(QString, row);
    QFETCH(QString, listed);
    QTemporaryDir share;
    const auto save = [&](const QString& name, const TSavedLog& log) {
        QVERIFY(WriteLogFile(share.filePath(name).toStdString(), log));
    };
    save(QStringLiteral("gruppe1.zerbanik"), GroupLog("Gruppe 1", {2, 3, 5, 4, 7, 3}));
    save(QStringLiteral("gruppe2.zerbanik"), GroupLog("Gruppe 2", {1, 4, 6, 2, 5, 8}));
    save(QStringLiteral("gruppe3.zerbanik"), GroupLog("Gruppe 3", {3, 2, 4, 6, 5, 9}));
    if (extra == QLatin1String("sloppy"))
        save(QStringLiteral("gruppe4.zerbanik"), SloppyLog("Gruppe 4"));
    else if (extra == QLatin1String("lone"))
        save(QStringLiteral("gruppe4.zerbanik"), GroupLog("Gruppe 4", {3}));
    else if (extra == QLatin1String("off"))
        save(QStringLiteral("gruppe4.zerbanik"), GroupLog("Gruppe 4", {2, 3, 5, 4, 7, 3}, 1.08 * kE));
    else if (extra == QLatin1String("copy"))
        QVERIFY(QFile::copy(share.filePath(QStringLiteral("gruppe3.zerbanik")), share.filePath(QStringLiteral("gruppe3 (2).zerbanik"))));
    TClassResultsWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ChooseFolder = [&] { return share.path(); };
    QTest::mouseClick(window.WatchFolderButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(window.GroupTable), groups, 60000);
    const QString line = window.ClassLabel->text();
    if (named.isEmpty())
        QVERIFY2(!line.contains(QStringLiteral("Zu prüfen")), qPrintable(line));
    else
        QVERIFY2(line.contains(QStringLiteral("Zu prüfen, vor allem ") + named + QLatin1Char('.')), qPrintable(line));
    QCOMPARE(Text(window.GroupTable, groups - 1, TClassResultsWindow::AgreementColumn), row);
    if (listed.isEmpty()) {
        QVERIFY2(!window.ProblemLabel->isVisible(), qPrintable(window.ProblemLabel->text()));
    } else {
        QVERIFY2(window.ProblemLabel->isVisible() && window.ProblemLabel->text().contains(listed),
                 qPrintable(window.ProblemLabel->text()));
        // The copy removed from the folder: it leaves the lines, the group stays once.
        QVERIFY(QFile::remove(share.filePath(QStringLiteral("gruppe3 (2).zerbanik"))));
        QTRY_VERIFY_WITH_TIMEOUT(!window.ProblemLabel->isVisible(), 60000);
        QCOMPARE(Rows(window.GroupTable), groups);
    }
    // Left out by the teacher, a group is no longer named.
    if (!named.isEmpty()) {
        SetIncluded(window.GroupTable, groups - 1, false);
        QVERIFY2(!window.ClassLabel->text().contains(QStringLiteral("Zu prüfen")), qPrintable(window.ClassLabel->text()));
    }
}

QTEST_MAIN(TestClassResultsWindow)
#include "tst_class_results_window.moc"
