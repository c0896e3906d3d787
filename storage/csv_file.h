// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurements_csv.h"
#include "storage/durable_file.h"

#include <string>
#include <vector>

// Writes the log as a CSV file for spreadsheets: UTF-8 with a byte order mark, the cells separated
// as the decimal separator asks. Written durably: only an ordinary file is written or replaced, and
// only once the whole text has reached the disk.
// A CSV table as a file's text: the byte order mark before it tells spreadsheets it is UTF-8.
std::string WithByteOrderMark(const std::string& table);
// The file's text: the byte order mark, then the table (for work that writes it itself, later).
std::string CsvFileText(const std::vector<TMeasurement>& rows, bool withCharges, const std::string& decimalSeparator,
                        const TCsvTexts& texts);
TWriteResult WriteCsvFile(const std::string& path, const std::vector<TMeasurement>& rows, bool withCharges,
                          const std::string& decimalSeparator, const TCsvTexts& texts,
                          const TFileCalls& calls = SystemFileCalls());
