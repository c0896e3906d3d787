// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/rows_in_estimate.h"
#include "model/first_of_kind.h"
#include "model/reading_charge.h"
#include "model/reading_uncertainty.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// Decides which readings of a log enter the charge estimate, and gives their charges. The test of
// a single row stops at the first reason that applies, so the order of its checks decides what is
// reported. The two overloads for a log add Repeated, which depends on earlier rows. Their reasons
// run parallel to the rows, and EstimateReadings and RowNumbersOf both pick the rows marked None,
// so a place means the same row in each.
TLeftOut WhyLeftOut(const TMeasurement& m)
{
    const auto q = ChargeOf(m.Voltage, m.Radius);
    if (!q)
        return TLeftOut::NoCharge;
    // Asked before Counts, so a Brownian row without a drift is reported as Unwatched whatever
    // Counts says of it.
    if (m.Brownian && !HasDrift(m))
        return TLeftOut::Unwatched;
    if (!Counts(m))
        return TLeftOut::Moving;
    if (IsDriftTooUncertain(m))
        return TLeftOut::WatchedTooBriefly;
    if (!IsPlausibleCharge(*ReadingCharge(m)))
        return TLeftOut::Implausible;
    return TLeftOut::None;
}

std::optional<TChargeReading> ReadingOf(const TMeasurement& m)
{
    const auto q = ReadingCharge(m);
    if (!q)
        return std::nullopt;
    // The total is relative, and the absolute value keeps the uncertainty from going negative: a
    // charge of -4 with a total of 0.05 gets 0.2.
    return TChargeReading{*q, std::fabs(*q) * UncertaintyTermsOf(m).Total()};
}

namespace {

// Mixes droplet and voltage into one lookup key. Rows that SameReading calls equal must get equal
// keys, or a repeat would be missed. Different rows may share a key, which is why the caller
// passes SameReading as well.
std::uint64_t KindOf(const TMeasurement& m)
{
    const double volts = m.Voltage == 0 ? 0.0 : m.Voltage; // -0 and +0 are one voltage
    std::uint64_t bits = 0;
    std::memcpy(&bits, &volts, sizeof bits);
    return m.Droplet * 0x9E3779B97F4A7C15ULL ^ bits;
}

} // namespace

std::vector<TLeftOut> WhyLeftOut(const std::vector<TMeasurement>& rows, std::vector<std::size_t>* repeats)
{
    std::vector<TLeftOut> reasons(rows.size());
    // 0 is also a valid place, so an entry means something only where the reason is Repeated.
    if (repeats)
        repeats->assign(rows.size(), 0);
    TFirstOfKind counted(rows.size()); // the first counting row of each droplet and voltage
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TMeasurement& m = rows[i];
        reasons[i] = WhyLeftOut(m);
        // A row left out on its own account is not entered in `counted`, so it cannot displace a
        // later good one. With droplet 7 at 200 V in rows 0 to 2 and row 0 Moving, row 1 counts
        // and row 2 repeats row 1. Droplet 0 never matches another row.
        if (reasons[i] != TLeftOut::None || m.Droplet == 0)
            continue;
        const std::size_t first = counted.FirstOf(i, KindOf(m), [&](std::size_t earlier) { return SameReading(rows[earlier], m); });
        if (first != i) {
            reasons[i] = TLeftOut::Repeated;
            if (repeats)
                (*repeats)[i] = first;
        }
    }
    return reasons;
}

TLeftOutCounts& TLeftOutCounts::operator+=(const TLeftOutCounts& other)
{
    Moving += other.Moving;
    Implausible += other.Implausible;
    Unwatched += other.Unwatched;
    WatchedTooBriefly += other.WatchedTooBriefly;
    return *this;
}

TLeftOutCounts CountLeftOut(const std::vector<TLeftOut>& reasons)
{
    TLeftOutCounts counts;
    for (TLeftOut reason : reasons) {
        // Each comparison adds 0 or 1. NoCharge and Repeated rows are not tallied.
        counts.Moving += reason == TLeftOut::Moving;
        counts.Implausible += reason == TLeftOut::Implausible;
        counts.Unwatched += reason == TLeftOut::Unwatched;
        counts.WatchedTooBriefly += reason == TLeftOut::WatchedTooBriefly;
    }
    return counts;
}

// Agrees with the pass over the whole log, but scans only the rows before this one. `repeats` is
// written only when the result is Repeated, and at() throws for a row outside the log.
TLeftOut WhyLeftOut(const std::vector<TMeasurement>& rows, std::size_t row, std::size_t* repeats)
{
    const TLeftOut own = WhyLeftOut(rows.at(row));
    if (own != TLeftOut::None)
        return own;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        if (SameReading(rows[earlier], rows[row]) && WhyLeftOut(rows[earlier]) == TLeftOut::None) {
            if (repeats)
                *repeats = earlier;
            return TLeftOut::Repeated;
        }
    }
    return TLeftOut::None;
}

std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows)
{
    return EstimateReadings(rows, WhyLeftOut(rows));
}

// `reasons` needs an entry for every row and must come from these rows: None is what vouches that
// ReadingOf has a value to dereference.
std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons)
{
    std::vector<TChargeReading> readings;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (reasons[i] == TLeftOut::None)
            readings.push_back(*ReadingOf(rows[i]));
    return readings;
}

// With rows numbered 1, 2, 3 and the second left out, the counted numbers are 1 and 3, so place 1
// gives 3. Places past the end are dropped, so the result can be shorter than `places`.
std::vector<int> RowNumbersOf(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons,
                              const std::vector<std::size_t>& places)
{
    std::vector<int> counted;
    for (std::size_t i = 0; i < rows.size() && i < reasons.size(); ++i)
        if (reasons[i] == TLeftOut::None)
            counted.push_back(rows[i].Number);
    std::vector<int> numbers;
    for (std::size_t place : places)
        if (place < counted.size())
            numbers.push_back(counted[place]);
    return numbers;
}
