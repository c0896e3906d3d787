// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurements_csv.h"
#include "model/number_text.h"
#include "model/row_cells.h"
#include "model/row_pairing.h"
#include "model/rows_in_estimate.h"

char CsvSeparator(const std::string& decimalSeparator)
{
    return decimalSeparator == "." ? ',' : ';';
}

namespace {

// A cell as CSV has it: quoted, with its quotes doubled, when it holds the separator, a quote or a
// line break; as it is otherwise.
std::string CsvCell(const std::string& text, char separator)
{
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
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? std::string(1, separator) : std::string()) + CsvCell(cells[i], separator);
    return line + "\r\n";
}

std::vector<std::string> CsvHeader(const TCsvTexts& texts, bool withCharges, bool withCodes)
{
    std::vector<std::string> header;
    for (const TRowColumn column : CsvColumns(withCharges, withCodes))
        header.push_back(texts.Columns.at(static_cast<std::size_t>(column)));
    return header;
}

std::vector<std::string> CsvKeys(bool withCharges)
{
    std::vector<std::string> keys;
    for (const TRowColumn column : CsvColumns(withCharges))
        keys.emplace_back(InfoOf(column).Key);
    return keys;
}

namespace {

std::string NoteText(const TRowCells& r, const TCsvTexts& texts)
{
    switch (r.Note) {
    case TRowNote::None:
        return {};
    case TRowNote::Moving:
        return texts.Moving;
    case TRowNote::MovingCounted:
        return texts.MovingCounted;
    case TRowNote::NotInEstimate:
        return texts.LeftOut;
    case TRowNote::Unwatched:
        return texts.Unwatched;
    case TRowNote::CountsOnce:
        return texts.Repeated + ' ' + std::to_string(r.CountsOnceWith);
    }
    return {};
}

} // namespace

std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator, const TCsvTexts& texts)
{
    const auto number = [&](double value, int decimals) { return FixedText(value, decimals, decimalSeparator); };
    const char separator = CsvSeparator(decimalSeparator);
    const int voltageDecimals = VoltageDecimals(measurements);
    std::string csv = CsvLine(CsvHeader(texts, withCharges), separator) + CsvLine(CsvKeys(withCharges), separator);
    std::vector<std::size_t> repeats;
    const std::vector<TLeftOut> reasons = WhyLeftOut(measurements, &repeats);
    const auto shown = [&](const std::optional<TShownNumber>& n) { return n ? number(n->Value, n->Decimals) : std::string(); };
    const std::vector<std::optional<TPairing>> pairings = PairingsOf(measurements);
    const std::vector<TRowColumn> columns = CsvColumns(withCharges);
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < measurements.size(); ++row) {
        const TRowCells r = RowCells(measurements, row, reasons[row], repeats[row], voltageDecimals, withCharges);
        const std::optional<TPairing>& pairing = pairings[row];
        cells.clear();
        for (const TRowColumn column : columns)
            switch (column) {
            case TRowColumn::Number:
                cells.push_back(std::to_string(r.Number));
                break;
            case TRowColumn::Voltage:
                cells.push_back(shown(r.Voltage));
                break;
            case TRowColumn::Radius:
                cells.push_back(shown(r.Radius));
                break;
            case TRowColumn::Charge:
                cells.push_back(shown(r.Charge));
                break;
            case TRowColumn::Multiple:
                cells.push_back(shown(r.Multiple));
                break;
            case TRowColumn::Drift:
                cells.push_back(shown(r.Drift));
                break;
            case TRowColumn::Note:
                cells.push_back(NoteText(r, texts));
                break;
            case TRowColumn::RadiusFrom:
                cells.push_back(r.FromFall ? texts.Fall : texts.Click);
                break;
            case TRowColumn::FallTime:
                cells.push_back(r.FromFall ? shown(r.FallSeconds) : std::string());
                break;
            case TRowColumn::FallGaps:
                cells.push_back(r.FromFall ? std::to_string(r.FallGaps) : std::string());
                break;
            case TRowColumn::InEstimate:
                cells.push_back(r.InEstimate ? texts.Yes : texts.No);
                break;
            case TRowColumn::SameDroplet: {
                std::string text;
                if (pairing) {
                    text = texts.RowNumber + ' ' + std::to_string(pairing->EarlierNumber) +
                        ": U1/U2 = " + shown(ShownRatio(*pairing));
                    if (withCharges)
                        text += ", n2/n1 = " + std::to_string(pairing->Multiple) + '/' + std::to_string(pairing->EarlierMultiple);
                }
                if (r.AfterXrays != TChargeAfterXrays::NotIrradiated)
                    text += (text.empty() ? "" : " – ") +
                        (r.AfterXrays == TChargeAfterXrays::Changed ? texts.XraysChanged : texts.XraysUnchanged);
                cells.push_back(text);
                break;
            }
            case TRowColumn::Codes:
                cells.push_back(RowCodes({r.Note, r.Note == TRowNote::CountsOnce ? r.CountsOnceWith : 0,
                                          pairing ? pairing->EarlierNumber : 0, r.AfterXrays}));
                break;
            case TRowColumn::Count:
                break;
            }
        csv += CsvLine(cells, separator);
    }
    return csv;
}
