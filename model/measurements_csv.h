// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"
#include "model/row_schema.h"

#include <string>
#include <vector>

// The words of the CSV file, in the program's language: the windows give them (they are translated
// texts), so the file speaks as the window does.
struct TCsvTexts {
    // The columns' titles, one for each TRowColumn in its order.
    std::vector<std::string> Columns;
    std::string Moving;
    std::string MovingCounted;
    std::string LeftOut;   // a charge too large or too small for the estimate
    std::string Unwatched; // clicked under Brownian motion before it was watched
    std::string WatchedTooBriefly; // watched too briefly for its drift to tell its charge from zero
    std::string DriftCorrected;    // the charge is corrected for the drift watched under Brownian motion
    std::string Click;     // r from a click
    std::string Fall;      // r from the fall method
    std::string Yes;
    std::string No;
    std::string RowNumber; // before the earlier row's number in the pairing
    std::string Repeated;  // before the number of the row that counts
    std::string XraysChanged;   // after X-rays, beside the pairing: the droplet's charge changed
    std::string XraysUnchanged; // … or did not
    std::string LogName;        // the name a log's files are offered under, before the group's
    std::string Voltage = "U";  // the plate voltage's symbol, in the pairing "U1/U2 = …"
};

// The separator between a CSV file's cells: "," beside a decimal point, ";" beside a decimal comma
// (or any other), as the spreadsheets of each kind of locale expect when they open a file.
char CsvSeparator(const std::string& decimalSeparator);

// The header's cells: the titles of CsvColumns(withCharges), and of EarlierCsvColumns(withCharges)
// as exports written before the keys line have them.
std::vector<std::string> CsvHeader(const TCsvTexts& texts, bool withCharges, bool watched = false);
std::vector<std::string> EarlierCsvHeader(const TCsvTexts& texts, bool withCharges);
// The second line's cells: the same columns' keys.
std::vector<std::string> CsvKeys(bool withCharges, bool watched = false);

// One line of cells, each quoted (its quotes doubled) where it holds the separator, a quote or a
// line break; ended by CR LF.
std::string CsvLine(const std::vector<std::string>& cells, char separator);

// The log as CSV: the separator for the given decimal separator (the user's, whatever its length
// in UTF-8), a header line of titles and a line of the columns' keys (the watched drift's columns
// where AnyWatchedDrift); a cell holding the separator is quoted; UTF-8 text (the caller writes
// the byte order mark). Charges are left empty where none can be computed.
std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator, const TCsvTexts& texts);
// The same with the watched drift's columns or without, whatever the rows: the class's export gives
// every group the columns of the whole class.
std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator, const TCsvTexts& texts, bool watched);
// A cell from outside the program (a group's name, from a file or its name) as a spreadsheet shows it:
// one that begins as a formula does (=, +, -, @, a tab or a carriage return) gets a leading apostrophe,
// which spreadsheets take as "text" and do not show, so that it is never computed or followed.
std::string AsText(const std::string& outside);
