// SPDX-License-Identifier: GPL-3.0-or-later
// The log and the class as a spreadsheet file: numbers as numbers in any spreadsheet and locale.
#include "storage/xlsx_file.h"
#include "../model/csv_texts.h"

#include <QtTest>

#include <clocale>
#include <string>

namespace {

TWorkbookTexts GermanWorkbookTexts()
{
    return {"Messwerte", "Schätzung von e", "Gruppe", "(ohne Namen)", "in der Klassenauswertung", "Klasse",
            "e in 10^-19 C", "Standardfehler von e in 10^-19 C", "Messungen in der Schätzung", "kein eindeutiger Wert"};
}

// Droplets of 0.5 µm with 1 e to 5 e (1 e floats at 168.4 V), one of them moving, and a fall.
std::vector<TMeasurement> Readings()
{
    std::vector<TMeasurement> rows{{1, 168.4, 0.5e-6, -0.12e-6, 7}, {2, 84.2, 0.5e-6, 0.1e-6, 7},
                                   {3, 56.1, 0.5e-6, 0.05e-6, 8},   {4, 42.1, 0.5e-6, 3e-6, 9},
                                   {5, 33.7, 0.5e-6, 0.02e-6, 10},  {6, 0, 0.5e-6, -26.5e-6, 11}};
    rows[5].Kind = TReadingKind::Fall;
    rows[5].FallSeconds = 2.93;
    rows[5].FallGaps = 3;
    return rows;
}

struct TCell {
    int Type = 0; // Gnumeric's: 40 a number, 60 a string
    QString Value;
};
using TSheetCells = QMap<QPair<int, int>, TCell>;

// The workbook as Gnumeric reads it under `locale`: each sheet's cells by row and column.
QList<TSheetCells> ReadWithGnumeric(const QString& xlsx, const QByteArray& locale, const QString& folder)
{
    const QString native = folder + QStringLiteral("/read.gnumeric");
    QProcess convert;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    convert.setProcessEnvironment(environment);
    convert.start(QStringLiteral("ssconvert"), {xlsx, native});
    if (!convert.waitForStarted())
        return {};
    convert.waitForFinished(120000);
    QProcess unzip;
    unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), native});
    unzip.waitForFinished(60000);
    QList<TSheetCells> sheets;
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("Sheet"))
            sheets.append(TSheetCells());
        else if (xml.name() == QLatin1String("Cell") && !sheets.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QPair<int, int> at{a.value(QLatin1String("Row")).toInt(), a.value(QLatin1String("Col")).toInt()};
            const int type = a.value(QLatin1String("ValueType")).toInt();
            sheets.last().insert(at, {type, xml.readElementText()});
        }
    }
    return sheets;
}

} // namespace

class TestXlsxFile : public QObject {
    Q_OBJECT
private slots:
    void numbersAsNumbers_data();
    void numbersAsNumbers();
    void refused();
    void wordsXmlCannotCarry();
};

void TestXlsxFile::numbersAsNumbers_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("withCharges");
    QTest::addColumn<QByteArray>("writtenIn"); // the writing program's number locale, as its desktop gives it
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << true << QByteArray("C");
    QTest::newRow("British") << QByteArray("en_GB.UTF-8") << true << QByteArray("C");
    QTest::newRow("German, charges hidden") << QByteArray("de_DE.UTF-8") << false << QByteArray("C");
    // Regression: written on a German desktop the workbook held "1,04" (read as 1) and widths "8,7".
    QTest::newRow("written on a German desktop") << QByteArray("de_DE.UTF-8") << true << QByteArray("de_DE.UTF-8");
    QTest::newRow("written on a German desktop, read on a British one") << QByteArray("en_GB.UTF-8") << true
                                                                       << QByteArray("de_DE.UTF-8");
    QTest::newRow("written where the point is two bytes") << QByteArray("en_GB.UTF-8") << true << QByteArray("ps_AF.UTF-8");
}

