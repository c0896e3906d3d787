// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log window: snapshots from droplet clicks, rows, charges, histogram, estimate,
// and the CSV export.
#include "form_fixture.h"
#include "ui/log/charge_histogram.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/program/language.h"
#include "ui/log/measurement_log_window.h"
#include "ui/reports_exports/background_work.h"
#include "ui/main_window/panel.h"
#include "ui/log/log_window_texts.h"
#include "ui/log/recent_logs.h"
#include "ui/shared/texts.h"
#include "storage/log_file.h"
#include "storage/log_recovery.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QSpinBox>
#include <QTableView>
#include <QTranslator>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QMessageBox>
#include <QAbstractButton>
#include <QAction>
#include <QStandardPaths>
#include <QUrl>

#include <QAbstractItemModelTester>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <unistd.h>

#include <sys/stat.h> // mkfifo

class TestMeasurementLogWindow : public QObject {
    Q_OBJECT
private:
    FormFixture m_fixture;
    TForm1& form() { return *m_fixture.form; }
    TMeasurementLogWindow& log() { return *form().MeasurementLog(); }
    void clickView(int x, int y) { QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(x, y)); }
    QString cell(int row, int column) { return log().Table->model()->index(row, column).data().toString(); }
    void takeADozenReadings(); // simulated floating droplets, balanced to whole volts
    int chargesInHistogram()
    {
        const THistogram shown = log().Histogram->Shown();
        return std::accumulate(shown.Bins.begin(), shown.Bins.end(), 0) + shown.Outside;
    }
    // The droplet at (200,200) read at each voltage in turn: 1, 2, 3 e for a 0.50 µm, 1 e droplet.
    void takeReadingsAt(std::initializer_list<int> voltages)
    {
        for (int volts : voltages) {
            form().TrackBar1->setValue(500 - volts);
            GiveDrift(1, 0); // a droplet that floats there
            clickView(200, 200);
            log().AddSnapshot();
        }
    }

private slots:
    void initTestCase()
    {
        PrepareApplication();
        m_fixture.germanNumbers = true;
    }
    void init()
    {
        m_fixture.Open();
        QTest::mouseClick(form().Button9, Qt::LeftButton);
        QVERIFY(form().MeasurementLog());
        QVERIFY2(QTest::qWaitForWindowExposed(form().MeasurementLog()), qPrintable(DesktopState()));
    }
    void cleanup() { m_fixture.Close(); }

    void opensAsASeparateWindow();
    void snapshotOnlyOnce();
    void rowsShowChargeAndMultiple();
    void zeroVoltsRow();
    void deleteUndoAndHideCharges();
    void sameDropletNotTakenTwice();
    void movingReadingsAreFlagged();
    void exportRefusesWhatIsNoFile_data();
    void exportRefusesWhatIsNoFile();
    void exportFromTheWindow();
    void endWithUnsavedRows_data();
    void endWithUnsavedRows();
    void quitNeverOverwritesAnOpenedFile();
    void staysBesideTheLens();
    void estimateFromThreeRows();
    void histogramBarsReadable_data();
    void histogramBarsReadable();
    void exportRoundTrip();
    void exportFailureIsReported();
    void screenshotWithADozenRows();
    void fitsTheRoomBesideTheExperiment_data();
    void fitsTheRoomBesideTheExperiment();
    void tableModelKeepsQtsRules();
    void failedExportKeepsEverything_data();
    void failedExportKeepsEverything();
    void saveAndOpenAgain();
    void openAsksBeforeReplacingChanges_data();
    void openAsksBeforeReplacingChanges();
    void changedWhileAFileIsWritten_data();
    void changedWhileAFileIsWritten();
    void savedFirstThenOpened();
    void readingTakenWhileALogIsOpened_data();
    void readingTakenWhileALogIsOpened();
    void experimentGoesOnWhileSaved_data();
    void experimentGoesOnWhileSaved();
    void openRefusesWhatIsNoLog_data();
    void openRefusesWhatIsNoLog();
    void recentLogsOffered();
    void fileMenuReachedByScreenReader();
    void restoredAsBeforeMaximized();
    void longListOfUnfittingRowsIsShort();
    void highNumbersShownWhole();
};

namespace {

int g_writeError = 0;
ssize_t FailingWrite(int, const void*, std::size_t)
{
    errno = g_writeError;
    return -1;
}

// Answers the next message box that comes up within a second with the button of that caption
// (none: its escape button), and keeps its text.
void AnswerNextBox(QString& text, const QString& button = {})
{
    After(100, [&text, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return AnswerNextBox(text, button);
        text = box->text() + QLatin1Char('\n') + box->informativeText();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button)
                return b->click();
        box->reject();
    });
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

void TestMeasurementLogWindow::opensAsASeparateWindow()
{
    QCOMPARE(log().windowTitle(), QStringLiteral("Messprotokoll"));
    QVERIFY(log().isWindow());
    QVERIFY(!log().isModal());
    QCOMPARE(form().Button9->text(), QStringLiteral("Protokoll"));
    QCOMPARE(form().Button9->geometry(), QRect(30, 528, 99, 25));
    // The main window stays usable.
    QTest::keyClick(form().TrackBar1, Qt::Key_Up);
    QCOMPARE(form().Edit2->text(), QStringLiteral("96"));
}

void TestMeasurementLogWindow::snapshotOnlyOnce()
{
    QVERIFY(!log().AddButton->isEnabled());
    QVERIFY(log().AddButton->toolTip().contains(QStringLiteral("Klicke zuerst")));
    AddDropletAt(200, 200, 0.5e-6L, 1);
    clickView(200, 200);
    QVERIFY(log().AddButton->isEnabled());
    QTest::mouseClick(log().AddButton, Qt::LeftButton);
    QCOMPARE(log().Table->model()->rowCount(), 1);
    // The same snapshot cannot be added twice.
    QVERIFY(!log().AddButton->isEnabled());
    QVERIFY(log().AddButton->toolTip().contains(QStringLiteral("schon im Protokoll")));
    log().AddSnapshot();
    QCOMPARE(log().Table->model()->rowCount(), 1);
    // A miss takes no new snapshot; a new click on the droplet at another voltage does.
    clickView(10, 10);
    QVERIFY(!log().AddButton->isEnabled());
    QTest::keyClick(form().TrackBar1, Qt::Key_Up);
    clickView(200, 200);
    QVERIFY(log().AddButton->isEnabled());
}

void TestMeasurementLogWindow::rowsShowChargeAndMultiple()
{
    form().TrackBar1->setValue(500 - 168);
    AddDropletAt(200, 200, 20 * 1e-8L + 3e-7L, 1); // 0.50 µm
    GiveDrift(1, -0.12e-6L);
    clickView(200, 200);
    log().AddSnapshot();
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 1), QStringLiteral("168"));
    QCOMPARE(cell(0, 2), QStringLiteral("0,50"));
    QCOMPARE(cell(0, 3), QStringLiteral("-1,606")); // −(4/3)π·875,3·9,81·0,006·(0,5 µm)³ / 168 V
    QCOMPARE(cell(0, 4), QStringLiteral("-1,00"));
    QCOMPARE(cell(0, 5), QStringLiteral("-0,12"));
}

void TestMeasurementLogWindow::zeroVoltsRow()
{
    QTest::keyClick(form().TrackBar1, Qt::Key_End); // 0 V
    AddDropletAt(200, 200, 0.5e-6L, 1);
    clickView(200, 200);
    log().AddSnapshot();
    QCOMPARE(cell(0, 1), QStringLiteral("0"));
    QCOMPARE(cell(0, 3), QStringLiteral("nicht bestimmbar"));
    QCOMPARE(cell(0, 4), QStringLiteral("–"));
    QCOMPARE(chargesInHistogram(), 0);
}

