// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/csv_file.h"

std::string WithByteOrderMark(const std::string& table)
{
    // The byte order mark tells spreadsheets the text is UTF-8 (µ, ä in the header).
    return "\xEF\xBB\xBF" + table;
}

std::string CsvFileText(const std::vector<TMeasurement>& rows, bool withCharges, const std::string& decimalSeparator,
                        const TCsvTexts& texts)
{
    return WithByteOrderMark(MeasurementsToCsv(rows, withCharges, decimalSeparator, texts));
}

TWriteResult WriteCsvFile(const std::string& path, const std::vector<TMeasurement>& rows, bool withCharges,
                          const std::string& decimalSeparator, const TCsvTexts& texts, const TFileCalls& calls)
{
    return WriteFileDurably(path, CsvFileText(rows, withCharges, decimalSeparator, texts), calls);
}
