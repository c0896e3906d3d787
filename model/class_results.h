// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_estimate.h"
#include "model/measurement.h"

#include <optional>
#include <string>
#include <vector>

// The class's results: each group's log, side by side and together.
struct TGroupLog {
    std::string Group;
    std::vector<TMeasurement> Rows;
    bool Included = true; // the teacher may leave a group out of the class's estimate
    bool FromCsv = false;  // read from a CSV export: r rounded
};
// Whether some group has a drift watched under Brownian motion (AnyWatchedDrift): the class's exports
// then give every group the watched drift's columns.
bool AnyWatchedDrift(const std::vector<TGroupLog>& groups);

// A group agrees with the class when its e and the middle of the groups' own values (its own and
// every other included group's) differ by at most this many of their combined standard errors. The
// middle, not the pooled readings: a group far off moves it no more than one in line, so with three
// groups, one off by a factor is flagged and the other two are not.
inline constexpr double kAgreementDeviations = 3;
// Unknown: the group's readings, or the others', give no single value to compare.
enum class TAgreement { Agrees, Disagrees, Unknown };

struct TGroupResult {
    TChargeEstimate Estimate; // from its own readings that count
    TAgreement Agreement = TAgreement::Unknown;
};

struct TClassResults {
    std::vector<TGroupResult> Groups; // in the order given
    TChargeEstimate Class;            // from every included group's readings together
};

TClassResults PoolClassResults(const std::vector<TGroupLog>& groups);

// What in a group's readings may spoil the class's value, for its row and the class's line.
struct TGroupConcern {
    int MovingCounted = 0;   // readings counted although the droplet moved
    bool NoOwnValue = false; // its own readings give no single e
    bool Scatters = false;   // its charges scatter widely about the multiples of its e
    bool OffOthers = false;  // its e lies off the middle of the groups' values
    bool Any() const { return MovingCounted > 0 || NoOwnValue || Scatters || OffOthers; }
};
TGroupConcern ConcernOf(const TGroupLog& group, const TGroupResult& result);
// The included group the class's line names first when the class's value may be spoiled: the one
// with the most moving readings counted, else one without a value of its own, else one whose charges
// scatter, else one off the others. None when every included group is sound.
std::optional<std::size_t> MainConcern(const std::vector<TGroupLog>& groups, const std::vector<TGroupConcern>& concerns);

// A group's file that repeats another one (a copy, a saved log beside its CSV export): the same
// group's name (letters compared without case) or the same readings (numbers, voltages, and radii
// within a CSV's rounding). It counts once: the saved log before a CSV export (whose r is rounded),
// else the first. For each group: the one it repeats, or none.
std::vector<std::optional<std::size_t>> RepeatedGroups(const std::vector<TGroupLog>& groups);

// The single value an estimate gives, with its standard error: its one candidate when the readings
// tell one e′ (Unique, or Imprecise with its wide range); none otherwise.
std::optional<TChargeCandidate> SingleValue(const TChargeEstimate& estimate);