void TestMeasurementLogWindow::deleteUndoAndHideCharges()
{
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168, 84, 56});
    QCOMPARE(log().Table->model()->rowCount(), 3);
    // Regression: "Zeile löschen" was enabled with nothing selected.
    QVERIFY(!log().DeleteButton->isEnabled());
    log().Table->selectRow(1);
    QVERIFY(log().DeleteButton->isEnabled());
    QTest::mouseClick(log().DeleteButton, Qt::LeftButton);
    QCOMPARE(log().Table->model()->rowCount(), 2);
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(1, 0), QStringLiteral("3")); // numbers stay as taken
    QVERIFY(!log().DeleteButton->isEnabled()); // a second click deletes nothing more
    QVERIFY(log().StatusLabel->text().contains(QStringLiteral("Strg+Z")));
    // Ctrl+Z is the log window's shortcut: it acts while that window is active, which a busy
    // machine's window manager may take a while to make it, and may move again after the wait. So
    // the key is given again until it acted (a second undo with nothing left to undo does nothing).
    QElapsedTimer waited;
    waited.start();
    while (log().Table->model()->rowCount() != 3 && waited.elapsed() < 30000) {
        log().activateWindow();
        if (QTest::qWaitForWindowActive(&log(), 5000))
            QTest::keyClick(&log(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QCOMPARE(log().Table->model()->rowCount(), 3);
    QCOMPARE(cell(1, 0), QStringLiteral("2")); // back in its place

    QTest::mouseClick(log().HideChargesBox, Qt::LeftButton);
    QVERIFY(log().HideChargesBox->isChecked());
    QVERIFY(log().Table->isColumnHidden(3));
    QVERIFY(log().Table->isColumnHidden(4));
    QVERIFY(!log().Table->isColumnHidden(2));
    QVERIFY(!log().Histogram->isVisible()); // it would give the charges away
    // The page that held them says why it is empty (it was blank without a word).
    QVERIFY(!log().HiddenChargesNote->isHidden()); // on its page, whether that page is in front or not
    QVERIFY(log().HiddenChargesNote->text().contains(QStringLiteral("rechnet selbst")));
    // Nor does what a screen reader gets: no cell of the accessible table holds a charge, while the
    // last reading's line is read out with its text, not only its name.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(log().Table);
    QVERIFY(table && table->tableInterface());
    QStringList cells;
    for (int row = 0; row < table->tableInterface()->rowCount(); ++row)
        for (int column = 0; column < table->tableInterface()->columnCount(); ++column)
            if (QAccessibleInterface* c = table->tableInterface()->cellAt(row, column))
                cells << c->text(QAccessible::Name);
    QVERIFY(cells.contains(QStringLiteral("168")));
    for (const QString& hidden : {QStringLiteral("-1,606"), QStringLiteral("-1,00"), QStringLiteral("-2,00")})
        QVERIFY2(!cells.contains(hidden), qPrintable(cells.join(u'|')));
    QAccessibleInterface* snapshot = QAccessible::queryAccessibleInterface(log().SnapshotLabel);
    QVERIFY2(snapshot->text(QAccessible::Description).startsWith(QStringLiteral("Letzte Messung: U = 56 V")),
             qPrintable(snapshot->text(QAccessible::Description)));
}

void TestMeasurementLogWindow::estimateFromThreeRows()
{
    // Three droplets of 0.50 µm with 1, 2 and 3 charges, each read at its own balance voltage.
    AddDropletAt(200, 200, 0.5e-6L, 1);
    for (int volts : {168, 84, 56}) {
        form().TrackBar1->setValue(500 - volts);
        GiveDrift(1, 0);
        clickView(200, 200);
        log().AddSnapshot();
        if (volts != 56) {
            QVERIFY(log().EstimateLabel->text().contains(QStringLiteral("ab 3 Messungen")));
            QVERIFY(log().LimitLabel->isHidden()); // no value yet: nothing to improve
        }
    }
    QVERIFY2(log().EstimateLabel->text().contains(QStringLiteral("e ≈ (1,60")), qPrintable(log().EstimateLabel->text()));
    // Under the value, in the window and not only in a cell's tip: what limits it and what to do.
    QVERIFY(!log().LimitLabel->isHidden());
    QVERIFY2(log().LimitLabel->text().startsWith(QStringLiteral("Am meisten begrenzt: ")) &&
                 log().LimitLabel->text().contains(QStringLiteral(" – ")),
             qPrintable(log().LimitLabel->text()));
    const THistogram shown = log().Histogram->Shown();
    for (int n : {1, 2, 3})
        QCOMPARE(shown.CountAt(n), 1);
}

void TestMeasurementLogWindow::histogramBarsReadable_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("barsNearThree"); // 3.00, 3.03 and 3.07 e: one bin of 0.2 e or more, two of 0.1 e
    QTest::newRow("beside the experiment") << 330 << 1;
    QTest::newRow("wide") << 1000 << 1;
    QTest::newRow("wide enough for tenths") << 1200 << 2;
}

// Every bar at least 8 px wide, apart from its neighbours and as high as its count: readings
// 0.04 e apart once showed as one wide bar of height 1 beside bars of height 2. A whole multiple
// lies in the middle of its bar.
void TestMeasurementLogWindow::histogramBarsReadable()
{
    QFETCH(int, width);
    QFETCH(int, barsNearThree);
    const double e = static_cast<double>(kElementaryCharge);
    TChargeHistogram histogram(nullptr);
    histogram.resize(width, 150);
    histogram.SetCharges({3 * e, 3.03 * e, 3.07 * e, 5 * e, 5 * e, -5 * e});
    const QImage picture = histogram.grab().toImage();
    const QColor bar(73, 73, 254);
    int lowest = -1; // the row just above the axis, where every bar has its colour
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == bar)
                lowest = y;
    QVERIFY(lowest > 0);
    struct TRun { int First, Last, Height; };
    std::vector<TRun> runs;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, lowest) != bar)
            continue;
        if (runs.empty() || runs.back().Last != x - 1)
            runs.push_back({x, x, 0});
        runs.back().Last = x;
    }
    for (TRun& run : runs) {
        const int middle = (run.First + run.Last) / 2;
        int y = lowest;
        while (y >= 0 && picture.pixelColor(middle, y) == bar)
            --y;
        run.Height = lowest - y;
        QVERIFY2(run.Last - run.First + 1 >= TChargeHistogram::kNarrowestBar, qPrintable(QString::number(run.Last - run.First + 1)));
    }
    QCOMPARE(static_cast<int>(runs.size()), barsNearThree + 1);
    // 5 e twice and once with the other sign (sizes count): the highest bar, three readings.
    const double perReading = runs.back().Height / 3.0;
    QCOMPARE(std::lround(runs.front().Height / perReading), 3L - barsNearThree + 1); // three in one bar, or two and one
    const int left = 34 + log().Histogram->fontMetrics().height(); // the counts and the axis's name
    const double threeE = left + 3 * (width - 12 - left) / 11.0;     // where the axis has its tick 3
    QVERIFY(std::abs((runs.front().First + runs.front().Last) / 2.0 - threeE) <= 1.5);
}

void TestMeasurementLogWindow::exportRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("protokoll.csv"));
    const std::vector<TMeasurement> rows{{1, 168, 0.5e-6, -0.12e-6}, {2, 0, 0.73e-6, -40e-6}};
    QCOMPARE(ExportMeasurementsCsv(path, rows, true), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8 with byte order mark, for spreadsheets
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Nr.;U in V;r in µm;q in 10^-19 C;q/e;Drift in µm/s;Hinweis;r aus;Fallzeit in s;"
                                      "Linienabstände;in der Schätzung;gleiches Tröpfchen;Kennungen"));
    QVERIFY(lines[1].startsWith(QStringLiteral("number;voltage_V;")));
    QCOMPARE(lines[2], QStringLiteral("1;168;0,50;-1,606;-1,00;-0,12;;Klick;;;ja;;"));
    QCOMPARE(lines[3], QStringLiteral("2;0;0,73;;;-40,00;bewegt sich;Klick;;;nein;;moving last-row"));
    // An existing file is replaced as a whole.
    QCOMPARE(ExportMeasurementsCsv(path, {rows[0]}, false), QString());
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll().mid(3)), QStringLiteral("Nr.;U in V;r in µm;Drift in µm/s;Hinweis;r aus;Fallzeit in s;Linienabstände;gleiches Tröpfchen;Kennungen\r\n"
                                                     "number;voltage_V;radius_um;drift_um_per_s;note;radius_from;fall_time_s;fall_gaps;same_droplet;codes\r\n"
                                                     "1;168;0,50;-0,12;;Klick;;;;last-row\r\n"));
}

