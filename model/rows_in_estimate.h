// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_estimate.h"
#include "model/measurement.h"

#include <cstddef>
#include <optional>
#include <vector>

// Why a reading with a charge stays out of the estimate, or None. Repeated: in a log, the same
// droplet at the same voltage as an earlier row that counts (a fall row timed after its click
// reading was taken): one droplet's charge counts once, with the earlier row. Unwatched: clicked
// under Brownian motion before the droplet was watched at that voltage, so nothing says it floated.
// WatchedTooBriefly: watched, but too briefly for its drift to tell its charge from zero
// (IsDriftTooUncertain).
enum class TLeftOut { None, NoCharge, Moving, Implausible, Repeated, Unwatched, WatchedTooBriefly };
TLeftOut WhyLeftOut(const TMeasurement& m); // the row alone: never Repeated
inline bool SameReading(const TMeasurement& a, const TMeasurement& b)
{
    return a.Droplet != 0 && a.Droplet == b.Droplet && a.Voltage == b.Voltage;
}
// Every row's reason in one pass; `repeats` (when given) gets the place of the row a Repeated row repeats.
std::vector<TLeftOut> WhyLeftOut(const std::vector<TMeasurement>& rows, std::vector<std::size_t>* repeats = nullptr);
// How many rows stay out for the reasons a pupil can mend, for the estimate's sentence.
struct TLeftOutCounts {
    int Moving = 0;
    int Implausible = 0;
    int Unwatched = 0;
    int WatchedTooBriefly = 0;
    TLeftOutCounts& operator+=(const TLeftOutCounts& other);
};
TLeftOutCounts CountLeftOut(const std::vector<TLeftOut>& reasons);
// One row's reason in its log, and the place of the row it repeats (for a view's visible rows).
TLeftOut WhyLeftOut(const std::vector<TMeasurement>& rows, std::size_t row, std::size_t* repeats = nullptr);

// The reading's charge with its uncertainty: every term of UncertaintyTermsOf in quadrature.
std::optional<TChargeReading> ReadingOf(const TMeasurement& m);

// The readings that go into the estimate, in the order of the rows (with their reasons, when the
// caller has them already).
std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows);
std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons);

// The row numbers of places among the readings EstimateReadings gives (the rows that count, in order),
// such as the estimate's unfitting charges.
std::vector<int> RowNumbersOf(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons,
                              const std::vector<std::size_t>& places);
