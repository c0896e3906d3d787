// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_table.h"
#include "model/number_text.h"

#include <utility>

// Turns the rows of a log into export cells, as numbers or as words. The constructor works out
// once what depends on the whole log (voltage decimals, reasons, repeats, pairings), and Cells
// looks these up by the row's index, taking its numbers from RowNumber. Rows and texts are held by
// reference, so both must outlive the table, and the rows must not change under it. m_repeats has
// to stay declared before m_reasons, because WhyLeftOut fills it while m_reasons is being
// initialised.
TRowTable::TRowTable(const std::vector<TMeasurement>& rows, bool withCharges, const TCsvTexts& texts,
                     std::string decimalSeparator)
    : m_rows(rows)
    , m_withCharges(withCharges)
    , m_texts(texts)
    , m_decimalSeparator(std::move(decimalSeparator))
    , m_voltageDecimals(VoltageDecimals(rows))
    , m_reasons(WhyLeftOut(rows, &m_repeats))
    , m_pairings(PairingsOf(rows))
    , m_noteWords{texts.Moving,    texts.MovingCounted,        texts.LeftOut,        texts.Unwatched,
                  texts.WatchedTooBriefly, texts.Repeated + " %1", texts.DriftCorrected}
    , m_pairingWords{texts.RowNumber + " %1: " + texts.Voltage + "1/" + texts.Voltage + "2 = %2", ", n2/n1 = %1/%2",
                     texts.XraysChanged, texts.XraysUnchanged, " – "}
{
}

// Fall time and gaps exist for fall rows alone: a click row gets an empty cell there, not a
// misleading 0. Counts such as the row number are given 0 decimals.
std::optional<TShownNumber> RowNumber(const TMeasurement& /*m*/, const TRowCells& r, TRowColumn column)
{
    const bool fall = r.Kind == TReadingKind::Fall;
    switch (column) {
    case TRowColumn::Number:
        return TShownNumber{static_cast<double>(r.Number), 0};
    case TRowColumn::Voltage:
        return r.Voltage;
    case TRowColumn::Radius:
        return r.Radius;
    case TRowColumn::Charge:
        return r.Charge;
    case TRowColumn::Multiple:
        return r.Multiple;
    case TRowColumn::Drift:
        return r.Drift;
    case TRowColumn::DriftUncertainty:
        return r.DriftUncertainty;
    case TRowColumn::FormulaCharge:
        return r.FormulaCharge;
    case TRowColumn::FallTime:
        return fall ? std::optional(r.FallSeconds) : std::nullopt;
    case TRowColumn::FallGaps:
        return fall ? std::optional(TShownNumber{static_cast<double>(r.FallGaps), 0}) : std::nullopt;
    default: // words
        return std::nullopt;
    }
}

// Gives one cell per requested column, in the order asked, so the caller can match them by
// position. `row` must be below Size(): the lookups are unchecked.
void TRowTable::Cells(std::size_t row, const std::vector<TRowColumn>& columns, std::vector<TTableCell>& cells) const
{
    const TRowCells r = RowCells(m_rows, row, m_reasons[row], m_repeats[row], m_voltageDecimals, m_withCharges);
    const std::optional<TPairing>& pairing = m_pairings[row];
    cells.clear();
    for (const TRowColumn column : columns)
        switch (column) {
        case TRowColumn::Note:
            cells.push_back({std::nullopt, NoteWordsOf(r, m_noteWords)});
            break;
        case TRowColumn::RadiusFrom:
            cells.push_back({std::nullopt, r.Kind == TReadingKind::Fall ? m_texts.Fall : m_texts.Click});
            break;
        case TRowColumn::InEstimate:
            cells.push_back({std::nullopt, r.InEstimate ? m_texts.Yes : m_texts.No});
            break;
        case TRowColumn::SameDroplet:
            cells.push_back({std::nullopt, PairingWordsOf(pairing, r.AfterXrays, m_withCharges, m_pairingWords, m_decimalSeparator)});
            break;
        case TRowColumn::Codes:
            // 0 stands for no pairing. The last flag marks the end of the log: of 3 rows, row 2
            // gives 2 + 1 == 3.
            cells.push_back({std::nullopt, RowCodes({r.Note, r.CountsOnceWith,
                                                     pairing ? pairing->EarlierNumber : 0, r.AfterXrays,
                                                     r.FormulaCharge.has_value(), row + 1 == m_rows.size()})});
            break;
        default: // a number, or nothing
            cells.push_back({RowNumber(m_rows[row], r, column), {}});
            break;
        }
}