void TestMeasurementLogWindow::exportFailureIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kein/ordner/protokoll.csv"));
    const QString error = ExportMeasurementsCsv(path, {{1, 1, 1e-6, 0}}, true);
    QVERIFY2(error.contains(QStringLiteral("existiert nicht")) && error.contains(dir.filePath(QStringLiteral("kein/ordner"))),
             qPrintable(error));
}

void TestMeasurementLogWindow::exportRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("folder") << "folder";
}

// Regression: an export onto /dev/full replaced the device node by an ordinary file.
void TestMeasurementLogWindow::exportRefusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ziel.csv"));
    if (kind == QStringLiteral("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ziel.csv")));
    const QString error = ExportMeasurementsCsv(path, {{1, 168, 0.5e-6, 0}}, true);
    QVERIFY2(error.contains(QStringLiteral("keine gewöhnliche Datei")) && error.contains(path), qPrintable(error));
    const QFileInfo after(path);
    QVERIFY(after.exists());
    QVERIFY(!after.isFile()); // untouched: still the pipe or the folder
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1);
}

void TestMeasurementLogWindow::exportFromTheWindow()
{
    AddDropletAt(200, 200, 0.5e-6L, 1);
    form().TrackBar1->setValue(500 - 168);
    clickView(200, 200);
    log().AddSnapshot();
    QVERIFY(log().HasUnsavedRows());
    QTemporaryDir dir;
    // A name typed without suffix gets ".csv"; success is confirmed in the status line. The name
    // offered is the group's, once it is known, so that the groups' exports in one folder stay apart.
    QStringList offered;
    log().ChooseExportPath = [&](const QString& suggested) {
        offered << suggested;
        return dir.filePath(QStringLiteral("klasse9b"));
    };
    // The group is asked once, before the first export: cancelled, nothing is exported; left empty,
    // the name is the program's.
    int asked = 0;
    std::optional<QString> answer;
    log().AskGroup = [&](const QString&) { ++asked; return answer; };
    QTest::mouseClick(log().HideChargesBox, Qt::LeftButton);
    QTest::mouseClick(log().ExportButton, Qt::LeftButton);
    QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("klasse9b.csv"))).exists());
    answer = QString();
    QTest::mouseClick(log().ExportButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!log().Exporting(), 60000); // written beside the experiment
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("klasse9b.csv"))).isFile());
    answer = QStringLiteral("Gruppe 5: Tisch 2");
    QVERIFY(log().ChangeGroup());
    QTest::mouseClick(log().ExportButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!log().Exporting(), 60000);
    QCOMPARE(asked, 3);
    QCOMPARE(offered, QStringList({QStringLiteral("Messprotokoll.csv"), QStringLiteral("Messprotokoll Gruppe 5- Tisch 2.csv")}));
    QVERIFY2(log().StatusLabel->text().contains(QStringLiteral("gespeichert")) &&
                 log().StatusLabel->text().contains(QStringLiteral("ohne Ladungen")),
             qPrintable(log().StatusLabel->text()));
    QVERIFY(!log().HasUnsavedRows());
}

void TestMeasurementLogWindow::sameDropletNotTakenTwice()
{
    AddDropletAt(200, 200, 0.5e-6L, 1);
    AddDropletAt(300, 200, 0.5e-6L, 1); // its twin: same radius, same charge, another droplet
    form().TrackBar1->setValue(500 - 168);
    clickView(200, 200);
    log().AddSnapshot();
    // Regression: three clicks on one floating droplet gave three equal rows and "± 0,000".
    clickView(200, 200);
    QVERIFY(!log().AddButton->isEnabled());
    QVERIFY2(log().AddButton->toolTip().contains(QStringLiteral("bei 168 V schon im Protokoll")),
             qPrintable(log().AddButton->toolTip()));
    log().AddSnapshot();
    QCOMPARE(log().Table->model()->rowCount(), 1);
    clickView(300, 200); // the twin may be taken
    QVERIFY(log().AddButton->isEnabled());
    form().TrackBar1->setValue(500 - 84);
    clickView(200, 200); // and the first one at another voltage
    QVERIFY(log().AddButton->isEnabled());
}

