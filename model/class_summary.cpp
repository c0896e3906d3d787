// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/class_summary.h"
#include "model/charge_histogram.h"

TClassSummary SummariseClass(const std::vector<TGroupLog>& groups)
{
    TClassSummary summary;
    TClassResults results = PoolClassResults(groups);
    summary.Class = std::move(results.Class);
    std::vector<TMeasurement> included; // every included group's readings, with their reasons
    std::vector<TLeftOut> reasons;
    std::vector<TGroupConcern> concerns;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const TGroupLog& group = groups[g];
        TGroupSummary one;
        // Pooling keeps the groups' order, so g names the same group in both lists. The result is
        // moved out here and must not be read from results afterwards.
        one.Result = std::move(results.Groups[g]);
        one.Reasons = WhyLeftOut(group.Rows);
        one.LeftOut = CountLeftOut(one.Reasons);
        one.Limit = MainLimit(group.Rows, one.Reasons);
        one.Concern = ConcernOf(group, one.Result);
        // A group left out still gets its reasons, limit and concern, but its charges stay empty
        // and its readings add nothing to the class's counts or limit.
        if (group.Included) {
            one.Charges = HistogramCharges(group.Rows, one.Reasons);
            included.insert(included.end(), group.Rows.begin(), group.Rows.end());
            reasons.insert(reasons.end(), one.Reasons.begin(), one.Reasons.end());
            summary.LeftOut += one.LeftOut;
        }
        // Added for left-out groups too, so that concerns and groups share their indices; it must
        // come before one is moved from.
        concerns.push_back(one.Concern);
        summary.Groups.push_back(std::move(one));
    }
    summary.Limit = MainLimit(included, reasons);
    summary.MainConcern = MainConcern(groups, concerns);
    return summary;
}

std::vector<std::vector<double>> HistogramGroups(const TClassSummary& summary)
{
    std::vector<std::vector<double>> charges;
    // A left-out group gives an empty list, which keeps the positions matching.
    for (const TGroupSummary& group : summary.Groups)
        charges.push_back(group.Charges);
    return charges;
}
