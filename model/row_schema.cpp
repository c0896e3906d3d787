// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_schema.h"

#include <algorithm>
#include <charconv>

namespace {

// Each column's place in kRowColumns is its value.
constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kRowColumns); ++i)
        if (static_cast<std::size_t>(kRowColumns[i].Column) != i)
            return false;
    return true;
}
// Adding or moving a column in the enum or the table alone stops the build here.
static_assert(InEnumOrder());

} // namespace

std::vector<TRowColumn> CsvColumns(bool withCharges, bool withCodes, bool watched)
{
    std::vector<TRowColumn> columns;
    // The table's order is the order of the columns in the file. Each switch only takes columns
    // away, so one marked both Charge and Watched needs both switches on.
    for (const TRowColumnInfo& info : kRowColumns)
        if ((withCharges || !info.Charge) && (withCodes || info.Column != TRowColumn::Codes) && (watched || !info.Watched))
            columns.push_back(info.Column);
    return columns;
}

bool AnyWatchedDrift(const std::vector<TMeasurement>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const TMeasurement& m) { return m.Brownian && HasDrift(m); });
}

std::vector<TRowColumn> EarlierCsvColumns(bool withCharges)
{
    std::vector<TRowColumn> columns;
    // Here the Earlier mark decides; neither Codes nor Watched is asked about, so only the charges
    // remain a choice.
    for (const TRowColumnInfo& info : kRowColumns)
        if (info.Earlier && (withCharges || !info.Charge))
            columns.push_back(info.Column);
    return columns;
}

std::optional<TRowColumn> RowColumnOfKey(std::string_view key)
{
    // The key must match exactly, including case and spaces; an unknown one gives nullopt.
    const auto found = std::find_if(std::begin(kRowColumns), std::end(kRowColumns),
                                    [key](const TRowColumnInfo& i) { return i.Key == key; });
    return found == std::end(kRowColumns) ? std::nullopt : std::optional(found->Column);
}

namespace {

constexpr std::string_view kCountsOnce = "counts-once-as=";
constexpr std::string_view kPaired = "paired-with=";
constexpr std::string_view kLastRow = "last-row";

struct TNoteCode {
    TRowNote Note;
    std::string_view Code;
};
// CountsOnce has no entry because its code carries a row number; RowCodes writes it from
// CountsOnceWith instead.
constexpr TNoteCode kNoteCodes[]{
    {TRowNote::Moving, "moving"},
    {TRowNote::MovingCounted, "moving-counted"},
    {TRowNote::NotInEstimate, "not-in-estimate"},
    {TRowNote::Unwatched, "unwatched"},
    {TRowNote::WatchedTooBriefly, "watched-too-briefly"},
};
constexpr std::string_view kDriftCorrected = "drift-corrected";

// A row number after its code's prefix, or 0 when the rest is not one.
int NumberAfter(std::string_view code, std::string_view prefix)
{
    // substr shortens to what is there, so a code shorter than the prefix just compares unequal.
    if (code.substr(0, prefix.size()) != prefix)
        return 0;
    const std::string_view digits = code.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a positive int: after "paired-with=", "12" gives 12, while "12x",
    // "-3", an empty rest and a number too large for int all give 0.
    return error == std::errc() && end == digits.data() + digits.size() && number > 0 ? number : 0;
}

} // namespace

// Writes the codes in a fixed order, separated by single spaces, and an empty string when there is
// nothing to say. The note comes before the repeat, which ReadRowCodes depends on to keep a note
// such as MovingCounted on a repeated row. Example: "moving-counted counts-once-as=4 last-row".
std::string RowCodes(const TRowFacts& facts)
{
    std::vector<std::string> codes;
    for (const TNoteCode& note : kNoteCodes)
        if (facts.Note == note.Note)
            codes.emplace_back(note.Code);
    if (facts.CountsOnceWith > 0)
        codes.push_back(std::string(kCountsOnce) + std::to_string(facts.CountsOnceWith));
    if (facts.PairedWith > 0)
        codes.push_back(std::string(kPaired) + std::to_string(facts.PairedWith));
    if (facts.AfterXrays == TChargeAfterXrays::Changed)
        codes.emplace_back("xrays-changed");
    else if (facts.AfterXrays == TChargeAfterXrays::Unchanged)
        codes.emplace_back("xrays-unchanged");
    if (facts.DriftCorrected)
        codes.emplace_back(kDriftCorrected);
    if (facts.LastRow)
        codes.emplace_back(kLastRow);
    std::string cell;
    for (const std::string& code : codes)
        cell += (cell.empty() ? "" : " ") + code;
    return cell;
}

// Takes the cell apart at its spaces and sets one fact per code, skipping what it does not know,
// so it cannot fail. A cell from RowCodes gives its note back: "moving-counted counts-once-as=4"
// reads as MovingCounted with CountsOnceWith 4, and "counts-once-as=4" alone as CountsOnce.
TRowFacts ReadRowCodes(std::string_view codes)
{
    TRowFacts facts;
    // Set once a note is settled, by a note code or by a repeat; later note codes are then passed
    // over.
    bool noted = false;
    while (!codes.empty()) {
        const std::size_t space = codes.find(' ');
        // Without a space left, find gives npos and substr takes the whole rest; the next line
        // then empties codes, which ends the loop.
        const std::string_view code = codes.substr(0, space);
        codes = space == std::string_view::npos ? std::string_view() : codes.substr(space + 1);
        // Two spaces in a row, or one at the start, give an empty code.
        if (code.empty())
            continue;
        const auto note = std::find_if(std::begin(kNoteCodes), std::end(kNoteCodes),
                                       [code](const TNoteCode& n) { return n.Code == code; });
        if (note != std::end(kNoteCodes) && !noted) {
            facts.Note = note->Note;
            noted = true;
        } else if (const int once = NumberAfter(code, kCountsOnce); once > 0 && !facts.CountsOnceWith) {
            // A repeat whatever its note: alone, it is the note.
            if (!noted)
                facts.Note = TRowNote::CountsOnce;
            // The number is kept even when an earlier note stands, so both facts survive.
            facts.CountsOnceWith = once;
            noted = true;
        } else if (const int paired = NumberAfter(code, kPaired); paired > 0 && !facts.PairedWith) {
            // A pairing leaves the note alone, since a row can carry both.
            facts.PairedWith = paired;
        } else if (code == kLastRow) {
            facts.LastRow = true;
        } else if (code == kDriftCorrected) {
            facts.DriftCorrected = true;
        } else if (code == "xrays-changed" && facts.AfterXrays == TChargeAfterXrays::NotIrradiated) {
            facts.AfterXrays = TChargeAfterXrays::Changed;
        } else if (code == "xrays-unchanged" && facts.AfterXrays == TChargeAfterXrays::NotIrradiated) {
            facts.AfterXrays = TChargeAfterXrays::Unchanged;
        } // else a newer version's code, or one said twice: the first of each kind counts
    }
    return facts;
}