void TestMeasurementLogWindow::movingReadingsAreFlagged()
{
    // Three floating readings fix e; a fourth, moving at 21.84 µm/s, would pull it off.
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168, 84, 56});
    const QString floating = log().EstimateLabel->text();
    form().TrackBar1->setValue(500 - 52);
    GiveDrift(1, 21.84e-6L);
    clickView(200, 200);
    QVERIFY(log().SnapshotLabel->text().contains(QStringLiteral("bewegt sich")));
    log().AddSnapshot();
    QCOMPARE(log().Table->model()->rowCount(), 4);
    const QModelIndex flag = log().Table->model()->index(3, 6);
    QCOMPARE(flag.data().toString(), QStringLiteral("bewegt sich"));
    QCOMPARE(flag.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    QVERIFY(flag.flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!(log().Table->model()->index(2, 6).flags() & Qt::ItemIsUserCheckable)); // a floating one has no box
    // It stands out in the first columns too (a small window shows the note's column only when
    // scrolled): in colour, with a mark by its number that a screen reader says in words.
    const QAbstractItemModel& table = *log().Table->model();
    for (int column = 0; column < 3; ++column) {
        QVERIFY(table.index(3, column).data(Qt::ForegroundRole).value<QColor>().isValid());
        QVERIFY(!table.index(2, column).data(Qt::ForegroundRole).isValid());
    }
    QVERIFY(!table.index(3, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
    QVERIFY(table.index(2, 0).data(Qt::DecorationRole).isNull());
    QCOMPARE(table.index(3, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("4, bewegt sich"));
    QVERIFY(table.index(3, 0).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Bewegt sich:")));
    QCOMPARE(chargesInHistogram(), 3);
    QVERIFY2(log().EstimateLabel->text().contains(QStringLiteral("1 Messung) nicht mitgezählt")) ||
                 log().EstimateLabel->text().contains(QStringLiteral("nicht mitgezählt")),
             qPrintable(log().EstimateLabel->text()));
    QVERIFY(log().EstimateLabel->text().startsWith(floating.left(floating.size() - 1)));
    // The pupil counts it all the same.
    QVERIFY(log().Table->model()->setData(flag, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(flag.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(chargesInHistogram(), 4);
    QVERIFY(!log().EstimateLabel->text().contains(QStringLiteral("nicht mitgezählt")));
}

void TestMeasurementLogWindow::endWithUnsavedRows_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("viaEnde"); // else the window's close
    QTest::addColumn<bool>("ends");
    QTest::newRow("Abbrechen, Ende") << "Abbrechen" << true << false;
    QTest::newRow("Abbrechen, close") << "Abbrechen" << false << false;
    QTest::newRow("Verwerfen, Ende") << "Verwerfen" << true << true;
    QTest::newRow("Verwerfen, close") << "Verwerfen" << false << true;
    QTest::newRow("Exportieren…, Ende") << "Exportieren…" << true << true;
    QTest::newRow("Exportieren…, close") << "Exportieren…" << false << true;
    // A log saved before is saved again to its file; one never saved asks who and where.
    QTest::newRow("Speichern, Ende") << "Speichern" << true << true;
    QTest::newRow("Speichern…, close") << "&Speichern…" << false << true;
}

// Regression: "Ende" and the window's close ended the program at once, and an unexported log was lost.
void TestMeasurementLogWindow::endWithUnsavedRows()
{
    QFETCH(QString, answer);
    QFETCH(bool, viaEnde);
    QFETCH(bool, ends);
    AddDropletAt(200, 200, 0.5e-6L, 1);
    clickView(200, 200);
    log().AddSnapshot();
    QTemporaryDir dir;
    log().ChooseExportPath = [&](const QString&) { return dir.filePath(QStringLiteral("protokoll.csv")); };
    const QString saved = dir.filePath(QStringLiteral("gruppe.zerbanik"));
    log().ChooseSavePath = [&](const QString&) { return saved; };
    log().AskGroup = [](const QString&) { return std::optional<QString>(QStringLiteral("Gruppe 7")); };
    if (answer == QStringLiteral("Speichern")) {
        QVERIFY(log().SaveTo(saved));
        form().TrackBar1->setValue(500 - 84);
        clickView(200, 200);
        log().AddSnapshot(); // a second row, not in the file yet
    }
    DropletCount = 0; // so that the spray starts the motion loop

    // The question comes while the motion loop runs: spray, then end from inside the loop.
    const SafetyStop safety;
    QString question;
    long long passesWhenAsked = 0;
    After(200, [&] {
        After(100, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            question = box->text();
            passesWhenAsked = form().Lab().MotionPasses();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer)
                    button->click();
        });
        if (viaEnde)
            QTest::mouseClick(form().Ende, Qt::LeftButton);
        else
            form().close();
        if (!ends) {
            // Abbrechen: the loop went on; end the test's loop without the question. (A save or
            // export chosen ends it once the file is written, beside the experiment.)
            QVERIFY(form().Lab().MotionDepth() == 1);
            After(100, [] { StopRequested = true; DropletCount = 0; });
        }
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton); // returns when the loop ends
    QVERIFY(!safety.fired || !ends);
    QCOMPARE(question, answer == QStringLiteral("Speichern") ? QStringLiteral("Das Messprotokoll enthält Änderungen, die nicht gespeichert sind.")
                                                             : QStringLiteral("Das Messprotokoll ist nicht gespeichert."));
    QVERIFY(passesWhenAsked > 0);
    QCOMPARE(m_fixture.endRequests, ends ? 1 : 0);
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("protokoll.csv"))).isFile(), answer == QStringLiteral("Exportieren…"));
    if (answer == QStringLiteral("Speichern"))
        QCOMPARE(ReadLogFile(saved.toStdString()).Log.Log.Rows.size(), std::size_t{2});
    if (answer == QStringLiteral("&Speichern…")) {
        const TLogFileReading reading = ReadLogFile(saved.toStdString());
        QCOMPARE(reading.Log.Log.Rows.size(), std::size_t{1});
        QCOMPARE(reading.Log.Log.Group, std::string("Gruppe 7"));
    }
    if (!ends)
        QVERIFY(form().Lab().MotionPasses() > passesWhenAsked); // the loop went on after the question
}

void TestMeasurementLogWindow::staysBesideTheLens()
{
    // A tool window of the main window: kept above it, so a click in the lens cannot bury it.
    QCOMPARE(log().parentWidget(), static_cast<QWidget*>(&form()));
    QCOMPARE(log().windowType(), Qt::Tool);
    const QRect lens(form().PaintBox1->mapToGlobal(QPoint(0, 0)), form().PaintBox1->size());
    const QRect commands(form().Panel3->mapToGlobal(QPoint(0, 0)), form().Panel3->size());
    QVERIFY2(!log().frameGeometry().intersects(lens), qPrintable(QStringLiteral("log at %1,%2").arg(log().x()).arg(log().y())));
    QVERIFY(!log().frameGeometry().intersects(commands));
    AddDropletAt(200, 200, 0.5e-6L, 1);
    clickView(200, 200);
    QVERIFY(log().isVisible());
    QVERIFY(log().AddButton->isEnabled());
}

// Fills the log with a dozen readings of simulated floating droplets and, where asked to,
// saves a picture of the window.
void TestMeasurementLogWindow::screenshotWithADozenRows()
{
    log().resize(1014, 300); // wide: the charts beside the table
    takeADozenReadings();
    QVERIFY(log().Table->model()->rowCount() >= 10);
    QVERIFY(!log().EstimateLabel->text().contains(QStringLiteral("streuen")));
    QCoreApplication::processEvents(); // the layout settles, as before the window is next painted
    const QLabel& estimate = *log().EstimateLabel;
    QVERIFY2(estimate.height() >= estimate.heightForWidth(estimate.width()),
             qPrintable(QStringLiteral("the estimate needs %1 px, has %2 in a %3 px high window")
                            .arg(estimate.heightForWidth(estimate.width())).arg(estimate.height()).arg(log().height())));
    const QByteArray dirName = qgetenv("ZERBANIK_SCREENSHOT_DIR");
    if (!dirName.isEmpty())
        QVERIFY(log().grab().save(QString::fromLocal8Bit(dirName) + QStringLiteral("/measurement-log.png")));
}

// In the room beside the experiment on a 1366 × 768 screen (343 × 352 inside its frame) the log
// fits with everything it can show at once: a dozen rows and their estimate, a reading beyond the
// chart, a fall over the most line gaps, a status line and the recovery copy's warning, on either page. A larger minimum once
// pushed the window past the screen's bottom edge.
void TestMeasurementLogWindow::fitsTheRoomBesideTheExperiment_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Deutsch") << "de";
    QTest::newRow("English") << "en";
}

void TestMeasurementLogWindow::fitsTheRoomBesideTheExperiment()
{
    QFETCH(QString, language);
    const QSize room(343, 352);
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (language == QLatin1String("en")) {
        m_fixture.Close();
        translators = InstallLanguage(language);
        m_fixture.Open();
        QTest::mouseClick(form().Button9, Qt::LeftButton);
    }
    const auto backToGerman = qScopeGuard([&] {
        m_fixture.Close();
        for (auto& t : translators)
            QCoreApplication::removeTranslator(t.get());
    });
    log().ArrangeFor(room.width());
    log().resize(room);
    takeADozenReadings();
    log().FallGapsBox->setValue(kMostFallGaps); // "6 Linienabstände": set so, it once widened the window
    DropletCount = 0;
    AddDropletAt(200, 200, 1.09e-6L, 1); // 1.09 µm with 1 e at 60 V: 36 e, beyond the chart
    form().TrackBar1->setValue(500 - 60);
    GiveDrift(1, 0); // floating there: it counts, and so is charted
    clickView(200, 200);
    log().AddSnapshot();
    log().ShowRecoveryProblem(Texts::tr("Die Sicherungskopie des Protokolls konnte nicht geschrieben werden (%1): "
                                        "Exportiere es, bevor das Programm endet.")
                                  .arg(QStringLiteral("No space left on device")));
    QVERIFY(!log().HistogramNote->isHidden()); // on the charts page
    // Arranged for the room and shown there, on either page; asked again until the window has settled
    // (it is placed once more when the window manager has framed it).
    const QLabel& estimate = *log().EstimateLabel;
    for (int page = 0; page < 2; ++page) {
        const auto fits = [&] {
            log().ArrangeFor(room.width());
            log().resize(room);
            log().findChild<QTabWidget*>()->setCurrentIndex(page);
            const QSize least = log().minimumSizeHint();
            return least.height() <= room.height() && least.width() <= room.width() && log().size() == room &&
                (page == 0 || estimate.height() >= estimate.heightForWidth(estimate.width()));
        };
        QTRY_VERIFY2(fits(), qPrintable(QStringLiteral("page %1 needs at least %2 × %3, has %4 × %5; the estimate %6 of %7 px")
                                            .arg(page)
                                            .arg(log().minimumSizeHint().width())
                                            .arg(log().minimumSizeHint().height())
                                            .arg(log().width())
                                            .arg(log().height())
                                            .arg(estimate.height())
                                            .arg(estimate.heightForWidth(estimate.width()))));
    }
}

void TestMeasurementLogWindow::takeADozenReadings()
{
    const int charges[] = {1, 2, 2, 3, 1, 4, 5, 3, 2, 6, 1, 4};
    const int steps[] = {20, 30, 25, 41, 12, 60, 62, 35, 22, 70, 28, 55};
    for (int i = 0; i < 12; ++i) {
        DropletCount = 0;
        const long double radius = steps[i] * 1e-8L + 3e-7L;
        AddDropletAt(200, 200, radius, charges[i]);
        // The balance voltage m g d / q, rounded to whole volts as the slider gives it.
        const long double balance = 875.3L * 4.1887902047863909850L * radius * radius * radius * 9.81L * 0.006L /
                                    (charges[i] * 1.602176462e-19L);
        if (balance > 500)
            continue;
        form().TrackBar1->setValue(500 - static_cast<int>(std::lround(static_cast<double>(balance))));
        GiveDrift(1, (i % 3 - 1) * 0.05e-6L);
        clickView(200, 200);
        log().AddSnapshot();
    }
}


// The table's model keeps the rules every Qt view relies on through takes, deletions, undo,
// ticks and hidden charges.
void TestMeasurementLogWindow::tableModelKeepsQtsRules()
{
    QAbstractItemModelTester tester(log().Table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168, 84, 56, 42});
    form().TrackBar1->setValue(500 - 52);
    GiveDrift(1, 21.84e-6L);
    clickView(200, 200);
    log().AddSnapshot();
    QVERIFY(log().Table->model()->setData(log().Table->model()->index(4, 6), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!log().Table->model()->setData(log().Table->model()->index(0, 6), Qt::Checked, Qt::CheckStateRole));
    log().Table->selectRow(1);
    log().Table->selectionModel()->select(log().Table->model()->index(3, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    log().DeleteSelectedRows();
    QCOMPARE(log().Table->model()->rowCount(), 3);
    QCOMPARE(cell(1, 0), QStringLiteral("3"));
    log().UndoDelete();
    QCOMPARE(log().Table->model()->rowCount(), 5);
    QCOMPARE(cell(3, 0), QStringLiteral("4"));
    QTest::mouseClick(log().HideChargesBox, Qt::LeftButton);
    // The droplet floats at each voltage because its charge changed, as only X-rays change one.
    QCOMPARE(cell(1, 8), QStringLiteral("Nr. 1: U₁/U₂ = 2,00 = q₂/q₁ – Ladung nach Röntgen geändert"));
}

void TestMeasurementLogWindow::failedExportKeepsEverything_data()
{
    QTest::addColumn<QString>("target"); // what the chosen path is
    QTest::addColumn<bool>("viaEnde");   // through "Ende" → "Exportieren…"
    QTest::addColumn<QString>("said");   // in the message (the system's reason in the program's language)
    QTest::newRow("full disk") << "full" << false << qt_error_string(ENOSPC);
    QTest::newRow("full disk, on the way out") << "full" << true << qt_error_string(ENOSPC);
    QTest::newRow("quota") << "quota" << false << qt_error_string(EDQUOT);
    QTest::newRow("folder removed after the dialog") << "removed" << false << QStringLiteral("existiert nicht");
    QTest::newRow("dangling symbolic link") << "dangling" << false << QStringLiteral("symbolische Verknüpfung");
    QTest::newRow("symbolic link to a file") << "link" << true << QStringLiteral("symbolische Verknüpfung");
}

// Regression: on a full disk the export said "gespeichert", marked the log saved and left the
// old file empty; an export through a symbolic link wrote into the file it pointed to.
void TestMeasurementLogWindow::failedExportKeepsEverything()
{
    QFETCH(QString, target);
    QFETCH(bool, viaEnde);
    QFETCH(QString, said);
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168, 84, 56});
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.csv"));
    const QByteArray oldBytes = "Nr.;U in V\r\n1;100\r\n";
    QFile oldFile(old);
    QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write(oldBytes) == oldBytes.size());
    oldFile.close();
    QString path = old;
    if (target == QLatin1String("full") || target == QLatin1String("quota")) {
        g_writeError = target == QLatin1String("full") ? ENOSPC : EDQUOT;
        log().FileCalls.Write = FailingWrite;
    } else if (target == QLatin1String("removed")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("klasse")));
        path = dir.filePath(QStringLiteral("klasse/protokoll.csv"));
    } else if (target == QLatin1String("dangling")) {
        path = dir.filePath(QStringLiteral("dangling.csv"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("made-through-the-link.csv")), path));
    } else {
        path = dir.filePath(QStringLiteral("link.csv"));
        QVERIFY(QFile::link(old, path));
    }
    log().AskGroup = [](const QString&) { return std::optional<QString>(QStringLiteral("Gruppe 3")); };
    log().ChooseExportPath = [&](const QString&) {
        if (target == QLatin1String("removed")) // a pupil removes the folder while the dialog is open
            QDir(dir.filePath(QStringLiteral("klasse"))).removeRecursively();
        return path;
    };

    QString message, question;
    if (viaEnde) {
        After(100, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->text();
            AnswerNextBox(message); // the failure, after the question
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Exportieren…"))
                    b->click();
        });
        QTest::mouseClick(form().Ende, Qt::LeftButton);
        QCOMPARE(question, QStringLiteral("Das Messprotokoll ist nicht gespeichert."));
    } else {
        AnswerNextBox(message);
        QTest::mouseClick(log().ExportButton, Qt::LeftButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!log().Exporting() && !message.isEmpty(), 60000);
    QVERIFY2(message.contains(QStringLiteral("nicht gespeichert")) && message.contains(said), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(target == QLatin1String("removed") ? dir.filePath("klasse") : path)),
             qPrintable(message));
    QVERIFY(log().StatusLabel->text().startsWith(QStringLiteral("Nicht gespeichert")));
    QCOMPARE(Contents(old), oldBytes);
    QVERIFY(log().HasUnsavedRows());
    QCOMPARE(m_fixture.endRequests, 0); // the program stays open
    QVERIFY(form().isVisible());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("made-through-the-link.csv"))));
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral("old.csv"));
    left.removeAll(QFileInfo(path).fileName());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' '))); // no temporary file left behind
    // Once the disk has room again, the same export goes through.
    if (target == QLatin1String("full")) {
        log().FileCalls = SystemFileCalls();
        QVERIFY(log().ExportTo(old));
        QVERIFY(!log().HasUnsavedRows());
        QVERIFY(Contents(old).contains("1;168;0,50;-1,606"));
    }
}