// A group's log read by another spreadsheet program under a German and a British locale: every
// number a number with the value the table shows (never "-4666" for "-4,666"), the words as words,
// the group and e with its standard error on the second sheet, no charge where they are hidden.
void TestXlsxFile::numbersAsNumbers()
{
    QFETCH(QByteArray, locale);
    QFETCH(bool, withCharges);
    QFETCH(QByteArray, writtenIn);
    if (QStandardPaths::findExecutable(QStringLiteral("ssconvert")).isEmpty())
        QSKIP("Gnumeric's ssconvert is not installed (scripts/install-deps --test installs it)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Messprotokoll Gruppe 3.xlsx"));
    const std::vector<TMeasurement> rows = Readings();
    const TCsvTexts texts = GermanCsvTexts();
    const std::vector<TSheet> book = LogWorkbook(rows, "Gruppe 3", withCharges, ",", texts, GermanWorkbookTexts());
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, writtenIn.constData()))
        QSKIP(qPrintable(QStringLiteral("the locale %1 is not installed").arg(QString::fromLatin1(writtenIn))));
    const TWriteResult written = WriteXlsxFile(path.toStdString(), book);
    std::setlocale(LC_NUMERIC, before.c_str());
    QVERIFY(written);
    const QList<TSheetCells> sheets = ReadWithGnumeric(path, locale, dir.path());
    QCOMPARE(sheets.size(), 2);
    const TSheetCells& readings = sheets[0];
    const std::vector<TRowColumn> columns = CsvColumns(withCharges, false);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const TCell title = readings.value({0, int(c)});
        QCOMPARE(title.Type, 60);
        QCOMPARE(title.Value, QString::fromStdString(texts.Columns[std::size_t(columns[c])]));
    }
    QVERIFY(!readings.contains({0, int(columns.size())}));
    const QList<TRowColumn> numbers{TRowColumn::Number, TRowColumn::Voltage, TRowColumn::Radius, TRowColumn::Charge,
                                    TRowColumn::Multiple, TRowColumn::Drift};
    const QStringList csv = QString::fromStdString(MeasurementsToCsv(rows, withCharges, ",", texts)).split(QStringLiteral("\r\n"));
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList shown = csv[r + 2].split(u';');
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const TCell cell = readings.value({r + 1, int(c)});
            const QString expected = shown[int(c)];
            if (expected.isEmpty()) {
                QVERIFY(!readings.contains({r + 1, int(c)}));
            } else if (numbers.contains(columns[c]) || columns[c] == TRowColumn::FallTime || columns[c] == TRowColumn::FallGaps) {
                QCOMPARE(cell.Type, 40);
                bool ok = false;
                QCOMPARE(QLocale(QLocale::German).toDouble(expected, &ok), cell.Value.toDouble());
                QVERIFY(ok);
            } else {
                QCOMPARE(cell.Type, 60);
                QCOMPARE(cell.Value, expected);
            }
        }
    }
    const TSheetCells& estimate = sheets[1];
    QCOMPARE(estimate.value({0, 1}).Value, QStringLiteral("Gruppe 3"));
    QCOMPARE(estimate.contains({1, 1}), withCharges);
    if (withCharges) {
        QCOMPARE(estimate.value({1, 1}).Type, 40);
        QVERIFY2(qAbs(estimate.value({1, 1}).Value.toDouble() - 1.602) < 0.05, qPrintable(estimate.value({1, 1}).Value));
        QCOMPARE(estimate.value({3, 1}).Value, QStringLiteral("4")); // the moving reading does not count
    }
}

// What cannot be a workbook is refused before anything is written; a file already there is kept.
void TestXlsxFile::refused()
{
    QTemporaryDir dir;
    QCOMPARE(WriteXlsxFile(dir.path().toStdString(), {}).Result, TWriteResult::Outcome::NotAFile);
    const QString kept = dir.filePath(QStringLiteral("kept.xlsx"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("before");
    file.close();
    TSheet huge{"Messwerte", std::vector<std::vector<TTableCell>>(1048577)};
    const TWriteResult tooMany = WriteXlsxFile(kept.toStdString(), {huge});
    QCOMPARE(tooMany.Result, TWriteResult::Outcome::Failed);
    QCOMPARE(tooMany.Error, EFBIG);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("before"));
    // A name the format does not allow ([]:*?/\, more than 31 characters) is made one it does.
    const TSheet odd{"Schätzung [von] e: *alle* Gruppen/Klassen?", {{{std::nullopt, "x"}}}};
    QVERIFY(WriteXlsxFile(kept.toStdString(), {odd}));
}

// Regression: a group named with U+FFFF made the class's workbook XML invalid, and Gnumeric read 6
// of 18 readings, every group after it lost. Words XML cannot carry (U+FFFF, a control character,
// bytes that are no UTF-8) become U+FFFD; every row is read.
void TestXlsxFile::wordsXmlCannotCarry()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ssconvert")).isEmpty())
        QSKIP("Gnumeric's ssconvert is not installed (scripts/install-deps --test installs it)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.xlsx"));
    TSheet sheet{"Messwerte\x01", {}};
    const std::vector<std::string> names{"Gruppe \xEF\xBF\xBF 1", "Gruppe\x02 2", "Gruppe \xFF 3", "Gruppe \xED\xA0\x80 4",
                                         "Gruppe 5 \xE2\x82\xAC"};
    for (const std::string& name : names)
        sheet.Rows.push_back({{std::nullopt, name}, {TShownNumber{1.5, 1}, {}}});
    QVERIFY(WriteXlsxFile(path.toStdString(), {sheet}));
    const QList<TSheetCells> sheets = ReadWithGnumeric(path, "en_GB.UTF-8", dir.path());
    QCOMPARE(sheets.size(), 1);
    for (int r = 0; r < int(names.size()); ++r) {
        QCOMPARE(sheets[0].value({r, 1}).Value.toDouble(), 1.5);
        QVERIFY(sheets[0].value({r, 0}).Value.startsWith(QStringLiteral("Gruppe")));
    }
    QCOMPARE(sheets[0].value({0, 0}).Value, QStringLiteral("Gruppe \uFFFD 1"));
    QCOMPARE(sheets[0].value({4, 0}).Value, QStringLiteral("Gruppe 5 €")); // what XML carries stays
}

QTEST_GUILESS_MAIN(TestXlsxFile)
#include "tst_xlsx_file.moc"
