// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/csv_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges,
                              const QString& decimalSeparator)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The atomic save renames a new file over the target: that would replace a device node or a
    // pipe by an ordinary file. Such targets are refused before anything is written.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QStringLiteral("„%1“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe). "
                              "Es wurde nichts gespeichert.").arg(shown);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("Der Ordner „%1“ existiert nicht.").arg(QDir::toNativeSeparators(folder.filePath()));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("„%1“ kann nicht geschrieben werden (%2).").arg(shown, file.errorString());
    const QByteArray text = QByteArray("\xEF\xBB\xBF") +
        QByteArray::fromStdString(MeasurementsToCsv(measurements, withCharges, decimalSeparator.toStdString()));
    if (file.write(text) != text.size() || !file.commit())
        return QStringLiteral("Beim Schreiben von „%1“ ging etwas schief (%2). Die Datei wurde nicht verändert.")
            .arg(shown, file.errorString());
    return {};
}
