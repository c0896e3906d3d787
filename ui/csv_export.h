// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log.h"

#include <QString>

#include <vector>

// Writes the log as a CSV file for spreadsheets (UTF-8 with byte order mark, the user's decimal
// separator). Only an ordinary file is written or replaced, and only when the whole text has been
// written: a path that names a device, a pipe or a folder is refused and left untouched. Returns
// an empty string on success, else what went wrong, in German and naming the file.
QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges,
                              const QString& decimalSeparator = QStringLiteral(","));
