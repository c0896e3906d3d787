// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports_exports/spreadsheet_export.h"

#include "storage/xlsx_file.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/shared/texts.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <memory>

namespace {

// Prepares spreadsheet exports of the log and of the class in two stages. The calling thread
// collects the rows, the translated words and the decimal point into a closure; running that
// closure builds the sheets and returns the writer that puts them into the file. Words and locale
// are thus fixed when the export is asked for, and the background work reads neither.
TWorkbookTexts WorkbookTexts()
{
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged;
    // the lookup happens in this lambda. A word passed without the macro would not be collected
    // for translation, since tr() sees only a variable here.
    const auto text = [](const char* source) { return Texts::tr(source).toStdString(); };
    TWorkbookTexts words;
    //: The name of a spreadsheet's sheet (at most 31 characters).
    words.ReadingsSheet = text(QT_TRANSLATE_NOOP("Zerbanik", "Messwerte"));
    //: The name of a spreadsheet's sheet (at most 31 characters).
    words.EstimateSheet = text(QT_TRANSLATE_NOOP("Zerbanik", "Schätzung von e"));
    words.Group = text(QT_TRANSLATE_NOOP("Zerbanik", "Gruppe"));
    words.NoGroup = text(QT_TRANSLATE_NOOP("Zerbanik", "(ohne Namen)"));
    words.InClass = text(QT_TRANSLATE_NOOP("Zerbanik", "in der Klassenauswertung"));
    words.Class = text(QT_TRANSLATE_NOOP("Zerbanik", "Klasse"));
    words.ElementaryCharge = text(QT_TRANSLATE_NOOP("Zerbanik", "e in 10^-19 C"));
    words.StandardError = text(QT_TRANSLATE_NOOP("Zerbanik", "Standardfehler von e in 10^-19 C"));
    words.Counted = text(QT_TRANSLATE_NOOP("Zerbanik", "Messungen in der Schätzung"));
    words.NoValue = text(QT_TRANSLATE_NOOP("Zerbanik", "kein eindeutiger Wert"));
    return words;
}

} // namespace

bool IsSpreadsheetPath(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

QString SpreadsheetFilter()
{
    // Qt takes the pattern from the brackets, so a translation must keep it, and it has to match
    // the suffix IsSpreadsheetPath tests.
    return Texts::tr("Tabellen mit Zahlen (*.xlsx)");
}

namespace {

// A workbook that `sheets` makes, written as ExportInBackground writes.
std::function<TFileWriter()> SheetsWriter(std::function<std::vector<TSheet>()> sheets, TFileCalls calls)
{
    return [sheets = std::move(sheets), calls]() -> TFileWriter {
        // The sheets are built here, when the `prepare` runs. The returned writer outlives this
        // call and, as a std::function, must be copyable: its copies share one workbook instead of
        // duplicating the rows.
        auto made = std::make_shared<const std::vector<TSheet>>(sheets());
        return [made, calls](const std::string& file) { return WriteXlsxFile(file, *made, calls); };
    };
}

} // namespace

std::function<TFileWriter()> LogSpreadsheetWriter(std::vector<TMeasurement> rows, const QString& group, bool withCharges,
                                                  TFileCalls calls)
{
    return SheetsWriter(
        [rows = std::move(rows), name = group.toStdString(), withCharges, decimal = QLocale().decimalPoint().toStdString(),
         texts = CsvTexts(), words = WorkbookTexts()] { return LogWorkbook(rows, name, withCharges, decimal, texts, words); },
        calls);
}

std::function<TFileWriter()> ClassSpreadsheetWriter(std::vector<TGroupLog> groups, const TFileCalls& calls)
{
    // `calls` is copied into SheetsWriter's parameter, so the caller's object need not live until
    // the file is written.
    return SheetsWriter(
        [groups = std::move(groups), decimal = QLocale().decimalPoint().toStdString(), texts = CsvTexts(),
         words = WorkbookTexts()] { return ClassWorkbook(groups, decimal, texts, words); },
        calls);
}
