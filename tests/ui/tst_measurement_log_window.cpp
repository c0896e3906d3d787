// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log window: snapshots from droplet clicks, rows, charges, histogram, estimate,
// and the CSV export.
#include "form_fixture.h"
#include "ui/charge_histogram.h"
#include "ui/csv_export.h"
#include "ui/measurement_log_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// A still droplet (no charge, no weight is not possible: it is placed and never stepped here).
void AddDropletAt(int col, int row, long double radius, int charges)
{
    AddDroplet((col - 220) / 5000000.0L, (220 - row) / 5000000.0L, 0, 0, charges * 1.602176462e-19L, radius);
}

} // namespace

class TestMeasurementLogWindow : public QObject {
    Q_OBJECT
private:
    FormFixture m_fixture;
    TForm1& form() { return *m_fixture.form; }
    TMeasurementLogWindow& log() { return *form().MeasurementLog(); }
    void clickView(int x, int y) { QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(x, y)); }
    QString cell(int row, int column) { return log().Table->item(row, column)->text(); }

private slots:
    void initTestCase() { PrepareApplication(); }
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_fixture.Open();
        QTest::mouseClick(form().Button9, Qt::LeftButton);
        QVERIFY(form().MeasurementLog());
        QVERIFY2(QTest::qWaitForWindowExposed(form().MeasurementLog()), qPrintable(DesktopState()));
    }
    void cleanup()
    {
        m_fixture.Close();
        QLocale::setDefault(QLocale::system());
    }

    void opensAsASeparateWindow();
    void snapshotOnlyOnce();
    void rowsShowChargeAndMultiple();
    void zeroVoltsRow();
    void deleteAndHideCharges();
    void estimateFromThreeRows();
    void exportRoundTrip();
    void exportFailureIsReported();
    void screenshotWithADozenRows();
};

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
    QCOMPARE(log().Table->rowCount(), 1);
    // The same snapshot cannot be added twice.
    QVERIFY(!log().AddButton->isEnabled());
    QVERIFY(log().AddButton->toolTip().contains(QStringLiteral("schon im Protokoll")));
    log().AddSnapshot();
    QCOMPARE(log().Table->rowCount(), 1);
    // A miss takes no new snapshot; a new click on the droplet does.
    clickView(10, 10);
    QVERIFY(!log().AddButton->isEnabled());
    clickView(200, 200);
    QVERIFY(log().AddButton->isEnabled());
}

void TestMeasurementLogWindow::rowsShowChargeAndMultiple()
{
    form().TrackBar1->setValue(500 - 168);
    AddDropletAt(200, 200, 20 * 1e-8L + 3e-7L, 1); // 0.50 µm
    Droplets[1].VY = -0.12e-6L;
    clickView(200, 200);
    log().AddSnapshot();
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 1), QStringLiteral("168"));
    QCOMPARE(cell(0, 2), QStringLiteral("0,50"));
    QCOMPARE(cell(0, 3), QStringLiteral("1,606")); // (4/3)π·875,3·9,81·0,006·(0,5 µm)³ / 168 V
    QCOMPARE(cell(0, 4), QStringLiteral("1,00"));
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
    QCOMPARE(log().Histogram->Bins(), std::vector<int>(kHistogramBins, 0));
}

void TestMeasurementLogWindow::deleteAndHideCharges()
{
    AddDropletAt(200, 200, 0.5e-6L, 1);
    for (int i = 0; i < 3; ++i) {
        clickView(200, 200);
        log().AddSnapshot();
    }
    QCOMPARE(log().Table->rowCount(), 3);
    log().Table->selectRow(1);
    QTest::mouseClick(log().DeleteButton, Qt::LeftButton);
    QCOMPARE(log().Table->rowCount(), 2);
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(1, 0), QStringLiteral("3")); // numbers stay as taken

    QTest::mouseClick(log().HideChargesBox, Qt::LeftButton);
    QVERIFY(log().HideChargesBox->isChecked());
    QVERIFY(log().Table->isColumnHidden(3));
    QVERIFY(log().Table->isColumnHidden(4));
    QVERIFY(!log().Table->isColumnHidden(2));
    QVERIFY(!log().Histogram->isVisible()); // it would give the charges away
}

void TestMeasurementLogWindow::estimateFromThreeRows()
{
    // Three droplets of 0.50 µm with 1, 2 and 3 charges, each read at its own balance voltage.
    AddDropletAt(200, 200, 0.5e-6L, 1);
    for (int volts : {168, 84, 56}) {
        form().TrackBar1->setValue(500 - volts);
        clickView(200, 200);
        log().AddSnapshot();
        if (volts != 56)
            QVERIFY(log().EstimateLabel->text().contains(QStringLiteral("ab drei Messungen")));
    }
    QVERIFY2(log().EstimateLabel->text().contains(QStringLiteral("e ≈ (1,60")), qPrintable(log().EstimateLabel->text()));
    const std::vector<int>& bins = log().Histogram->Bins();
    QCOMPARE(bins[10] + bins[19] + bins[20] + bins[29] + bins[30], 3); // at 1, 2 and 3 e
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
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Nr.;U in V;r in µm;q in 10^-19 C;q/e;Drift in µm/s"));
    QCOMPARE(lines[1], QStringLiteral("1;168;0,50;1,606;1,00;-0,12"));
    QCOMPARE(lines[2], QStringLiteral("2;0;0,73;;;-40,00"));
    // An existing file is replaced as a whole.
    QCOMPARE(ExportMeasurementsCsv(path, {rows[0]}, false), QString());
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll().mid(3)), QStringLiteral("Nr.;U in V;r in µm;Drift in µm/s\r\n1;168;0,50;-0,12\r\n"));
}

void TestMeasurementLogWindow::exportFailureIsReported()
{
    QTemporaryDir dir;
    const QString error = ExportMeasurementsCsv(dir.filePath(QStringLiteral("kein/ordner/protokoll.csv")), {{1, 1, 1e-6, 0}}, true);
    QVERIFY(!error.isEmpty());
}

// Fills the log with a dozen readings of simulated floating droplets and, where asked to,
// saves a picture of the window.
void TestMeasurementLogWindow::screenshotWithADozenRows()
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
        Droplets[1].VY = (i % 3 - 1) * 0.05e-6L;
        clickView(200, 200);
        log().AddSnapshot();
    }
    QVERIFY(log().Table->rowCount() >= 10);
    QVERIFY(!log().EstimateLabel->text().contains(QStringLiteral("streuen")));
    const QByteArray dirName = qgetenv("ZERBANIK_SCREENSHOT_DIR");
    if (!dirName.isEmpty())
        QVERIFY(log().grab().save(QString::fromLocal8Bit(dirName) + QStringLiteral("/measurement-log.png")));
}

QTEST_MAIN(TestMeasurementLogWindow)
#include "tst_measurement_log_window.moc"
