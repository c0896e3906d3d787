// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/csv_export.h"

#include <QSaveFile>

QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray text = QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(MeasurementsToCsv(measurements, withCharges));
    if (file.write(text) != text.size())
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}
