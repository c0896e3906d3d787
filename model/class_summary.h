// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_results.h"
#include "model/reading_uncertainty.h"
#include "model/rows_in_estimate.h"

#include <cstddef>
#include <optional>
#include <vector>

// One group as the class's results show it: its result, why each reading stays out, what is left
// out for reasons a pupil can mend, its main limit, what may spoil the class's value in it, and the
// charges it adds to the class's histogram (none when the teacher left it out).
struct TGroupSummary {
    TGroupResult Result;
    std::vector<TLeftOut> Reasons;
    TLeftOutCounts LeftOut;
    TLimit Limit{};
    TGroupConcern Concern;
    std::vector<double> Charges;
};

// The class's results as one piece: each group's summary, the class's estimate with what the
// included groups leave out and their main limit, and the group the class's line names first.
struct TClassSummary {
    std::vector<TGroupSummary> Groups; // in the order given
    TChargeEstimate Class;
    TLeftOutCounts LeftOut;            // of the included groups
    TLimit Limit{};                    // of the included groups' readings together
    std::optional<std::size_t> MainConcern;
};
TClassSummary SummariseClass(const std::vector<TGroupLog>& groups);
// Each group's charges in the class's histogram, in the groups' order.
std::vector<std::vector<double>> HistogramGroups(const TClassSummary& summary);
