// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/csv_file.h"

std::string CsvFileText(const std::vector<TMeasurement>& rows, bool withCharges, const std::string& decimalSeparator,
                        const TCsvTexts& texts)
{
    // The byte order mark tells spreadsheets the text is UTF-8 (µ, ä in the header).
    return "\xEF\xBB\xBF" + MeasurementsToCsv(rows, withCharges, decimalSeparator, texts);
}

TWriteResult WriteCsvFile(const std::string& path, const std::vector<TMeasurement>& rows, bool withCharges,
                          const std::string& decimalSeparator, const TCsvTexts& texts, const TFileCalls& calls)
{
    return WriteFileDurably(path, CsvFileText(rows, withCharges, decimalSeparator, texts), calls);
}
