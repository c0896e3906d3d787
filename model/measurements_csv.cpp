// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurements_csv.h"
#include "model/number_text.h"
#include "model/row_table.h"

#include <string_view>

// Turns measurement rows into CSV text, with a cell separator that follows from the decimal
// separator. MeasurementsToCsv writes a line of titles, a line of keys and then a line for each
// row of the table; all three take their columns from CsvColumns with the same flags, which keeps
// titles, keys and values aligned. CsvLine does the quoting for all of them, so cells are handed
// to it raw.
char CsvSeparator(const std::string& decimalSeparator)
{
    return decimalSeparator == "." ? ',' : ';';
}

namespace {

// A cell as CSV has it: quoted, with its quotes doubled, when it holds the separator, a quote or a
// line break; as it is otherwise.
std::string CsvCell(const std::string& text, char separator)
{
    // Beside a decimal comma the separator is ";", so a number such as 0,50 needs no quotes.
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

std::string CsvLine(const std::vector<std::string>& cells, char separator)
{
    std::string line;
    // The separator goes before each cell but the first; no cells at all give a bare line end.
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? std::string(1, separator) : std::string()) + CsvCell(cells[i], separator);
    return line + "\r\n";
}

namespace {

std::vector<std::string> TitlesOf(const TCsvTexts& texts, const std::vector<TRowColumn>& columns)
{
    std::vector<std::string> header;
    for (const TRowColumn column : columns)
        header.push_back(texts.Columns.at(static_cast<std::size_t>(column)));
    return header;
}

} // namespace

std::vector<std::string> CsvHeader(const TCsvTexts& texts, bool withCharges, bool watched)
{
    return TitlesOf(texts, CsvColumns(withCharges, true, watched));
}

// ReadMeasurementsCsv compares an old file's header with this cell by cell, so another title or
// order here would make such files unrecognised.
std::vector<std::string> EarlierCsvHeader(const TCsvTexts& texts, bool withCharges)
{
    return TitlesOf(texts, EarlierCsvColumns(withCharges));
}

std::vector<std::string> CsvKeys(bool withCharges, bool watched)
{
    std::vector<std::string> keys;
    for (const TRowColumn column : CsvColumns(withCharges, true, watched))
        keys.emplace_back(InfoOf(column).Key);
    return keys;
}

// Only the first character decides: "=A1" becomes "'=A1", while "A=1" stays. CsvLine does not call
// this, so it is up to the caller, and a negative number passed as text would get the apostrophe
// too.
std::string AsText(const std::string& outside)
{
    if (!outside.empty() && std::string_view("=+-@\t\r").find(outside.front()) != std::string_view::npos)
        return '\'' + outside;
    return outside;
}

std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator, const TCsvTexts& texts)
{
    return MeasurementsToCsv(measurements, withCharges, decimalSeparator, texts, AnyWatchedDrift(measurements));
}

std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator, const TCsvTexts& texts, bool watched)
{
    const char separator = CsvSeparator(decimalSeparator);
    std::string csv =
        CsvLine(CsvHeader(texts, withCharges, watched), separator) + CsvLine(CsvKeys(withCharges, watched), separator);
    const TRowTable table(measurements, withCharges, texts, decimalSeparator);
    const std::vector<TRowColumn> columns = CsvColumns(withCharges, true, watched);
    std::vector<TTableCell> cells;
    std::vector<std::string> words;
    for (std::size_t row = 0; row < table.Size(); ++row) {
        table.Cells(row, columns, cells);
        // Both vectors live outside the loop to reuse their memory; words has to be emptied, or
        // each line would repeat the rows before it.
        words.clear();
        for (const TTableCell& cell : cells)
            words.push_back(cell.Number ? FixedText(cell.Number->Value, cell.Number->Decimals, decimalSeparator) : cell.Words);
        csv += CsvLine(words, separator);
    }
    return csv;
}
