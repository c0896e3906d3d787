// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's report as PDF, read back as text (pdftotext) and as pictures of its pages
// (pdftoppm), in German and in English, for a short log and for one of many pages.
#include "form_fixture.h"
#include "model/physical_constants.h"
#include "ui/program/language.h"
#include "ui/log/measurement_log_window.h"
#include "ui/log/measurement_table_model.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QImage>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cmath>

namespace {

constexpr double kE = static_cast<double>(kElementaryCharge);

// `count` floating droplets of 1 to 6 e, balanced in tenths of a volt, one of them moving.
TSavedLog Rows(int count)
{
    TSavedLog log;
    log.Group = "Tisch 4 – Nord";
    for (int k = 1; k <= count; ++k) {
        TMeasurement m;
        m.Number = k;
        m.Voltage = std::round((70 + 3.7 * (k % 60)) * 10) / 10;
        m.Radius = std::cbrt((k % 6 + 1) * kE * m.Voltage /
                             static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance));
        m.VoltageStep = 0.1;
        m.Drift = k == 5 ? 3e-6 : 0; // a short log floats; a long one has one that moved
        m.Droplet = static_cast<std::uint64_t>(k);
        log.Rows.push_back(m);
    }
    log.NextNumber = count + 1;
    return log;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whether the picture holds drawing (dark pixels) and not only paper.
bool HasInk(const QImage& page)
{
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    return dark > 200;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private:
    FormFixture m_fixture;

private slots:
    void initTestCase()
    {
        PrepareApplication();
        m_fixture.germanNumbers = true;
    }
    void init()
    {
        m_fixture.Open();
        QTest::mouseClick(m_fixture.form->Button9, Qt::LeftButton);
        QVERIFY(m_fixture.form->MeasurementLog());
    }
    void cleanup() { m_fixture.Close(); }
    void pdfReadsBack_data();
    void pdfReadsBack();
    void hiddenChargesStayHidden();
    void longReportCanBeCancelled();
    void longLogSavedAndOpenedWhileTheWindowsRun();
};

void TestReport::pdfReadsBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("header"); // the voltage column's, on every page
    QTest::addColumn<QString>("estimate");
    QTest::newRow("German, 3 rows") << "de" << 3 << "Öltröpfchenversuch – Messprotokoll" << "U in V" << "Schätzung der Elementarladung aus";
    QTest::newRow("German, 120 rows") << "de" << 120 << "Öltröpfchenversuch – Messprotokoll" << "U in V" << "Schätzung der Elementarladung aus";
    QTest::newRow("English, 3 rows") << "en" << 3 << "Oil-drop experiment – measurement log" << "V / V" << "Estimate of the elementary charge from";
    QTest::newRow("English, 120 rows") << "en" << 120 << "Oil-drop experiment – measurement log" << "V / V" << "Estimate of the elementary charge from";
}

