// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/file_problem_texts.h"

#include <QLocale>
#include "storage/class_files.h"
#include "ui/shared/outside_text.h"
#include "ui/shared/texts.h"

#include <QFileInfo>

// Turns the results of writing, of saving the recovery copy and of reading files into sentences
// for the user; an empty string means there is nothing to report. Paths are shown through
// OutsidePath, while questions to the file system use the path as given. The system's reason comes
// from the error code stored in the result, so calls made in the meantime cannot change it.
// GroupFileProblemText explains what is special to a group's file and leaves the rest to
// OpenProblemText.
QString WriteProblemText(const QString& path, const TWriteResult& result)
{
    const QString shown = OutsidePath(path);
    switch (result.Result) {
    case TWriteResult::Outcome::Written:
        return {};
    case TWriteResult::Outcome::SymbolicLink:
        return Texts::tr("„%1“ ist eine symbolische Verknüpfung. Es wurde nichts gespeichert – wähle die Datei "
                              "unter ihrem eigentlichen Pfad.").arg(shown);
    case TWriteResult::Outcome::NotAFile:
        return Texts::tr("„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe). "
                              "Es wurde nichts gespeichert.").arg(shown);
    case TWriteResult::Outcome::NoFolder:
        // Names the folder rather than the file; absolutePath() gives a full folder even when the
        // path was relative.
        return Texts::tr("Der Ordner „%1“ existiert nicht (%2).")
            .arg(OutsidePath(QFileInfo(path).absolutePath()), qt_error_string(result.Error));
    case TWriteResult::Outcome::Failed:
        break;
    }
    // One arg call with all the texts replaces the markers in a single pass. With chained calls, a
    // file named "a%2.csv" would have its own "%2" replaced by the error text.
    return Texts::tr("Beim Schreiben von „%1“ ging etwas schief (%2). %3")
        .arg(shown, qt_error_string(result.Error),
             // A failed write leaves the target as it was: whether it exists now tells whether it did.
             QFileInfo::exists(path) ? Texts::tr("Die Datei wurde nicht verändert.")
                                     : Texts::tr("Es wurde nichts gespeichert."));
}

// `folder` is named only when there was no place for the copy. That case is tested before the
// write error, which is used only for a copy that had a place and still failed.
QString RecoveryProblemText(const TLogRecovery::TSaveResult& result, const QString& folder)
{
    if (result)
        return {};
    if (result.NoPlace)
        return Texts::tr("Die Sicherungskopie des Protokolls kann in „%1“ nicht angelegt werden: Exportiere es, "
                              "bevor das Programm endet.").arg(OutsidePath(folder));
    return Texts::tr("Die Sicherungskopie des Protokolls konnte nicht geschrieben werden (%1): Exportiere es, "
                          "bevor das Programm endet.").arg(qt_error_string(result.Write.Error));
}

// Works in two steps: first whether the file could be read at all, then what its content turned
// out to be. Only a reading with outcome Read and kind None gives an empty text.
QString OpenProblemText(const QString& path, const TLogFileReading& reading)
{
    const QString shown = OutsidePath(path);
    switch (reading.Read) {
    case TReadResult::Outcome::Read:
        break;
    case TReadResult::Outcome::SymbolicLink:
        return Texts::tr("„%1“ ist eine symbolische Verknüpfung. Wähle die Datei unter ihrem eigentlichen Pfad.").arg(shown);
    case TReadResult::Outcome::NotAFile:
        return Texts::tr("„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe).").arg(shown);
    case TReadResult::Outcome::TooLarge:
        return Texts::tr("„%1“ ist größer als jedes Messprotokoll: Die Datei stammt nicht von Zerbanik.").arg(shown);
    case TReadResult::Outcome::Changed:
        return Texts::tr("„%1“ wurde gerade geändert, während es gelesen wurde: Öffne es noch einmal, sobald es "
                         "fertig gespeichert oder kopiert ist.").arg(shown);
    case TReadResult::Outcome::Failed:
        return Texts::tr("„%1“ kann nicht gelesen werden (%2).").arg(shown, qt_error_string(reading.Error));
    }
    // Reached only after the outcome Read, since the other cases above return.
    switch (reading.Log.Kind) {
    case TSavedLogReading::Problem::None:
        return {};
    case TSavedLogReading::Problem::Foreign:
        return Texts::tr("„%1“ ist kein Messprotokoll von Zerbanik (eine CSV-Datei lässt sich nicht öffnen, nur "
                         "ein gespeichertes Protokoll).").arg(shown);
    case TSavedLogReading::Problem::Newer:
        return Texts::tr("„%1“ wurde von einer neueren Version von Zerbanik gespeichert. Diese Version kann es "
                         "nicht sicher lesen.").arg(shown);
    // Damaged shares the closing sentence, so a kind without a case of its own would also be
    // reported as damage and not pass as success.
    case TSavedLogReading::Problem::Damaged:
        break;
    }
    return Texts::tr("„%1“ ist beschädigt oder unvollständig: Es wurde nichts geöffnet.").arg(shown);
}

// The order of the tests matters, as the first match decides the text. FromCsv alone does not make
// the result empty: a reading taken from a CSV file must also have outcome Read and kind None to
// pass OpenProblemText without a message.
QString GroupFileProblemText(const QString& path, const TGroupFileReading& reading)
{
    const QString shown = OutsidePath(path);
    // The limit is written with the locale's digit grouping, for example 10000 as 10.000 in
    // German.
    if (reading.TooManyReadings)
        return Texts::tr("„%1“ hat mehr Messungen, als die Klassenauswertung von einer Gruppe liest (höchstens %2).")
            .arg(shown, QLocale().toString(static_cast<qulonglong>(kMostGroupReadings)));
    // A known header with FromCsv false means the file was recognised as an export but its rows
    // were not taken. The cut-short case has to come before the next test, which matches it too
    // and would blame an edited row.
    if (reading.Read == TReadResult::Outcome::Read && reading.CsvHeaderKnown && !reading.FromCsv && reading.CsvCutShort)
        //: A group's CSV export whose last rows are missing (the copy still going on, a full USB stick).
        return Texts::tr("„%1“ ist ein CSV-Export von Zerbanik, der vor seiner letzten Zeile endet (noch nicht fertig "
                         "kopiert?).").arg(shown);
    if (reading.Read == TReadResult::Outcome::Read && reading.CsvHeaderKnown && !reading.FromCsv)
        return Texts::tr("„%1“ ist ein CSV-Export von Zerbanik, aber eine Zeile lässt sich nicht lesen (in einer "
                         "Tabellenkalkulation geändert?).").arg(shown);
    // Foreign is answered here because OpenProblemText would say that a CSV file cannot be opened,
    // which does not hold for a group's file.
    if (reading.Read == TReadResult::Outcome::Read && reading.Log.Kind == TSavedLogReading::Problem::Foreign)
        return Texts::tr("„%1“ ist weder ein gespeichertes Messprotokoll noch ein CSV-Export von Zerbanik.").arg(shown);
    return OpenProblemText(path, reading);
}
