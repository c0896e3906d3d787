// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/rows_in_estimate.h"
#include "model/reading_uncertainty.h"

#include <cmath>
#include <functional>
#include <unordered_map>

// Decides which rows go into the estimate and turns those into charges with their uncertainties.
// The single-row test gives the first reason that holds for a measurement by itself; the overloads
// over the whole log also mark a row that repeats an earlier counting one. The list of reasons
// runs parallel to the rows, and EstimateReadings and RowNumbersOf read it by place, so it has to
// be worked out again once the rows change.
TLeftOut WhyLeftOut(const TMeasurement& m)
{
    const auto q = ChargeOf(m.Voltage, m.Radius);
    if (!q)
        return TLeftOut::NoCharge;
    // Asked before Counts, so a Brownian reading without a drift is reported as Unwatched whatever
    // Counts says of it.
    if (m.Brownian && !HasDrift(m))
        return TLeftOut::Unwatched;
    if (!Counts(m))
        return TLeftOut::Moving;
    if (!IsPlausibleCharge(*q))
        return TLeftOut::Implausible;
    return TLeftOut::None;
}

std::optional<TChargeReading> ReadingOf(const TMeasurement& m)
{
    const auto q = ChargeOf(m.Voltage, m.Radius);
    if (!q)
        return std::nullopt;
    // The terms are relative to q, so the total times |q| is in the charge's own unit: 5 % of
    // −3.2e-19 C gives 0.16e-19 C, positive for either sign.
    return TChargeReading{*q, std::fabs(*q) * UncertaintyTermsOf(m).Total()};
}

namespace {

// Voltages match only when exactly equal: 200 V and 200.5 V on one droplet are two readings.
struct TReadingKey {
    std::uint64_t Droplet;
    double Voltage;
    bool operator==(const TReadingKey&) const = default;
};
struct TReadingKeyHash {
    std::size_t operator()(const TReadingKey& k) const
    {
        return std::hash<std::uint64_t>()(k.Droplet) ^ (std::hash<double>()(k.Voltage) << 1);
    }
};

} // namespace

std::vector<TLeftOut> WhyLeftOut(const std::vector<TMeasurement>& rows, std::vector<std::size_t>* repeats)
{
    std::vector<TLeftOut> reasons(rows.size());
    // 0 is also the place of the first row, so an entry means something only where the reason is
    // Repeated.
    if (repeats)
        repeats->assign(rows.size(), 0);
    // The first counting row of each droplet and voltage, by its place.
    std::unordered_map<TReadingKey, std::size_t, TReadingKeyHash> counted;
    counted.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TMeasurement& m = rows[i];
        reasons[i] = WhyLeftOut(m);
        // A row left out for its own reason does not take the key. Of three rows alike in droplet
        // and voltage, the first moving, the second counts and the third repeats the second.
        // Droplet 0 is never matched with another row.
        if (reasons[i] != TLeftOut::None || m.Droplet == 0)
            continue;
        const auto [first, added] = counted.try_emplace(TReadingKey{m.Droplet, m.Voltage}, i);
        if (!added) {
            reasons[i] = TLeftOut::Repeated;
            if (repeats)
                (*repeats)[i] = first->second;
        }
    }
    return reasons;
}

TLeftOutCounts& TLeftOutCounts::operator+=(const TLeftOutCounts& other)
{
    Moving += other.Moving;
    Implausible += other.Implausible;
    Unwatched += other.Unwatched;
    return *this;
}

TLeftOutCounts CountLeftOut(const std::vector<TLeftOut>& reasons)
{
    TLeftOutCounts counts;
    for (TLeftOut reason : reasons) {
        // Each comparison adds 0 or 1. NoCharge and Repeated enter none of the three counts.
        counts.Moving += reason == TLeftOut::Moving;
        counts.Implausible += reason == TLeftOut::Implausible;
        counts.Unwatched += reason == TLeftOut::Unwatched;
    }
    return counts;
}

// Answers for one row by searching the earlier ones, so asking it for every row takes quadratic
// time where the list version needs one pass. `repeats` is written only when the answer is
// Repeated.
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

std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons)
{
    std::vector<TChargeReading> readings;
    // The dereference relies on `reasons` belonging to these rows: None means that ChargeOf gave a
    // charge, as WhyLeftOut returns NoCharge otherwise.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (reasons[i] == TLeftOut::None)
            readings.push_back(*ReadingOf(rows[i]));
    return readings;
}

// `places` count among the readings of the estimate, in EstimateReadings' order, not among the
// rows. With rows 1, 2 and 3, of which 2 is left out, place 1 gives number 3. A place past the end
// is skipped, so the result can be shorter than `places`.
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