namespace {

// The rows as a file keeps them, without the droplets' identities (an opened log numbers its own).
QStringList RowsOf(const std::vector<TMeasurement>& rows)
{
    QStringList kept;
    for (const TMeasurement& m : rows)
        kept << QStringLiteral("%1 %2 %3 %4 %5").arg(m.Number).arg(m.Voltage).arg(m.Radius).arg(m.Drift).arg(m.IncludeAnyway);
    return kept;
}

} // namespace

// Ctrl+S asks once who measured and where, and saves; the title names the file and marks a change;
// the file opened again holds the same rows, as saved.
void TestMeasurementLogWindow::saveAndOpenAgain()
{
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168, 84, 56});
    const QStringList taken = RowsOf(log().Measurements());
    QTemporaryDir dir;
    int groupQuestions = 0;
    QString suggestedName, suggestedGroup = QStringLiteral("?");
    log().AskGroup = [&](const QString& suggested) {
        ++groupQuestions;
        suggestedGroup = suggested;
        return std::optional<QString>(QStringLiteral("Gruppe 3b"));
    };
    log().ChooseSavePath = [&](const QString& name) { suggestedName = name; return dir.filePath(QStringLiteral("tisch4")); };
    log().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&log()));
    QTest::keyClick(&log(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!log().Saving(), 60000); // written beside the experiment
    const QString path = dir.filePath(QStringLiteral("tisch4.zerbanik"));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(log().StatusLabel->text()));
    QCOMPARE(suggestedName, QStringLiteral("Messprotokoll Gruppe 3b.zerbanik"));
    QCOMPARE(groupQuestions, 1);
    QCOMPARE(suggestedGroup, QString()); // no login's name goes into a pupil's file unasked
    QVERIFY(!log().HasUnsavedRows());
    QCOMPARE(log().windowTitle(), QStringLiteral("Messprotokoll – tisch4.zerbanik[*]"));
    QVERIFY(!log().isWindowModified());
    // A change marks the title; Ctrl+S saves to the same file without asking again.
    log().Table->selectRow(2);
    log().DeleteSelectedRows();
    QVERIFY(log().isWindowModified());
    log().ChooseSavePath = [](const QString&) { return QString(); };
    QTest::keyClick(&log(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!log().Saving(), 60000);
    QVERIFY(!log().isWindowModified());
    QCOMPARE(groupQuestions, 1);
    const TLogFileReading reading = ReadLogFile(QFile::encodeName(path).toStdString());
    QVERIFY2(reading, reading.Log.Error.c_str());
    QCOMPARE(reading.Log.Log.Group, std::string("Gruppe 3b"));
    QCOMPARE(RowsOf(reading.Log.Log.Rows), taken.mid(0, 2));
    // Opened again over a different log: the file's rows, as saved.
    takeReadingsAt({42});
    QTest::keyClick(&log(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!log().Saving(), 60000);
    log().Table->selectRow(0);
    log().DeleteSelectedRows();
    log().ChooseOpenPath = [&] { return path; };
    QString question;
    AnswerNextBox(question, QStringLiteral("Verwerfen"));
    QTest::keyClick(&log(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!log().Opening(), 60000);
    QCOMPARE(question.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Das Messprotokoll enthält Änderungen, die nicht gespeichert sind."));
    QCOMPARE(RowsOf(log().Measurements()).size(), 3);
    QCOMPARE(RowsOf(log().Measurements()).mid(0, 2), taken.mid(0, 2));
    QVERIFY(!log().HasUnsavedRows());
    QVERIFY2(log().StatusLabel->text().startsWith(QStringLiteral("3 Zeilen der Gruppe „Gruppe 3b“ geöffnet, gespeichert am ")),
             qPrintable(log().StatusLabel->text()));
}

void TestMeasurementLogWindow::openAsksBeforeReplacingChanges_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("Abbrechen") << "Abbrechen" << false << false;
    QTest::newRow("Verwerfen") << "Verwerfen" << true << false;
    QTest::newRow("Speichern") << "Speichern" << true << true;
}

// Open, change, open another: the question, and each answer does what it says.
namespace {

// A saved log of one reading at 200 V, for the tests that open files.
TSavedLog OneReadingLog()
{
    TSavedLog log;
    log.NextNumber = 2;
    log.Rows.resize(1);
    log.Rows[0].Number = 1;
    log.Rows[0].Voltage = 200;
    log.Rows[0].Radius = 0.6e-6;
    return log;
}

} // namespace

void TestMeasurementLogWindow::openAsksBeforeReplacingChanges()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, savedFirst);
    QTemporaryDir dir;
    TSavedLog other = OneReadingLog();
    other.Group = "Gruppe 1";
    const QString first = dir.filePath(QStringLiteral("erste.zerbanik"));
    const QString second = dir.filePath(QStringLiteral("zweite.zerbanik"));
    QVERIFY(WriteLogFile(first.toStdString(), other));
    other.Rows[0].Voltage = 100;
    QVERIFY(WriteLogFile(second.toStdString(), other));
    QVERIFY(log().OpenFrom(first));
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168});
    QVERIFY(log().isWindowModified());
    QString question;
    AnswerNextBox(question, answer);
    log().ChooseOpenPath = [&] { return second; };
    QCOMPARE(log().Open(), replaced);
    QVERIFY2(question.startsWith(QStringLiteral("Das Messprotokoll enthält Änderungen")), qPrintable(question));
    QCOMPARE(log().Measurements().size(), replaced ? std::size_t{1} : std::size_t{2});
    QCOMPARE(log().Measurements().front().Voltage, replaced ? 100.0 : 200.0);
    QCOMPARE(log().windowTitle().contains(QStringLiteral("zweite")), replaced);
    // The first file holds the pupil's reading only when they said to save it.
    QCOMPARE(ReadLogFile(first.toStdString()).Log.Log.Rows.size(), savedFirst ? std::size_t{2} : std::size_t{1});
}

