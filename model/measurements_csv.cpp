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

std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator, const TCsvTexts& texts)
{
    const auto number = [&](double value, int decimals) { return FixedText(value, decimals, decimalSeparator); };
    const char separator = CsvSeparator(decimalSeparator);
    const int voltageDecimals = VoltageDecimals(measurements);
    std::string csv = CsvLine(CsvHeader(texts, withCharges), separator);
    std::vector<std::size_t> repeats;
    const std::vector<TLeftOut> reasons = WhyLeftOut(measurements, &repeats);
    const auto shown = [&](const std::optional<TShownNumber>& n) { return n ? number(n->Value, n->Decimals) : std::string(); };
    const std::vector<std::optional<TPairing>> pairings = PairingsOf(measurements);
    for (std::size_t row = 0; row < measurements.size(); ++row) {
        const TRowCells r = RowCells(measurements, row, reasons[row], repeats[row], voltageDecimals, withCharges);
        std::vector<std::string> cells{std::to_string(r.Number), shown(r.Voltage), shown(r.Radius)};
        if (withCharges) {
            cells.push_back(shown(r.Charge));
            cells.push_back(shown(r.Multiple));
        }
        cells.push_back(shown(r.Drift));
        switch (r.Note) {
        case TRowNote::None:
            cells.emplace_back();
            break;
        case TRowNote::Moving:
            cells.push_back(texts.Moving);
            break;
        case TRowNote::MovingCounted:
            cells.push_back(texts.MovingCounted);
            break;
        case TRowNote::NotInEstimate:
            cells.push_back(texts.LeftOut);
            break;
        case TRowNote::Unwatched:
            cells.push_back(texts.Unwatched);
            break;
        case TRowNote::CountsOnce:
            cells.push_back(texts.Repeated + ' ' + std::to_string(r.CountsOnceWith));
            break;
        }
        cells.push_back(r.FromFall ? texts.Fall : texts.Click);
        cells.push_back(r.FromFall ? shown(r.FallSeconds) : std::string());
        cells.push_back(r.FromFall ? std::to_string(r.FallGaps) : std::string());
        if (withCharges)
            cells.push_back(r.InEstimate ? texts.Yes : texts.No);
        std::string pairingText;
        if (const auto& pairing = pairings[row]) {
            pairingText = texts.RowNumber + ' ' + std::to_string(pairing->EarlierNumber) + ": U1/U2 = " +
                shown(ShownRatio(*pairing));
            if (withCharges)
                pairingText += ", n2/n1 = " + std::to_string(pairing->Multiple) + '/' + std::to_string(pairing->EarlierMultiple);
        }
        if (r.AfterXrays != TChargeAfterXrays::NotIrradiated)
            pairingText += (pairingText.empty() ? "" : " – ") +
                (r.AfterXrays == TChargeAfterXrays::Changed ? texts.XraysChanged : texts.XraysUnchanged);
        cells.push_back(pairingText);
        csv += CsvLine(cells, separator);
    }
    return csv;
}
