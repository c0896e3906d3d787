// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"
#include "model/measurements_csv.h"

#include <string>
#include <string_view>
#include <vector>

// A log's CSV export read back, for the class's results: the file holds only the numbers as the
// table shows them, the words of the language it was written in and, on its second line, the
// columns' keys, by which it is read whatever its language (RowCodes say what its words say). An
// export written before the keys is known by its header, the columns of a log's export in one of
// `languages` (with or without the charges), with either separator; a note that is not one of that
// language's refuses it. What a file cannot say comes back as the least it says:
// - r of a click row is rounded to 0.01 µm (RadiusRounding says so; the uncertainty counts it);
//   where the export shows the charges, r is worked out again from q and U, to the far finer step
//   q's three places give (a q that does not fit its row's U and r was changed: the file is
//   refused); a fall row's r is worked out again from its time and line gaps, as exact as before;
// - the voltage step is 0.1 V where the voltage has tenths, else 1 V;
// - rows of one droplet are one droplet where the file pairs them ("Nr. 3: …", "…wie Nr. 3");
// - a reading under Brownian motion that counted although its mean drift exceeds the limit gets
//   the least drift uncertainty that lets it count; the time the stopwatch ran is unknown.
struct TCsvLogReading {
    std::vector<TMeasurement> Rows;
    bool HeaderKnown = false; // the header is a log's export, whether or not its rows could be read
    bool CutShort = false;    // its rows end before the export's last row (a copy still going on, a full stick)
    std::string Error;        // empty: read; else English, for the record
    explicit operator bool() const { return Error.empty(); }
};
TCsvLogReading ReadMeasurementsCsv(std::string_view text, const std::vector<TCsvTexts>& languages);

// The cells of one CSV line as CsvLine writes them (quoted where needed, quotes doubled).
std::vector<std::string> CsvCells(std::string_view line, char separator);