namespace {

// A disk whose writes take a while: the first write of a file waits g_writeDelayMs.
unsigned long g_writeDelayMs = 400;
ssize_t SlowWrite(int fd, const void* bytes, std::size_t count)
{
    static thread_local int lastFd = -1;
    if (fd != lastFd) {
        lastFd = fd;
        QThread::msleep(g_writeDelayMs);
    }
    return ::write(fd, bytes, count);
}

} // namespace

void TestMeasurementLogWindow::changedWhileAFileIsWritten_data()
{
    QTest::addColumn<QString>("how");    // save, csv, xlsx
    QTest::addColumn<QString>("change"); // take, undo
    QTest::newRow("a row taken while saved") << "save" << "take";
    QTest::newRow("a deletion undone while saved") << "save" << "undo";
    QTest::newRow("a row taken while exported as CSV") << "csv" << "take";
    QTest::newRow("a row taken while exported as a spreadsheet") << "xlsx" << "take";
}

// Regression: a reading taken (or an undo) while the log was written to a file was counted as
// saved: the file held 3 rows, the log 4 without a "*", the end asked nothing and the recovery
// copy went. The file holds what the log was when it was begun; the log stays unsaved.
void TestMeasurementLogWindow::changedWhileAFileIsWritten()
{
    QFETCH(QString, how);
    QFETCH(QString, change);
    QTemporaryDir copies;
    auto recovery = std::make_unique<TLogRecovery>(copies.path());
    const QString copy = recovery->FilePath();
    form().UseRecovery(std::move(recovery));
    const auto rowsInCopy = [&copy] {
        const TLogFileReading reading = ReadLogFile(QFile::encodeName(copy).toStdString());
        return reading ? reading.Log.Log.Rows.size() : std::size_t{0};
    };
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168, 84, 56});
    if (change == QLatin1String("undo")) {
        log().Table->selectRow(2);
        log().DeleteSelectedRows();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(how == QLatin1String("save") ? QStringLiteral("gruppe.zerbanik")
                                                                   : QStringLiteral("gruppe.") + how);
    log().AskGroup = [](const QString&) { return std::optional<QString>(QStringLiteral("Gruppe 3")); };
    log().FileCalls.Write = SlowWrite;
    const std::size_t before = log().Measurements().size();
    bool changed = false;
    After(100, [&] {
        if (change == QLatin1String("take"))
            takeReadingsAt({42});
        else
            log().UndoDelete();
        changed = true;
    });
    const bool done = how == QLatin1String("save") ? log().SaveTo(path) : log().ExportTo(path);
    log().FileCalls = SystemFileCalls();
    QVERIFY(changed);
    QVERIFY(!done); // not all of the log is in the file
    QCOMPARE(log().Measurements().size(), before + 1);
    QVERIFY(log().HasUnsavedRows());
    QVERIFY2(log().StatusLabel->text().contains(QStringLiteral("währenddessen geändert")), qPrintable(log().StatusLabel->text()));
    if (how == QLatin1String("save")) {
        QVERIFY(log().isWindowModified());
        QCOMPARE(ReadLogFile(path.toStdString()).Log.Log.Rows.size(), before);
    } else if (how == QLatin1String("csv")) {
        QCOMPARE(Contents(path).count("\r\n"), qsizetype(before + 2)); // titles, keys and the rows begun with
    }
    QTRY_COMPARE_WITH_TIMEOUT(rowsInCopy(), before + 1, 60000); // the recovery copy keeps what the file lacks
    // Saved again, the whole log is in the file, and the copy goes.
    QVERIFY(how == QLatin1String("save") ? log().SaveTo(path) : log().ExportTo(path));
    QVERIFY(!log().HasUnsavedRows());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(copy), 60000);
}

// Regression: the droplets, the simulated clock and the stopwatch stood still while a file was
// written (no motion pass during a 1 s save): Ctrl+S saves beside the running experiment, and the
// log is saved once the file is.
void TestMeasurementLogWindow::experimentGoesOnWhileSaved_data()
{
    QTest::addColumn<QString>("work");
    QTest::newRow("saved") << "saved"; // Ctrl+S
    QTest::newRow("saved as") << "saved as"; // Ctrl+Shift+S
    QTest::newRow("exported") << "exported";
    QTest::newRow("opened") << "opened"; // Ctrl+O
    QTest::newRow("report as PDF") << "report";
}

