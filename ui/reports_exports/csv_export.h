// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_results.h"
#include "storage/csv_file.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// Writes the log as a CSV file in the program's language (WriteCsvFile: a path that names a device,
// a pipe, a folder or a symbolic link is refused and left untouched, and a failed write leaves an
// existing file as it was). Returns an empty string on success, else what went wrong, in the
// program's language, naming the file and the system's reason.
QString ExportMeasurementsCsv(const QString& path, const std::vector<TMeasurement>& measurements, bool withCharges,
                              const QString& decimalSeparator = QStringLiteral(","),
                              const TFileCalls& calls = SystemFileCalls());

// Writes an export on a thread of its own while the windows stay responsive, with a progress dialog
// and Cancel over `parent` when it takes a while: `prepare` makes what is written and returns the
// writer of it, which gets the file's name; Cancel stops between the two. Empty: written; else what
// went wrong, naming the file; no value: cancelled before anything was written.
using TFileWriter = std::function<TWriteResult(const std::string& file)>;
// `prepare` runs on the thread and owns what it uses (WorkInBackground).
// `label` names the work in its progress dialog (empty: the log's export).
std::optional<QString> ExportInBackground(QWidget* parent, const QString& path, std::function<TFileWriter()> prepare,
                                          const QString& label = {});
// The same, returning at once (the experiment goes on meanwhile): `done` gets what the above returns,
// in the window's thread once the file is written, unless `parent` has gone by then.
void StartExportInBackground(QWidget* parent, const QString& path, std::function<TFileWriter()> prepare,
                             std::function<void(std::optional<QString>)> done, const QString& label = {});
// What makes a text that `text` makes into a file, durably: a `prepare` for the two above.
std::function<TFileWriter()> TextWriter(std::function<std::string()> text, TFileCalls calls);
// The log's CSV export as such a `prepare`.
std::function<TFileWriter()> MeasurementsCsvWriter(std::vector<TMeasurement> measurements, bool withCharges,
                                                   const QString& decimalSeparator, TFileCalls calls);

// The CSV file's words in the program's language.
TCsvTexts CsvTexts();
// The same words in every language the program has (German first), to read a CSV export back.
std::vector<TCsvTexts> CsvTextsOfEveryLanguage();

// Every reading of the class, each with its group, as a CSV file: a `prepare` for the two above.
std::function<TFileWriter()> ClassCsvWriter(std::vector<TGroupLog> groups, const QString& decimalSeparator,
                                            const TFileCalls& calls = SystemFileCalls());
