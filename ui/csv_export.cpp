// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/csv_export.h"
#include "ui/texts.h"

#include "model/charge_estimate.h"
#include "ui/shown_numbers.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The CSV file's words in the program's language: the German source texts are the model's own.
TCsvTexts CsvTexts()
{
    // Translates at run time. QT_TRANSLATE_NOOP hands the source text on unchanged and merely
    // marks it for the translation tools, which would not find it through the lambda's parameter.
    const auto text = [](const char* source) { return Texts::tr(source).toStdString(); };
    TCsvTexts texts;
    // The columns are told apart by position alone, so an entry added or moved here has to match
    // the order in which the CSV text is written.
    texts.Columns = {
        text(QT_TRANSLATE_NOOP("Zerbanik", "Nr.")),           text(QT_TRANSLATE_NOOP("Zerbanik", "U in V")),
        text(QT_TRANSLATE_NOOP("Zerbanik", "r in µm")),       text(QT_TRANSLATE_NOOP("Zerbanik", "q in 10^-19 C")),
        text(QT_TRANSLATE_NOOP("Zerbanik", "q/e")),           text(QT_TRANSLATE_NOOP("Zerbanik", "Drift in µm/s")),
        text(QT_TRANSLATE_NOOP("Zerbanik", "Hinweis")),       text(QT_TRANSLATE_NOOP("Zerbanik", "r aus")),
        text(QT_TRANSLATE_NOOP("Zerbanik", "Fallzeit in s")), text(QT_TRANSLATE_NOOP("Zerbanik", "Linienabstände")),
        text(QT_TRANSLATE_NOOP("Zerbanik", "in der Schätzung")),
        text(QT_TRANSLATE_NOOP("Zerbanik", "gleiches Tröpfchen"))};
    texts.Moving = text(QT_TRANSLATE_NOOP("Zerbanik", "bewegt sich"));
    texts.MovingCounted = text(QT_TRANSLATE_NOOP("Zerbanik", "bewegt sich (mitgezählt)"));
    // Built apart from the other words because it carries the two limits of the estimate, taken
    // from the model's constants so that the text follows them.
    texts.LeftOut = Texts::tr("über %1 e oder unter %2 e: nicht in der Schätzung")
                        .arg(kMostElementaryCharges)
                        .arg(FixedNumberText(kFewestElementaryCharges, 1))
                        .toStdString();
    texts.Click = text(QT_TRANSLATE_NOOP("Zerbanik", "Klick"));
    texts.Fall = text(QT_TRANSLATE_NOOP("Zerbanik", "Fallzeit"));
    texts.Yes = text(QT_TRANSLATE_NOOP("Zerbanik", "ja"));
    texts.No = text(QT_TRANSLATE_NOOP("Zerbanik", "nein"));
    texts.RowNumber = text(QT_TRANSLATE_NOOP("Zerbanik", "Nr."));
    texts.Repeated = text(QT_TRANSLATE_NOOP("Zerbanik", "zählt einmal, wie Nr."));
    return texts;
}

} // namespace

// Builds the whole text in memory, hands it to WriteFileDurably in one call and turns the outcome
// into a message. An empty string means success.
QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges,
                              const QString& decimalSeparator, const TFileCalls& calls)
{
    // This form of the path is for the messages only; the file itself is reached through path.
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray text = QByteArray("\xEF\xBB\xBF") +
        QByteArray::fromStdString(MeasurementsToCsv(measurements, withCharges, decimalSeparator.toStdString(), CsvTexts()));
    // The name is encoded as the file system expects it. The string_view only points into text,
    // which therefore has to stay alive and unchanged during the call.
    const TWriteResult result =
        WriteFileDurably(QFile::encodeName(path).toStdString(), std::string_view(text.constData(), text.size()), calls);
    switch (result.Result) {
    case TWriteResult::Outcome::Written:
        return {};
    case TWriteResult::Outcome::SymbolicLink:
        return Texts::tr("„%1“ ist eine symbolische Verknüpfung. Es wurde nichts gespeichert – wähle die Datei "
                              "unter ihrem eigentlichen Pfad.").arg(shown);
    case TWriteResult::Outcome::NotAFile:
        return Texts::tr("„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe). "
                              "Es wurde nichts gespeichert.").arg(shown);
    // Names the folder instead of the file: for "/tmp/x/a.csv" the message shows "/tmp/x". The
    // absolute path also tells where a relative one was looked for.
    case TWriteResult::Outcome::NoFolder:
        return Texts::tr("Der Ordner „%1“ existiert nicht (%2).")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), qt_error_string(result.Error));
    case TWriteResult::Outcome::Failed:
        break;
    }
    // Reached by a failed write. The texts are filled in with a single arg call, so a "%2" within
    // the file name is not taken for a marker.
    return Texts::tr("Beim Schreiben von „%1“ ging etwas schief (%2). %3")
        .arg(shown, qt_error_string(result.Error),
             // A failed write leaves the target as it was: whether it exists now tells whether it did.
             QFileInfo::exists(path) ? Texts::tr("Die Datei wurde nicht verändert.")
                                     : Texts::tr("Es wurde nichts gespeichert."));
}
