// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_problem_texts.h"
#include "ui/texts.h"

#include <QDir>
#include <QFileInfo>

// Turns the results of file writes into messages for the user, with an empty string for success.
// WriteProblemText picks a text by the outcome and adds the system's error where a folder is
// missing or the write failed. RecoveryProblemText does the same for the backup copy of the log,
// and its messages ask the user to export before the program ends.
QString WriteProblemText(const QString& path, const TWriteResult& result)
{
    const QString shown = QDir::toNativeSeparators(path);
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
        return Texts::tr("Der Ordner „%1“ existiert nicht (%2).")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), qt_error_string(result.Error));
    // Leaves the switch for the general message below, which checks whether the file exists to say
    // what became of it.
    case TWriteResult::Outcome::Failed:
        break;
    }
    return Texts::tr("Beim Schreiben von „%1“ ging etwas schief (%2). %3")
        .arg(shown, qt_error_string(result.Error),
             // A failed write leaves the target as it was: whether it exists now tells whether it did.
             QFileInfo::exists(path) ? Texts::tr("Die Datei wurde nicht verändert.")
                                     : Texts::tr("Es wurde nichts gespeichert."));
}

QString RecoveryProblemText(const TLogRecovery::TSaveResult& result, const QString& folder)
{
    if (result)
        return {};
    // Tested before the write error, which is reported only when there was a place for the copy.
    if (result.NoPlace)
        return Texts::tr("Die Sicherungskopie des Protokolls kann in „%1“ nicht angelegt werden: Exportiere es, "
                              "bevor das Programm endet.").arg(QDir::toNativeSeparators(folder));
    return Texts::tr("Die Sicherungskopie des Protokolls konnte nicht geschrieben werden (%1): Exportiere es, "
                          "bevor das Programm endet.").arg(qt_error_string(result.Write.Error));
}
