// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/log_file.h"

#include <algorithm>

#include "model/measurements_csv_reading.h"

// Joins the durable file calls to the log's text format. Writing turns the log into text and hands
// it on; reading fetches the bytes under a size limit and parses them only if that succeeded. A
// group's file is tried as a saved log first, then as a CSV export.
TWriteResult WriteLogFile(const std::string& path, const TSavedLog& log, const TFileCalls& calls)
{
    return WriteFileDurably(path, SavedLogText(log), calls);
}

namespace {

// The file's bytes as a log, or why they are none.
TLogFileReading LogReadingOf(const TReadResult& read)
{
    TLogFileReading reading;
    reading.Read = read.Result;
    reading.Error = read.Error;
    if (read)
        reading.Log = ReadSavedLog(read.Bytes);
    return reading;
}

} // namespace

TLogFileReading ReadLogFile(const std::string& path)
{
    return LogReadingOf(ReadRegularFile(path, kLargestSavedLog));
}

TGroupFileReading ReadGroupFile(const std::string& path, const std::vector<TCsvTexts>& languages,
                                std::size_t mostReadings)
{
    // Capped before the multiplication below, which sets the byte limit.
    mostReadings = std::min<std::size_t>(mostReadings, kHighestRowNumber);
    const TReadResult read = ReadRegularFile(path, 512 + mostReadings * kLongestRowLine);
    TGroupFileReading reading;
    static_cast<TLogFileReading&>(reading) = LogReadingOf(read);
    const auto tooMany = [&reading, mostReadings] {
        // At the full row count, TooLarge stands alone, without blaming the number of readings.
        if (reading.Read == TReadResult::Outcome::TooLarge && mostReadings < kHighestRowNumber)
            reading.TooManyReadings = true;
        // Short rows can fit the byte limit and still be too many.
        if (reading.Log.Log.Rows.size() > mostReadings) {
            reading.Read = TReadResult::Outcome::TooLarge;
            reading.Log = {};
            reading.TooManyReadings = true;
        }
        return reading;
    };
    // Only a foreign file is tried as CSV; a damaged log keeps its own problem.
    if (!read || reading.Log.Kind != TSavedLogReading::Problem::Foreign)
        return tooMany();
    const TCsvLogReading csv = ReadMeasurementsCsv(read.Bytes, languages);
    reading.CsvHeaderKnown = csv.HeaderKnown;
    reading.CsvCutShort = csv.CutShort;
    if (csv) {
        reading.Log = {};
        reading.Log.Log.Rows = csv.Rows;
        // Numbering goes on after the last row: 7 gives 8.
        reading.Log.Log.NextNumber = csv.Rows.empty() ? 1 : csv.Rows.back().Number + 1;
        reading.FromCsv = true;
    }
    return tooMany();
}
