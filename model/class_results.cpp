// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/class_results.h"
#include "model/row_schema.h"
#include "model/rows_in_estimate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

// Evaluates the logs of several groups together. PoolClassResults estimates e from the pooled
// readings of the included groups and from each group's own, then compares each single value with
// the median of such values. ConcernOf combines that result with the group's rows, and MainConcern
// ranks the concerns to name one group. RepeatedGroups works on the logs alone and finds those
// given twice. Results, concerns and repeats are matched to the groups by index, so their order
// must stay the same.
std::optional<TChargeCandidate> SingleValue(const TChargeEstimate& estimate)
{
    // An imprecise value counts as well: its larger standard error widens the tolerance in
    // Compare.
    const bool single = estimate.Result == TChargeEstimate::Outcome::Unique ||
                        estimate.Result == TChargeEstimate::Outcome::Imprecise;
    if (!single || estimate.Candidates.empty())
        return std::nullopt;
    return estimate.Candidates.front();
}

bool AnyWatchedDrift(const std::vector<TGroupLog>& groups)
{
    // The inner call takes one group's rows, so it resolves to another overload and does not
    // recurse.
    return std::any_of(groups.begin(), groups.end(), [](const TGroupLog& group) { return AnyWatchedDrift(group.Rows); });
}

namespace {

// The readings of the included groups.
std::vector<TChargeReading> PooledReadings(const std::vector<TGroupLog>& groups,
                                           const std::vector<std::vector<TChargeReading>>& readings)
{
    std::vector<TChargeReading> pooled;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].Included)
            pooled.insert(pooled.end(), readings[g].begin(), readings[g].end());
    return pooled;
}

TAgreement Compare(const TChargeCandidate& own, const TChargeCandidate& others)
{
    // The errors add in quadrature: 0.03 and 0.04 give 0.05.
    const double combined = std::hypot(own.StandardError, others.StandardError);
    return std::fabs(own.ElementaryCharge - others.ElementaryCharge) <= kAgreementDeviations * combined
               ? TAgreement::Agrees
               : TAgreement::Disagrees;
}

// The middle of the values (the mean of the two middle ones for an even count), with the standard
// error of the value(s) it comes from.
std::optional<TChargeCandidate> MedianOf(std::vector<TChargeCandidate> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end(),
              [](const TChargeCandidate& a, const TChargeCandidate& b) { return a.ElementaryCharge < b.ElementaryCharge; });
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    // Just the value and its error are set, which is all Compare reads; multiples and χ² of two
    // different fits have no mean.
    TChargeCandidate median;
    median.ElementaryCharge = (values[middle - 1].ElementaryCharge + values[middle].ElementaryCharge) / 2;
    // The error of a mean of two is half their quadrature sum: 0.03 and 0.04 give 0.025.
    median.StandardError = std::hypot(values[middle - 1].StandardError, values[middle].StandardError) / 2;
    return median;
}

} // namespace

TClassResults PoolClassResults(const std::vector<TGroupLog>& groups)
{
    std::vector<std::vector<TChargeReading>> readings;
    for (const TGroupLog& group : groups)
        readings.push_back(EstimateReadings(group.Rows));
    TClassResults results;
    results.Class = EstimateElementaryCharge(PooledReadings(groups, readings));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        TGroupResult result;
        // Excluded groups get an estimate too, so they can still be compared with the included
        // ones.
        result.Estimate = EstimateElementaryCharge(readings[g]);
        results.Groups.push_back(result);
    }
    // A second pass, because each comparison needs the estimates of all groups.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto own = SingleValue(results.Groups[g].Estimate);
        if (!own)
            continue; // Unknown
        // The middle of the groups' own values, this group's and every other included one's: a group
        // far off moves it no more than one in line does, so it alone is flagged.
        std::vector<TChargeCandidate> values{*own};
        // The group's own value is already in the list, hence o != g; otherwise it would weigh
        // twice in the median.
        for (std::size_t o = 0; o < groups.size(); ++o)
            if (o != g && groups[o].Included)
                if (const auto value = SingleValue(results.Groups[o].Estimate))
                    values.push_back(*value);
        // With its own value alone a group would agree with itself, so the agreement keeps its
        // default.
        if (values.size() > 1)
            results.Groups[g].Agreement = Compare(*own, *MedianOf(values));
    }
    return results;
}

