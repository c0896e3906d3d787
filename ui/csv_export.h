// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log.h"

#include <QString>

#include <vector>

// Writes the log as a CSV file for German spreadsheets (UTF-8 with byte order mark). The file is
// replaced only when the whole text has been written. Returns an empty string on success, else
// the reason it failed, for the user.
QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges);