void TestMeasurementLogWindow::experimentGoesOnWhileSaved()
{
    QFETCH(QString, work);
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("andere.zerbanik"));
    QVERIFY(WriteLogFile(other.toStdString(), OneReadingLog()));
    if (work != QStringLiteral("opened")) {
        AddDropletAt(200, 200, 0.5e-6L, 1);
        takeReadingsAt({168, 84, 56});
    }
    log().AskGroup = [](const QString&) { return std::optional<QString>(QStringLiteral("Gruppe 3")); };
    log().ChooseSavePath = [&](const QString&) { return dir.filePath(QStringLiteral("gruppe")); };
    log().ChooseExportPath = [&](const QString&) { return dir.filePath(QStringLiteral("gruppe.csv")); };
    log().ChooseOpenPath = [&] { return other; };
    log().ChooseReportPath = [&](const QString&) { return dir.filePath(QStringLiteral("bericht.pdf")); };
    log().FileCalls.Write = SlowWrite;
    log().ReadLog = [](const std::string& file) { // a share that answers slowly
        QThread::msleep(1500);
        return ReadLogFile(file);
    };
    g_writeDelayMs = 1500;
    const auto restore = qScopeGuard([this] {
        log().FileCalls = SystemFileCalls();
        log().ReadLog = ReadLogFile;
        g_writeDelayMs = 400;
        form().Lab().SetSlowMotion(0);
    });
    form().Lab().SetSlowMotion(10);
    form().TrackBar1->setValue(500); // 0 V: a 0.7 µm droplet falls at 52 µm/s, 5 µm/s at 1:10
    AddDropletAt(220, 100, 0.7e-6L, 2);
    LoopHalted = true;
    long long passesBefore = 0, passesDuring = 0;
    long double clockBefore = 0, clockDuring = 0;
    bool wasWorking = false;
    const auto working = [] { return WorkUnderWay(); };
    After(100, [&] {
        passesBefore = form().Lab().MotionPasses();
        clockBefore = form().Lab().Clock().Seconds();
        if (work == QStringLiteral("saved"))
            log().SaveAction->trigger();
        else if (work == QStringLiteral("saved as"))
            log().SaveAsAction->trigger();
        else if (work == QStringLiteral("exported"))
            log().ExportAction->trigger();
        else if (work == QStringLiteral("opened"))
            log().OpenAction->trigger();
        else
            log().PdfAction->trigger();
    });
    After(700, [&] {
        wasWorking = working();
        passesDuring = form().Lab().MotionPasses() - passesBefore;
        clockDuring = form().Lab().Clock().Seconds() - clockBefore;
    });
    After(900, [] { StopRequested = true; });
    form().PauseOrResume(); // the motion loop, until the stop
    QVERIFY(wasWorking);
    QVERIFY2(passesDuring > 0, qPrintable(QString::number(passesDuring)));
    QVERIFY(clockDuring > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!working(), 60000);
    QVERIFY2(work == QStringLiteral("report") || !log().HasUnsavedRows(), qPrintable(log().StatusLabel->text()));
    if (work == QStringLiteral("exported"))
        QCOMPARE(Contents(dir.filePath(QStringLiteral("gruppe.csv"))).count("\r\n"), qsizetype{2 + 3}); // titles, keys, rows
    else if (work.startsWith(QStringLiteral("saved")))
        QCOMPARE(ReadLogFile(dir.filePath(QStringLiteral("gruppe.zerbanik")).toStdString()).Log.Log.Rows.size(), std::size_t{3});
    else if (work == QStringLiteral("opened"))
        QCOMPARE(log().Measurements().size(), OneReadingLog().Rows.size());
    else
        QVERIFY2(Contents(dir.filePath(QStringLiteral("bericht.pdf"))).startsWith("%PDF-"), qPrintable(log().StatusLabel->text()));
}

// Regression: a reading taken while a saved log was being opened was replaced by the file's rows
// without a question. The question comes, and "Abbrechen" keeps the reading.
// Regression: the teacher opened a group's log from the share, deleted a row and clicked "Ende"; the
// question named no file and its default "Speichern" rewrote the pupils' file. It names the file,
// and for one this run only opened it offers "Speichern unter…": Enter asks where, never overwrites.
void TestMeasurementLogWindow::quitNeverOverwritesAnOpenedFile()
{
    QTemporaryDir share;
    const QString group = share.filePath(QStringLiteral("gruppe1.zerbanik"));
    TSavedLog saved = OneReadingLog();
    saved.Rows.push_back(saved.Rows.front());
    saved.Rows.back().Number = 2;
    saved.NextNumber = 3;
    QVERIFY(WriteLogFile(group.toStdString(), saved));
    const QByteArray before = Contents(group);
    QVERIFY(log().OpenFrom(group));
    log().Table->selectRow(0);
    log().DeleteSelectedRows();
    int asked = 0;
    log().ChooseSavePath = [&](const QString&) {
        ++asked;
        return QString(); // the teacher cancels the dialog
    };
    QString question, informative, defaultButton;
    After(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        question = box->text();
        informative = box->informativeText();
        defaultButton = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(form().Ende, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(asked, 1, 60000);
    QCOMPARE(question, QStringLiteral("Das Messprotokoll enthält Änderungen, die nicht gespeichert sind."));
    QVERIFY2(informative.contains(QStringLiteral("„") + group + QStringLiteral("“")), qPrintable(informative));
    QVERIFY2(informative.contains(QStringLiteral("Speichern unter")), qPrintable(informative));
    QCOMPARE(defaultButton, QStringLiteral("Speichern &unter…"));
    QCOMPARE(Contents(group), before);
    QCOMPARE(m_fixture.endRequests, 0);
    QVERIFY(log().HasUnsavedRows());
}

// Ctrl+O over unsaved rows, answered "Speichern": the rows are saved beside the experiment, then the
// chosen log is read and shown; a save that fails opens nothing.
void TestMeasurementLogWindow::savedFirstThenOpened()
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("andere.zerbanik"));
    QVERIFY(WriteLogFile(other.toStdString(), OneReadingLog()));
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168, 84});
    log().AskGroup = [](const QString&) { return std::optional<QString>(QStringLiteral("Gruppe 3")); };
    const QString own = dir.filePath(QStringLiteral("eigene.zerbanik"));
    log().ChooseSavePath = [&](const QString&) { return own; };
    int asked = 0;
    log().ChooseOpenPath = [&] { ++asked; return other; };
    g_writeError = ENOSPC;
    log().FileCalls.Write = FailingWrite;
    QString question, failure;
    AnswerNextBox(question, QStringLiteral("Speichern"));
    log().OpenAction->trigger();
    AnswerNextBox(failure);
    QTRY_VERIFY_WITH_TIMEOUT(!failure.isEmpty() && !WorkUnderWay(), 60000);
    QCOMPARE(asked, 0);
    QCOMPARE(log().Measurements().size(), std::size_t{2});
    log().FileCalls = SystemFileCalls();
    question.clear();
    AnswerNextBox(question, QStringLiteral("Speichern"));
    log().OpenAction->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(asked == 1 && !WorkUnderWay() && log().windowTitle().contains(QStringLiteral("andere")), 60000);
    QVERIFY2(question.startsWith(QStringLiteral("Das Messprotokoll enthält Änderungen")), qPrintable(question));
    QCOMPARE(ReadLogFile(own.toStdString()).Log.Log.Rows.size(), std::size_t{2});
    QCOMPARE(log().Measurements().size(), OneReadingLog().Rows.size());
}

void TestMeasurementLogWindow::readingTakenWhileALogIsOpened_data()
{
    QTest::addColumn<bool>("beside"); // Ctrl+O, returning at once; else waiting for the file
    QTest::newRow("waiting") << false;
    QTest::newRow("Ctrl+O") << true;
}

void TestMeasurementLogWindow::readingTakenWhileALogIsOpened()
{
    QFETCH(bool, beside);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("andere.zerbanik"));
    QVERIFY(WriteLogFile(path.toStdString(), OneReadingLog()));
    log().ReadLog = [](const std::string& file) {
        QThread::msleep(400);
        return ReadLogFile(file);
    };
    AddDropletAt(200, 200, 0.5e-6L, 1);
    After(100, [&] { takeReadingsAt({168}); });
    QString question;
    AnswerNextBox(question, QStringLiteral("Abbrechen"));
    log().ChooseOpenPath = [&] { return path; };
    if (beside) {
        log().OpenAction->trigger(); // Ctrl+O; the log was empty: nothing asked before the read
        QVERIFY(log().Opening());
        QTRY_VERIFY_WITH_TIMEOUT(!log().Opening(), 60000);
    } else {
        QVERIFY(!log().Open()); // the log was empty: nothing asked before the read
    }
    log().ReadLog = ReadLogFile;
    QVERIFY2(question.startsWith(QStringLiteral("Das Messprotokoll enthält Änderungen")), qPrintable(question));
    QCOMPARE(log().Measurements().size(), std::size_t{1});
    QCOMPARE(log().Measurements().front().Voltage, 168.0);
}

void TestMeasurementLogWindow::openRefusesWhatIsNoLog_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a CSV export") << QByteArray("\xEF\xBB\xBFNr.;U in V\r\n1;168\r\n") << "kein Messprotokoll von Zerbanik";
    QTest::newRow("a newer version") << QByteArray("Zerbanik-Messprotokoll 9\n") << "neueren Version";
    QTest::newRow("cut short") << QByteArray::fromStdString(SavedLogText(TSavedLog{})).chopped(3) << "beschädigt";
}

