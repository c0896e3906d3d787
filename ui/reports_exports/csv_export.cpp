// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports_exports/csv_export.h"
#include "ui/reports_exports/background_work.h"
#include "model/class_results_csv.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/shared/row_column_titles.h"
#include "ui/shared/texts.h"

#include "model/charge_estimate.h"
#include "ui/shared/shown_numbers.h"

#include "ui/program/language.h"

#include <QFile>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// The words in the language of `translate` (the source, German, where it has none).
TCsvTexts CsvTextsFrom(const std::function<QString(const char*)>& translate)
{
    const auto text = [&translate](const char* source) { return translate(source).toStdString(); };
    TCsvTexts texts;
    for (const TRowColumnInfo& info : kRowColumns)
        texts.Columns.push_back(RowColumnTitle(info.Column, translate, true).toStdString());
    texts.Moving = text(QT_TRANSLATE_NOOP("Zerbanik", "bewegt sich"));
    texts.MovingCounted = text(QT_TRANSLATE_NOOP("Zerbanik", "bewegt sich (mitgezählt)"));
    // (Through text(): lupdate reads a call named translate() as Qt's own and missed this text.)
    texts.LeftOut = QString::fromStdString(text(QT_TRANSLATE_NOOP("Zerbanik", "über %1 e oder unter %2 e: nicht in der Schätzung")))
                        .arg(kMostElementaryCharges)
                        .arg(FixedNumberText(kFewestElementaryCharges, 1))
                        .toStdString();
    texts.Unwatched = text(QT_TRANSLATE_NOOP("Zerbanik", "nicht beobachtet: nicht in der Schätzung"));
    //: Watched under Brownian motion too briefly for the drift to tell the charge from zero.
    texts.WatchedTooBriefly = text(QT_TRANSLATE_NOOP("Zerbanik", "zu kurz beobachtet: nicht in der Schätzung"));
    //: Under Brownian motion q is q of the floating formula times (1 + drift/fall speed).
    texts.DriftCorrected = text(QT_TRANSLATE_NOOP("Zerbanik", "q aus der beobachteten Drift berichtigt"));
    texts.Click = text(QT_TRANSLATE_NOOP("Zerbanik", "Klick"));
    texts.Fall = text(QT_TRANSLATE_NOOP("Zerbanik", "Fallzeit"));
    texts.Yes = text(QT_TRANSLATE_NOOP("Zerbanik", "ja"));
    texts.No = text(QT_TRANSLATE_NOOP("Zerbanik", "nein"));
    texts.RowNumber = text(QT_TRANSLATE_NOOP("Zerbanik", "Nr."));
    texts.Repeated = text(QT_TRANSLATE_NOOP("Zerbanik", "zählt einmal, wie Nr."));
    texts.XraysChanged = text(QT_TRANSLATE_NOOP("Zerbanik", "Ladung nach Röntgen geändert"));
    texts.XraysUnchanged = text(QT_TRANSLATE_NOOP("Zerbanik", "Ladung nach Röntgen unverändert"));
    texts.LogName = text(QT_TRANSLATE_NOOP("Zerbanik", "Messprotokoll"));
    //: The plate voltage's symbol in a CSV export's pairing of two rows: "U1/U2 = 0,83"
    texts.Voltage = text(QT_TRANSLATE_NOOP("Zerbanik", "U"));
    return texts;
}

// The English titles as exports written before the keys line carry them, since reworded: such an
// export is known by its header alone.
TCsvTexts EarlierEnglish(TCsvTexts texts)
{
    const auto title = [&texts](TRowColumn column) -> std::string& {
        return texts.Columns[static_cast<std::size_t>(column)];
    };
    title(TRowColumn::Voltage) = "U / V";
    title(TRowColumn::Drift) = "Drift / µm/s";
    title(TRowColumn::FallGaps) = "Scale divisions";
    return texts;
}

} // namespace

TCsvTexts CsvTexts()
{
    return CsvTextsFrom([](const char* source) { return Texts::tr(source); });
}

