// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/csv_file.h"

TWriteResult WriteCsvFile(const std::string& path, const std::vector<TMeasurement>& rows, bool withCharges,
                          const std::string& decimalSeparator, const TCsvTexts& texts, const TFileCalls& calls)
{
    // The byte order mark tells spreadsheets the text is UTF-8 (µ, ä in the header).
    const std::string text = "\xEF\xBB\xBF" + MeasurementsToCsv(rows, withCharges, decimalSeparator, texts);
    return WriteFileDurably(path, text, calls);
}
