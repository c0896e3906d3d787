// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_results.h"
#include "storage/durable_file.h"
#include "ui/reports_exports/csv_export.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Whether a chosen export path asks for a spreadsheet (.xlsx) rather than CSV.
bool IsSpreadsheetPath(const QString& path);
// The file dialogs' filter for it.
QString SpreadsheetFilter();

// The log as a spreadsheet file in the program's language, as a `prepare` of ExportInBackground and
// StartExportInBackground (on a thread of its own, with a progress dialog and Cancel, as the CSV export).
std::function<TFileWriter()> LogSpreadsheetWriter(std::vector<TMeasurement> rows, const QString& group, bool withCharges,
                                                  TFileCalls calls);
// Every reading of the class with its group, and each group's e and the class's, as a spreadsheet:
// a `prepare` of the same two.
std::function<TFileWriter()> ClassSpreadsheetWriter(std::vector<TGroupLog> groups,
                                                    const TFileCalls& calls = SystemFileCalls());