void TestReport::pdfReadsBack()
{
    QFETCH(QString, language);
    QFETCH(int, rows);
    QFETCH(QString, title);
    QFETCH(QString, header);
    QFETCH(QString, estimate);
    const auto translators = language == QStringLiteral("en") ? InstallLanguage(language)
                                                              : std::vector<std::unique_ptr<QTranslator>>{};
    if (language == QStringLiteral("en")) {
        // The program in English from its start, its windows' texts included.
        m_fixture.Close();
        m_fixture.germanNumbers = false;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_fixture.Open();
        m_fixture.germanNumbers = true;
        QTest::mouseClick(m_fixture.form->Button9, Qt::LeftButton);
    }
    TMeasurementLogWindow& log = *m_fixture.form->MeasurementLog();
    log.Restore(Rows(rows));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bericht"));
    QVERIFY2(log.SaveReportTo(path), qPrintable(log.StatusLabel->text()));
    const QString pdf = path + QStringLiteral(".pdf");
    if (qEnvironmentVariableIsSet("ZERBANIK_KEEP_REPORT")) // to look at the pages
        QFile::copy(pdf, qEnvironmentVariable("ZERBANIK_KEEP_REPORT") + QStringLiteral("-%1-%2.pdf").arg(language).arg(rows));
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(title), qPrintable(text.left(2000)));
    QVERIFY2(text.contains(QStringLiteral("Tisch 4 – Nord")), qPrintable(text.left(2000)));
    // The date as the language writes it: German as always, English in the locale's short form.
    const QDate today = QDate::currentDate();
    const QString date = language == QStringLiteral("en")
                             ? QStringLiteral("Date: ") + QLocale().toString(today, QLocale::ShortFormat)
                             : QStringLiteral("Datum: ") + today.toString(QStringLiteral("dd.MM.yyyy"));
    QVERIFY2(text.contains(date), qPrintable(date + QStringLiteral(" in ") + text.left(500)));
    QVERIFY2(text.contains(estimate), qPrintable(text.right(2000)));
    // Negative numbers with one minus sign, the typographic one, as in the formula (the PDF had "-").
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\s\u2212\\d"))) &&
                 !text.contains(QRegularExpression(QStringLiteral("\\s-\\d"))),
             qPrintable(text.left(3000)));
    // Every row, with its number and voltage on one line as in the window.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int row = 0; row < rows; ++row) {
        const QString number = log.TableModel->index(row, 0).data().toString();
        const QString voltage = log.TableModel->index(row, 1).data().toString();
        const QString radius = log.TableModel->index(row, 2).data().toString();
        const QRegularExpression line(QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s").arg(QRegularExpression::escape(number),
                                                                             QRegularExpression::escape(voltage),
                                                                             QRegularExpression::escape(radius)));
        QVERIFY2(!lines.filter(line).isEmpty(), qPrintable(QStringLiteral("row %1: %2 %3 %4").arg(row).arg(number, voltage, radius)));
    }
    // Pages: each holds the table's header again, and ink; a long log takes several.
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY2(rows < 100 || pages >= 3, qPrintable(info));
    for (int page = 2; page <= pages; ++page) {
        const QString pageText = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                                   QString::number(page), pdf, QStringLiteral("-")});
        // The last page may hold only the histogram and the estimate; a page with rows has the header.
        const QRegularExpression tableRow(QStringLiteral("^\\s*\\d+\\s+-?\\d"), QRegularExpression::MultilineOption);
        if (page < pages || pageText.contains(tableRow))
            QVERIFY2(QString(pageText).remove(QLatin1Char(' ')).contains(QString(header).remove(QLatin1Char(' '))),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(pageText.left(300))));
    }
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("seite"))});
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("seite*.png")}, QDir::Files, QDir::Name);
    QCOMPARE(pictures.size(), pages);
    for (const QString& picture : pictures)
        QVERIFY2(HasInk(QImage(dir.filePath(picture))), qPrintable(picture));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// With the charges hidden for the class to calculate, the report gives none of them away.
void TestReport::hiddenChargesStayHidden()
{
    TMeasurementLogWindow& log = *m_fixture.form->MeasurementLog();
    log.Restore(Rows(5));
    QTest::mouseClick(log.HideChargesBox, Qt::LeftButton);
    QVERIFY(log.HideChargesBox->isChecked());
    QTemporaryDir dir;
    QVERIFY(log.SaveReportTo(dir.filePath(QStringLiteral("ohne.pdf"))));
    const QString text = Run(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("ohne.pdf")), QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("U in V")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("q/e")) && !text.contains(QStringLiteral("10−19")) &&
                 !text.contains(QStringLiteral("Schätzung")) && !text.contains(QStringLiteral("Elementarladung aus")),
             qPrintable(text));
}

// A report of thousands of rows takes seconds: it is painted while the windows stay responsive, with
// a progress dialog whose Cancel stops it and leaves no file (it froze the window for a minute).
void TestReport::longReportCanBeCancelled()
{
    TMeasurementLogWindow& log = *m_fixture.form->MeasurementLog();
    log.Restore(Rows(6000));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.pdf"));
    int ticks = 0; // the event loop runs on while the report is painted
    bool cancelled = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        ++ticks;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible() && !cancelled) {
                QVERIFY(!dialog->labelText().isEmpty());
                const auto buttons = dialog->findChildren<QPushButton*>();
                QCOMPARE(buttons.size(), 1);
                QTest::mouseClick(buttons.front(), Qt::LeftButton);
                cancelled = true;
            }
    });
    watcher.start(50);
    QVERIFY(!log.SaveReportTo(path));
    QVERIFY(cancelled);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QVERIFY2(log.StatusLabel->text().contains(QStringLiteral("abgebrochen")), qPrintable(log.StatusLabel->text()));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// A log of many rows takes a while to save and to open: the windows stay responsive meanwhile (the
// event loop went still for seconds), and the file holds every row.
void TestReport::longLogSavedAndOpenedWhileTheWindowsRun()
{
    TMeasurementLogWindow& log = *m_fixture.form->MeasurementLog();
    constexpr int kRows = 200'000;
    log.Restore(Rows(kRows));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.zerbanik"));
    int ticks = 0;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] { ++ticks; });
    watcher.start(1);
    QVERIFY2(log.SaveTo(path), qPrintable(log.StatusLabel->text()));
    QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
    ticks = 0; // saved: opened again without a question
    QVERIFY2(log.OpenFrom(path), qPrintable(log.StatusLabel->text()));
    QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
    QCOMPARE(log.TableModel->rowCount(), kRows);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
