// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/log_file.h"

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
