// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/class_results.h"
#include "model/rows_in_estimate.h"

#include <cmath>

std::optional<TChargeCandidate> SingleValue(const TChargeEstimate& estimate)
{
    const bool single = estimate.Result == TChargeEstimate::Outcome::Unique ||
                        estimate.Result == TChargeEstimate::Outcome::Imprecise;
    if (!single || estimate.Candidates.empty())
        return std::nullopt;
    return estimate.Candidates.front();
}

namespace {

// The readings of the included groups, all but one (none left out: npos).
std::vector<TChargeReading> PooledReadings(const std::vector<TGroupLog>& groups,
                                           const std::vector<std::vector<TChargeReading>>& readings,
                                           std::size_t leftOut)
{
    std::vector<TChargeReading> pooled;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].Included && g != leftOut)
            pooled.insert(pooled.end(), readings[g].begin(), readings[g].end());
    return pooled;
}

TAgreement AgreementOf(const TChargeEstimate& group, const TChargeEstimate& others)
{
    const auto own = SingleValue(group);
    const auto rest = SingleValue(others);
    if (!own || !rest)
        return TAgreement::Unknown;
    const double combined = std::hypot(own->StandardError, rest->StandardError);
    return std::fabs(own->ElementaryCharge - rest->ElementaryCharge) <= kAgreementDeviations * combined
               ? TAgreement::Agrees
               : TAgreement::Disagrees;
}

} // namespace

TClassResults PoolClassResults(const std::vector<TGroupLog>& groups)
{
    std::vector<std::vector<TChargeReading>> readings;
    for (const TGroupLog& group : groups)
        readings.push_back(EstimateReadings(group.Rows));
    TClassResults results;
    results.Class = EstimateElementaryCharge(PooledReadings(groups, readings, std::string::npos));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        TGroupResult result;
        result.Estimate = EstimateElementaryCharge(readings[g]);
        result.Agreement = AgreementOf(result.Estimate, EstimateElementaryCharge(PooledReadings(groups, readings, g)));
        results.Groups.push_back(result);
    }
    return results;
}
