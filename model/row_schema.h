// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"
#include "model/row_cells.h"

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The columns of a log's row as the CSV export writes them, in their order. Each has a key that
// never changes with the language or the wording: the export writes the keys as its second line
// and a reader finds the columns by them (docs/log-format.md).
enum class TRowColumn {
    Number,      // the row's number
    Voltage,     // U in V
    Radius,      // r in µm
    Charge,      // q in 10⁻¹⁹ C (not without the charges)
    Multiple,    // q/e (not without the charges)
    Drift,       // µm/s, upward positive
    Note,        // the row's note, in words
    RadiusFrom,  // click or fall time, in words
    FallTime,    // s, fall rows
    FallGaps,    // scale divisions, fall rows
    InEstimate,  // yes or no, in words (not without the charges)
    SameDroplet, // the pairing with an earlier row and the X-rays' verdict, in words
    DriftUncertainty, // µm/s: a mean drift's σ under Brownian motion
    FormulaCharge,    // q in 10⁻¹⁹ C as the floating formula gives it, where Charge is corrected for
                      // the watched drift (not without the charges)
    Codes,       // what the words say, for programs: see RowCodes
    Count
};

struct TRowColumnInfo {
    TRowColumn Column;
    std::string_view Key;
    bool Charge;  // left out of an export without the charges, and hidden with them in a window
    bool Earlier; // in the exports written before the keys line, which are read by their titles
    bool Watched; // only in an export of a log with a drift watched under Brownian motion (AnyWatchedDrift)
};

// Every column in the export's order. The keys are part of the file format: never change one; a
// new column gets a new key (and Earlier false: older exports never had it).
inline constexpr TRowColumnInfo kRowColumns[]{
    {TRowColumn::Number, "number", false, true, false},
    {TRowColumn::Voltage, "voltage_V", false, true, false},
    {TRowColumn::Radius, "radius_um", false, true, false},
    {TRowColumn::Charge, "charge_1e-19C", true, true, false},
    {TRowColumn::Multiple, "charge_per_e", true, true, false},
    {TRowColumn::Drift, "drift_um_per_s", false, true, false},
    {TRowColumn::Note, "note", false, true, false},
    {TRowColumn::RadiusFrom, "radius_from", false, true, false},
    {TRowColumn::FallTime, "fall_time_s", false, true, false},
    {TRowColumn::FallGaps, "fall_gaps", false, true, false},
    {TRowColumn::InEstimate, "in_estimate", true, true, false},
    {TRowColumn::SameDroplet, "same_droplet", false, true, false},
    {TRowColumn::DriftUncertainty, "drift_uncertainty_um_per_s", false, false, true},
    {TRowColumn::FormulaCharge, "formula_charge_1e-19C", true, false, true},
    {TRowColumn::Codes, "codes", false, false, false},
};
static_assert(std::size(kRowColumns) == static_cast<std::size_t>(TRowColumn::Count));

// The columns each window's table shows, in its order: the log's, and the class's table of every
// reading (after the group's name), with the teacher's columns after them.
inline constexpr std::array kLogTableColumns{TRowColumn::Number, TRowColumn::Voltage, TRowColumn::Radius,
                                             TRowColumn::Charge, TRowColumn::Multiple, TRowColumn::Drift,
                                             TRowColumn::Note, TRowColumn::RadiusFrom, TRowColumn::SameDroplet};
inline constexpr std::array kClassTableColumns{TRowColumn::Number, TRowColumn::Voltage, TRowColumn::Radius,
                                               TRowColumn::Charge, TRowColumn::InEstimate};
inline constexpr std::array kTeacherTableColumns{TRowColumn::Multiple, TRowColumn::Drift};

constexpr const TRowColumnInfo& InfoOf(TRowColumn column)
{
    return kRowColumns[static_cast<std::size_t>(column)];
}
// The columns of an export with or without the charges (and the codes: a spreadsheet's sheet
// leaves them out), and with the watched drift's columns where `watched`.
std::vector<TRowColumn> CsvColumns(bool withCharges, bool withCodes = true, bool watched = false);
// Whether a row has a drift watched under Brownian motion: its export then has the Watched columns.
bool AnyWatchedDrift(const std::vector<TMeasurement>& rows);
// The columns of an export written before the keys line, as its titles name them.
std::vector<TRowColumn> EarlierCsvColumns(bool withCharges);
std::optional<TRowColumn> RowColumnOfKey(std::string_view key);

// What a row's words say, as a program reads it whatever the language: the note, the row it counts
// once with or is the same droplet as, and the X-rays' verdict.
struct TRowFacts {
    TRowNote Note = TRowNote::None;
    int CountsOnceWith = 0; // a repeat: the row that counts (under the note CountsOnce, or another)
    int PairedWith = 0;     // the earlier row of the same droplet at another voltage
    TChargeAfterXrays AfterXrays = TChargeAfterXrays::NotIrradiated;
    bool DriftCorrected = false; // the charge is corrected for the drift watched under Brownian motion
    bool LastRow = false; // the export's last row: a file cut after an earlier row lacks it
    bool operator==(const TRowFacts&) const = default;
};
// The facts as one cell of space-separated codes: "moving", "moving-counted", "not-in-estimate",
// "unwatched", "watched-too-briefly", "counts-once-as=N", "paired-with=N", "xrays-changed",
// "xrays-unchanged", "drift-corrected", "last-row".
// Empty: none.
std::string RowCodes(const TRowFacts& facts);
// The codes read back. A code it does not know (a newer version's) is passed over; of codes that
// say the same kind of thing twice the first counts.
TRowFacts ReadRowCodes(std::string_view codes);
