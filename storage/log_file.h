// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log_file.h"
#include "model/measurements_csv.h"
#include "storage/durable_file.h"

#include <string>
#include <vector>

// A log the pupils save to keep (the same format as the recovery copy, described in
// docs/log-format.md). Written durably: a failed save leaves an earlier file as it was.
TWriteResult WriteLogFile(const std::string& path, const TSavedLog& log, const TFileCalls& calls = SystemFileCalls());

// A log file read back: Read says whether its bytes could be read at all (a link, a folder, a
// file larger than any log, a system error), Log whether they are a log of this program.
struct TLogFileReading {
    TReadResult::Outcome Read = TReadResult::Outcome::Read;
    int Error = 0; // errno, when the read failed
    TSavedLogReading Log;
    explicit operator bool() const { return Read == TReadResult::Outcome::Read && Log.Kind == TSavedLogReading::Problem::None; }
};
TLogFileReading ReadLogFile(const std::string& path);

// A group's file for the class's results: a saved log, or else a log's CSV export in one of the
// languages (its rows as ReadMeasurementsCsv gives them back).
// At most `mostReadings` rows are read: a file with more (or more bytes than so many rows can take)
// is not read whole, and is marked TooManyReadings.
struct TGroupFileReading : TLogFileReading {
    bool FromCsv = false;       // read from a CSV export
    bool CsvHeaderKnown = false; // a log's CSV export whose rows could not all be read
    bool CsvCutShort = false;    // such an export that ends before its last row
    bool TooManyReadings = false; // more rows than asked for: not read
};
TGroupFileReading ReadGroupFile(const std::string& path, const std::vector<TCsvTexts>& languages,
                                std::size_t mostReadings = kHighestRowNumber);
