// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"
#include "model/row_pairing.h"
#include "model/rows_in_estimate.h"

#include <cstddef>
#include <optional>
#include <vector>

// r is shown in µm with two decimals everywhere: a CSV export's r is rounded to this step.
inline constexpr int kRadiusDecimals = 2;
inline constexpr double kShownRadiusStep = 0.01e-6; // m: 10^-kRadiusDecimals µm

// One number as a row shows it: the value in its column's unit and the decimals it is shown with.
struct TShownNumber {
    double Value = 0;
    int Decimals = 0;
};

// The note in a row's flag column.
enum class TRowNote {
    None,
    Moving,        // drifts: not counted
    MovingCounted, // drifts, counted all the same by the pupil
    NotInEstimate, // a charge no droplet of this apparatus carries
    CountsOnce,    // the same droplet at the same voltage as an earlier row: counted with that one
    Unwatched,     // clicked under Brownian motion before it was watched: nothing says it floated
    WatchedTooBriefly // watched under Brownian motion too briefly for its drift to tell its charge from zero
};

// What one row of the log shows, column by column, before it is worded: the numbers in the columns'
// units (V, µm, 10⁻¹⁹ C, multiples of e, µm/s, s) with their decimals, and the note. The table and
// the CSV file each word it in their own way; what they show is decided here once. (The pairing
// with an earlier row is PairingOf's, asked only where it is shown.)
struct TRowCells {
    int Number = 0;
    TShownNumber Voltage;
    TShownNumber Radius;
    std::optional<TShownNumber> Charge;   // the charge the log counts (ReadingCharge); none at 0 V
    std::optional<TShownNumber> Multiple; // q/e
    std::optional<TShownNumber> FormulaCharge; // where Charge is corrected for the watched drift: the formula's q
    std::optional<TShownNumber> Drift;    // none when none was recorded
    std::optional<TShownNumber> DriftUncertainty; // a mean drift under Brownian motion: its σ
    TRowNote Note = TRowNote::None;
    int CountsOnceWith = 0;               // a repeat (CountsOnce, or moving and counted): the number of the row that counts
    TReadingKind Kind = TReadingKind::Click;
    TShownNumber FallSeconds;             // fall rows
    int FallGaps = 0;
    bool InEstimate = false;
    TChargeAfterXrays AfterXrays = TChargeAfterXrays::NotIrradiated; // said beside the pairing
};

// A pairing's ratio of voltages as shown.
inline TShownNumber ShownRatio(const TPairing& pairing)
{
    return {pairing.VoltageRatio, 2};
}

// The row at `row`, with its reason (and the place of the row it repeats) as WhyLeftOut gives them,
// and the voltage column's decimals. Without the charges shown, a reading left out for its charge
// carries no note: the note would give the charge away.
TRowCells RowCells(const std::vector<TMeasurement>& rows, std::size_t row, TLeftOut reason, std::size_t repeats,
                   int voltageDecimals, bool chargesShown);