std::vector<TCsvTexts> CsvTextsOfEveryLanguage()
{
    std::vector<TCsvTexts> all;
    for (const QString& language : AvailableLanguages()) {
        QTranslator translator;
        const bool loaded = LoadProgramTranslation(translator, language);
        if (!loaded && language != QLatin1String("de"))
            continue;
        all.push_back(CsvTextsFrom([&translator, loaded](const char* source) {
            const QString translated = loaded ? translator.translate("Zerbanik", source) : QString();
            return translated.isEmpty() ? QString::fromUtf8(source) : translated;
        }));
        if (language == QLatin1String("en")) {
            // English exports before their codes column wrote this note untranslated: read as written.
            all.back().LeftOut = CsvTextsFrom([](const char* source) { return QString::fromUtf8(source); }).LeftOut;
            all.push_back(EarlierEnglish(all.back()));
        }
    }
    return all;
}

// Builds and writes the file on the calling thread, without a progress dialog.
QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges,
                              const QString& decimalSeparator, const TFileCalls& calls)
{
    const TWriteResult result = WriteCsvFile(QFile::encodeName(path).toStdString(), measurements, withCharges,
                                             decimalSeparator.toStdString(), CsvTexts(), calls);
    return WriteProblemText(path, result);
}

namespace {

// An export's work on its thread: what `prepare` makes, written to `path` into `result`; true once
// written, false when asked to stop first.
std::function<bool(TWorkProgress&)> ExportWork(const QString& path, std::function<TFileWriter()> prepare,
                                               const std::shared_ptr<std::optional<TWriteResult>>& result)
{
    return [file = QFile::encodeName(path).toStdString(), prepare = std::move(prepare), result](TWorkProgress& progress) {
        const TFileWriter write = prepare();
        if (!progress.Step(1, 2)) // the last moment to stop: a file is written whole or not at all
            return false;
        *result = write(file);
        return true;
    };
}

// The progress dialog's title: the one asked for, else the log's export's.
QString ExportLabel(const QString& label)
{
    return label.isEmpty() ? Texts::tr("Messprotokoll wird exportiert …") : label;
}

} // namespace

std::optional<QString> ExportInBackground(QWidget* parent, const QString& path, std::function<TFileWriter()> prepare,
                                          const QString& label)
{
    const auto result = std::make_shared<std::optional<TWriteResult>>();
    const bool ended = WorkInBackground(parent, ExportLabel(label), ExportWork(path, std::move(prepare), result));
    if (!ended) // cancelled, or left behind at the end (then it may still write its result)
        return std::nullopt;
    return WriteProblemText(path, **result);
}

void StartExportInBackground(QWidget* parent, const QString& path, std::function<TFileWriter()> prepare,
                             std::function<void(std::optional<QString>)> done, const QString& label)
{
    const auto result = std::make_shared<std::optional<TWriteResult>>();
    StartInBackground(parent, ExportLabel(label), ExportWork(path, std::move(prepare), result),
                      [path, result, done = std::move(done)](bool ended) {
                          done(ended ? std::optional(WriteProblemText(path, **result)) : std::nullopt);
                      });
}

std::function<TFileWriter()> TextWriter(std::function<std::string()> text, TFileCalls calls)
{
    return [text = std::move(text), calls]() -> TFileWriter {
        auto made = std::make_shared<const std::string>(text());
        return [made, calls](const std::string& file) { return WriteFileDurably(file, *made, calls); };
    };
}

std::function<TFileWriter()> MeasurementsCsvWriter(std::vector<TMeasurement> measurements, bool withCharges,
                                                   const QString& decimalSeparator, TFileCalls calls)
{
    return TextWriter(
        [measurements = std::move(measurements), withCharges, decimal = decimalSeparator.toStdString(), texts = CsvTexts()] {
            return CsvFileText(measurements, withCharges, decimal, texts);
        },
        calls);
}

std::function<TFileWriter()> ClassCsvWriter(std::vector<TGroupLog> groups, const QString& decimalSeparator,
                                            const TFileCalls& calls)
{
    return TextWriter(
        [groups = std::move(groups), decimal = decimalSeparator.toStdString(), texts = CsvTexts(),
         group = Texts::tr("Gruppe").toStdString(), counted = Texts::tr("in der Klassenauswertung").toStdString()] {
            return WithByteOrderMark(ClassReadingsToCsv(groups, decimal, texts, group, counted));
        },
        calls);
}