// A file that is no log of this version is named with the reason; the rows stay, the file too.
void TestMeasurementLogWindow::openRefusesWhatIsNoLog()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    AddDropletAt(200, 200, 0.5e-6L, 1);
    takeReadingsAt({168});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.zerbanik"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString message;
    AnswerNextBox(message);
    QVERIFY(!log().OpenFrom(path));
    QVERIFY2(message.contains(reason) && message.contains(path), qPrintable(message));
    QVERIFY(log().StatusLabel->text().startsWith(QStringLiteral("Nicht geöffnet")));
    QCOMPARE(log().Measurements().size(), std::size_t{1});
    QVERIFY(log().HasUnsavedRows());
    QCOMPARE(Contents(path), bytes);
}

// The file menu offers the logs opened or saved last, newest first, and opens one when chosen;
// one that is gone says why and leaves the list; the desktop's list of recent files has them too.
void TestMeasurementLogWindow::recentLogsOffered()
{
    QTemporaryDir dir;
    const TSavedLog other = OneReadingLog();
    const QString first = dir.filePath(QStringLiteral("erste.zerbanik"));
    const QString second = dir.filePath(QStringLiteral("zweite & dritte.zerbanik"));
    QVERIFY(WriteLogFile(first.toStdString(), other));
    QVERIFY(WriteLogFile(second.toStdString(), other));
    QVERIFY(log().OpenFrom(first));
    QVERIFY(log().OpenFrom(second));
    const auto offered = [this] {
        QStringList texts;
        for (QAction* action : log().RecentMenu->actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    };
    QCOMPARE(offered().mid(0, 2), QStringList({QStringLiteral("&1 zweite && dritte.zerbanik"), QStringLiteral("&2 erste.zerbanik")}));
    QCOMPARE(log().RecentMenu->actions().at(1)->toolTip(), first);
    log().RecentMenu->actions().at(1)->trigger(); // read beside the experiment
    QTRY_VERIFY_WITH_TIMEOUT(log().windowTitle().contains(QStringLiteral("erste.zerbanik")), 60000);
    QCOMPARE(offered().at(0), QStringLiteral("&1 erste.zerbanik"));
    // The desktop's list is written on a thread of its own (a home on a slow share holds no window).
    const QString xbel = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/recently-used.xbel");
    QTRY_VERIFY_WITH_TIMEOUT(Contents(xbel).contains(QUrl::fromLocalFile(second).toEncoded().replace("&", "&amp;")), 60000);
    const QByteArray desktop = Contents(xbel);
    QVERIFY(desktop.contains(QUrl::fromLocalFile(second).toEncoded().replace("&", "&amp;"))); // as XML writes it
    QVERIFY(desktop.contains("application/x-zerbanik-log"));
    // Gone: said, and no longer offered.
    QVERIFY(QFile::remove(second));
    QString message;
    AnswerNextBox(message);
    log().RecentMenu->actions().at(1)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 60000);
    QVERIFY2(message.contains(QStringLiteral("zweite & dritte.zerbanik")), qPrintable(message));
    QVERIFY(!offered().join(u'|').contains(QStringLiteral("zweite")));
    QVERIFY(log().windowTitle().contains(QStringLiteral("erste.zerbanik")));
    // The list emptied: the menu item greyed.
    log().RecentMenu->actions().last()->trigger();
    QVERIFY(offered().isEmpty());
    QVERIFY(!log().RecentMenu->menuAction()->isEnabled());
}

// A screen reader opens "Datei" by its action and reads every entry of the menu, each with its name.
void TestMeasurementLogWindow::fileMenuReachedByScreenReader()
{
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(log().FileButton);
    QVERIFY(button && button->actionInterface());
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Datei: Protokoll speichern oder öffnen"));
    QVERIFY2(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()),
             qPrintable(button->actionInterface()->actionNames().join(u',')));
    QMenu* menu = log().FileButton->menu();
    bool read = false;
    QTimer::singleShot(0, menu, [menu, &read] {
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), 30000);
        QStringList names;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; list && i < list->childCount(); ++i)
            if (QAccessibleInterface* entry = list->child(i); entry->role() == QAccessible::MenuItem)
                names << entry->text(QAccessible::Name);
        for (const QString& entry : {QStringLiteral("Speichern"), QStringLiteral("Öffnen…"), QStringLiteral("Exportieren…"),
                                     QStringLiteral("Als PDF speichern…"), QStringLiteral("Zuletzt geöffnet")})
            QVERIFY2(std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(entry); }),
                     qPrintable(entry + QStringLiteral(" not in ") + names.join(u'|')));
        read = true;
        menu->close();
    });
    button->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction()); // a button's menu runs its own loop
    QVERIFY(read);
    QVERIFY(!menu->isVisible());
}

// Maximized, the log is arranged wide; restored, it comes back to its place and width (the wide
// arrangement's least width held it 345 px past the edge of a 1366 x 768 screen).
void TestMeasurementLogWindow::restoredAsBeforeMaximized()
{
    const QRect before = log().geometry();
    QVERIFY(before.width() < TMeasurementLogWindow::kNarrowWidth);
    // As the title bar's button does it: asked of the window manager, not of Qt.
    const auto maximized = [&](bool on) {
        QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                                   {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(log().winId()), QStringLiteral("-b"),
                                    QStringLiteral("%1,maximized_vert,maximized_horz").arg(on ? "add" : "remove")}),
                 0);
    };
    maximized(true);
    QTRY_VERIFY_WITH_TIMEOUT(log().width() >= TMeasurementLogWindow::kNarrowWidth && !log().IsNarrow(), 30000);
    QTest::qWait(300); // the wide arrangement's sizes reach the window manager (sooner, the fault may hide; never a false one)
    maximized(false);
    QTRY_VERIFY2_WITH_TIMEOUT(std::abs(log().width() - before.width()) <= 24, // the window manager keeps it in its room
                              qPrintable(QStringLiteral("%1 wide, was %2").arg(log().width()).arg(before.width())), 30000);
    QTRY_VERIFY2_WITH_TIMEOUT((log().geometry().topLeft() - before.topLeft()).manhattanLength() <= 24,
                              qPrintable(QDebug::toString(log().geometry()) + QStringLiteral(", was ") + QDebug::toString(before)),
                              30000);
    QVERIFY(log().FileButton->isVisible());
}

// Rows that fit no multiple are named by number, the first ten of them: a long log's list of
// thousands made the estimate's line unreadable and took the window seconds to lay out.
void TestMeasurementLogWindow::longListOfUnfittingRowsIsShort()
{
    QList<int> unfitting;
    for (int n = 1; n <= 25; ++n)
        unfitting << n;
    const QString text = EstimateText(TChargeEstimate{}, TLeftOutCounts{}, unfitting);
    QVERIFY2(text.contains(QStringLiteral("(Nr. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 und 15 weitere passen zu keinem Vielfachen)")),
             qPrintable(text));
    QVERIFY2(EstimateText(TChargeEstimate{}, TLeftOutCounts{}, {4, 9}).contains(QStringLiteral("(Nr. 4, 9 passen zu keinem Vielfachen)")),
             qPrintable(EstimateText(TChargeEstimate{}, TLeftOutCounts{}, {4, 9})));
}

// Regression: the "Nr." column was as wide as "9999": in a log of a million rows it showed "999…",
// and the pairing column cut the earlier row's number the same way.
void TestMeasurementLogWindow::highNumbersShownWhole()
{
    TSavedLog saved = OneReadingLog();
    saved.Rows.push_back(saved.Rows.front());
    saved.Rows.front().Number = 999'999;
    saved.Rows.back().Number = 1'000'000;
    saved.NextNumber = 1'000'001;
    log().Restore(saved);
    QCoreApplication::processEvents();
    for (int row = 0; row < 2; ++row) {
        const QModelIndex number = log().Table->model()->index(row, 0);
        const QString text = number.data().toString();
        QVERIFY2(log().Table->columnWidth(0) >= log().Table->fontMetrics().horizontalAdvance(text) + 8, qPrintable(text));
    }
}

QTEST_MAIN(TestMeasurementLogWindow)
#include "tst_measurement_log_window.moc"