namespace {

std::string Folded(const std::string& name)
{
    const std::size_t first = name.find_first_not_of(" \t");
    const std::size_t last = name.find_last_not_of(" \t");
    std::string folded = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    // Only ASCII letters are lowered; bytes from 0x80 on stay as they are, which keeps UTF-8
    // sequences whole, so "Ä" and "ä" remain different.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
    return folded;
}

bool SameReadings(const std::vector<TMeasurement>& a, const std::vector<TMeasurement>& b)
{
    constexpr double kRadiusTolerance = 0.5e-8; // m: half a CSV's 0.01 µm
    // Two empty logs are not the same readings, or groups without any rows would count as repeats
    // of one another.
    if (a.empty() || a.size() != b.size())
        return false;
    // The negated comparison makes a radius that is NaN count as different.
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].Number != b[k].Number || a[k].Voltage != b[k].Voltage ||
            !(std::abs(a[k].Radius - b[k].Radius) <= kRadiusTolerance))
            return false;
    return true;
}

} // namespace

std::vector<std::optional<std::size_t>> RepeatedGroups(const std::vector<TGroupLog>& groups)
{
    std::vector<std::optional<std::size_t>> repeats(groups.size());
    // Saved logs first, then CSV exports, each in the order given: the first of a kind counts.
    std::vector<std::size_t> order(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        order[g] = g;
    // Stable, so that the given order survives within both kinds. If group 0 is a CSV export and
    // group 1 a saved log of the same name, group 1 counts and repeats[0] is 1.
    std::stable_partition(order.begin(), order.end(), [&](std::size_t g) { return !groups[g].FromCsv; });
    std::vector<std::size_t> counted;
    std::vector<std::string> names;
    for (std::size_t g : order) {
        const std::string name = Folded(groups[g].Group);
        for (std::size_t c = 0; c < counted.size() && !repeats[g]; ++c)
            if ((!name.empty() && name == names[c]) || SameReadings(groups[g].Rows, groups[counted[c]].Rows))
                repeats[g] = counted[c];
        // Only groups that count are compared against, so a repeat points to a counted group and
        // never to another repeat. names runs parallel to counted.
        if (!repeats[g]) {
            counted.push_back(g);
            names.push_back(name);
        }
    }
    return repeats;
}

TGroupConcern ConcernOf(const TGroupLog& group, const TGroupResult& result)
{
    TGroupConcern concern;
    const std::vector<TLeftOut> why = WhyLeftOut(group.Rows);
    // Moving readings matter here only when the estimate used them, that is, when no reason left
    // them out.
    for (std::size_t k = 0; k < group.Rows.size(); ++k)
        if (IsMoving(group.Rows[k]) && why[k] == TLeftOut::None)
            ++concern.MovingCounted;
    const std::optional<TChargeCandidate> own = SingleValue(result.Estimate);
    concern.NoOwnValue = !own;
    concern.Scatters = own && ScattersWidely(*own);
    concern.OffOthers = result.Agreement == TAgreement::Disagrees;
    return concern;
}

std::optional<std::size_t> MainConcern(const std::vector<TGroupLog>& groups, const std::vector<TGroupConcern>& concerns)
{
    // Worst first: a rank per concern, then the count of moving readings within the first rank.
    const auto rank = [](const TGroupConcern& c) {
        // A group with several concerns takes the rank of its worst.
        return c.MovingCounted > 0 ? 4 : c.NoOwnValue ? 3 : c.Scatters ? 2 : c.OffOthers ? 1 : 0;
    };
    std::optional<std::size_t> main;
    for (std::size_t g = 0; g < groups.size() && g < concerns.size(); ++g) {
        if (!groups[g].Included || rank(concerns[g]) == 0)
            continue;
        // Strictly greater, so the earlier group wins a tie. Below rank 4 the moving counts are
        // all 0 and decide nothing.
        if (!main || rank(concerns[g]) > rank(concerns[*main]) ||
            (rank(concerns[g]) == rank(concerns[*main]) && concerns[g].MovingCounted > concerns[*main].MovingCounted))
            main = g;
    }
    return main;
}
