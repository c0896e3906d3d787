// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_cells.h"

#include "model/physical_constants.h"
#include "model/reading_charge.h"

namespace {

// Translates one log row and the reason it was left out into display numbers, before any wording.
// RowCells scales the SI values to the columns' units, leaves optional cells empty where there is
// nothing to show, and takes its note from NoteOf. There the first match wins, so a moving row is
// noted as moving whatever its reason.
TRowNote NoteOf(const TMeasurement& m, TLeftOut reason, bool chargesShown)
{
    if (IsMoving(m))
        return m.IncludeAnyway ? TRowNote::MovingCounted : TRowNote::Moving;
    if (reason == TLeftOut::Unwatched)
        return TRowNote::Unwatched;
    if (reason == TLeftOut::WatchedTooBriefly)
        return TRowNote::WatchedTooBriefly;
    if (reason == TLeftOut::Repeated)
        return TRowNote::CountsOnce;
    if (reason == TLeftOut::Implausible && chargesShown)
        return TRowNote::NotInEstimate;
    return TRowNote::None;
}

} // namespace

TRowCells RowCells(const std::vector<TMeasurement>& rows, std::size_t row, TLeftOut reason, std::size_t repeats,
                   int voltageDecimals, bool chargesShown)
{
    const TMeasurement& m = rows[row];
    TRowCells cells;
    cells.Number = m.Number;
    cells.Voltage = {m.Voltage, voltageDecimals};
    cells.Radius = {m.Radius * 1e6, kRadiusDecimals};
    if (const auto q = ReadingCharge(m)) {
        // 3.204e-19 C shows as 3.204 here and as about 2.00 in Multiple.
        cells.Charge = TShownNumber{*q * 1e19, 3};
        cells.Multiple = TShownNumber{*q / static_cast<double>(kElementaryCharge), 2};
        // ReadingCharge gave a value, so ChargeOf has one too and can be dereferenced.
        if (IsDriftCorrected(m))
            cells.FormulaCharge = TShownNumber{*ChargeOf(m.Voltage, m.Radius) * 1e19, 3};
    }
    if (HasDrift(m))
        cells.Drift = TShownNumber{m.Drift * 1e6, 2};
    if (HasDrift(m) && m.DriftUncertainty > 0)
        cells.DriftUncertainty = TShownNumber{m.DriftUncertainty * 1e6, 2};
    cells.Note = NoteOf(m, reason, chargesShown);
    // Said of every repeat, under any note: a moving fall row counted with its click reading too.
    if (reason == TLeftOut::Repeated && repeats < rows.size())
        cells.CountsOnceWith = rows[repeats].Number;
    cells.Kind = m.Kind;
    if (m.Kind == TReadingKind::Fall) {
        cells.FallSeconds = {m.FallSeconds, 2};
        cells.FallGaps = m.FallGaps;
    }
    // Follows the reason alone: an implausible row with charges hidden has no note, yet is false
    // here.
    cells.InEstimate = reason == TLeftOut::None;
    cells.AfterXrays = m.AfterXrays;
    return cells;
}
