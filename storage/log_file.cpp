// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/log_file.h"

#include "model/measurements_csv_reading.h"

TWriteResult WriteLogFile(const std::string& path, const TSavedLog& log, const TFileCalls& calls)
{
    return WriteFileDurably(path, SavedLogText(log), calls);
}

TLogFileReading ReadLogFile(const std::string& path)
{
    TReadResult read = ReadRegularFile(path, kLargestSavedLog);
    TLogFileReading reading;
    reading.Read = read.Result;
    reading.Error = read.Error;
    if (read)
        reading.Log = ReadSavedLog(read.Bytes);
    return reading;
}

TGroupFileReading ReadGroupFile(const std::string& path, const std::vector<TCsvTexts>& languages)
{
    const TReadResult read = ReadRegularFile(path, kLargestSavedLog);
    TGroupFileReading reading;
    reading.Read = read.Result;
    reading.Error = read.Error;
    if (!read)
        return reading;
    reading.Log = ReadSavedLog(read.Bytes);
    if (reading.Log.Kind != TSavedLogReading::Problem::Foreign)
        return reading;
    const TCsvLogReading csv = ReadMeasurementsCsv(read.Bytes, languages);
    reading.CsvHeaderKnown = csv.HeaderKnown;
    if (csv) {
        reading.Log = {};
        reading.Log.Log.Rows = csv.Rows;
        reading.Log.Log.NextNumber = csv.Rows.empty() ? 1 : csv.Rows.back().Number + 1;
        reading.FromCsv = true;
    }
    return reading;
}
