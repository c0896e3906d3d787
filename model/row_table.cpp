// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_table.h"
#include "model/number_text.h"

#include <utility>

TRowTable::TRowTable(const std::vector<TMeasurement>& rows, bool withCharges, const TCsvTexts& texts,
                     std::string decimalSeparator)
    : m_rows(rows)
    , m_withCharges(withCharges)
    , m_texts(texts)
    , m_decimalSeparator(std::move(decimalSeparator))
    , m_voltageDecimals(VoltageDecimals(rows))
    , m_reasons(WhyLeftOut(rows, &m_repeats))
    , m_pairings(PairingsOf(rows))
    , m_noteWords{texts.Moving, texts.MovingCounted, texts.LeftOut, texts.Unwatched, texts.Repeated + " %1"}
    , m_pairingWords{texts.RowNumber + " %1: " + texts.Voltage + "1/" + texts.Voltage + "2 = %2", ", n2/n1 = %1/%2",
                     texts.XraysChanged, texts.XraysUnchanged, " – "}
{
}

namespace {

TTableCell Whole(int number)
{
    return {TShownNumber{static_cast<double>(number), 0}, {}};
}

} // namespace

void TRowTable::Cells(std::size_t row, const std::vector<TRowColumn>& columns, std::vector<TTableCell>& cells) const
{
    const TRowCells r = RowCells(m_rows, row, m_reasons[row], m_repeats[row], m_voltageDecimals, m_withCharges);
    const std::optional<TPairing>& pairing = m_pairings[row];
    cells.clear();
    for (const TRowColumn column : columns)
        switch (column) {
        case TRowColumn::Number:
            cells.push_back(Whole(r.Number));
            break;
        case TRowColumn::Voltage:
            cells.push_back({r.Voltage, {}});
            break;
        case TRowColumn::Radius:
            cells.push_back({r.Radius, {}});
            break;
        case TRowColumn::Charge:
            cells.push_back({r.Charge, {}});
            break;
        case TRowColumn::Multiple:
            cells.push_back({r.Multiple, {}});
            break;
        case TRowColumn::Drift:
            cells.push_back({r.Drift, {}});
            break;
        case TRowColumn::Note:
            cells.push_back({std::nullopt, NoteWordsOf(r, m_noteWords)});
            break;
        case TRowColumn::RadiusFrom:
            cells.push_back({std::nullopt, r.Kind == TReadingKind::Fall ? m_texts.Fall : m_texts.Click});
            break;
        case TRowColumn::FallTime:
            cells.push_back(r.Kind == TReadingKind::Fall ? TTableCell{r.FallSeconds, {}} : TTableCell{});
            break;
        case TRowColumn::FallGaps:
            cells.push_back(r.Kind == TReadingKind::Fall ? Whole(r.FallGaps) : TTableCell{});
            break;
        case TRowColumn::InEstimate:
            cells.push_back({std::nullopt, r.InEstimate ? m_texts.Yes : m_texts.No});
            break;
        case TRowColumn::SameDroplet:
            cells.push_back({std::nullopt, PairingWordsOf(pairing, r.AfterXrays, m_withCharges, m_pairingWords, m_decimalSeparator)});
            break;
        case TRowColumn::Codes:
            cells.push_back({std::nullopt, RowCodes({r.Note, r.Note == TRowNote::CountsOnce ? r.CountsOnceWith : 0,
                                                     pairing ? pairing->EarlierNumber : 0, r.AfterXrays,
                                                     row + 1 == m_rows.size()})});
            break;
        case TRowColumn::Count:
            break;
        }
}
