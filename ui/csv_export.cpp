// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/csv_export.h"

#include <QDir>
#include <QFileInfo>

QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges,
                              const QString& decimalSeparator, const TFileCalls& calls)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray text = QByteArray("\xEF\xBB\xBF") +
        QByteArray::fromStdString(MeasurementsToCsv(measurements, withCharges, decimalSeparator.toStdString()));
    const TWriteResult result =
        WriteFileDurably(QFile::encodeName(path).toStdString(), std::string_view(text.constData(), text.size()), calls);
    switch (result.Result) {
    case TWriteResult::Outcome::Written:
        return {};
    case TWriteResult::Outcome::SymbolicLink:
        return QStringLiteral("„%1“ ist eine symbolische Verknüpfung. Es wurde nichts gespeichert – wähle die Datei "
                              "unter ihrem eigentlichen Pfad.").arg(shown);
    case TWriteResult::Outcome::NotAFile:
        return QStringLiteral("„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe). "
                              "Es wurde nichts gespeichert.").arg(shown);
    case TWriteResult::Outcome::NoFolder:
        return QStringLiteral("Der Ordner „%1“ existiert nicht (%2).")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), qt_error_string(result.Error));
    case TWriteResult::Outcome::Failed:
        break;
    }
    return QStringLiteral("Beim Schreiben von „%1“ ging etwas schief (%2). %3")
        .arg(shown, qt_error_string(result.Error),
             // A failed write leaves the target as it was: whether it exists now tells whether it did.
             QFileInfo::exists(path) ? QStringLiteral("Die Datei wurde nicht verändert.")
                                     : QStringLiteral("Es wurde nichts gespeichert."));
}
