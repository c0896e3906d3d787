// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/charge_estimate.h"

#include "model/physical_constants.h"

#include <algorithm>
#include <cmath>
#include <numeric>

bool IsPlausibleCharge(double charge)
{
    const double size = std::fabs(charge);
    return std::isfinite(size) && size >= kSmallestPlausibleCharge &&
           size <= kMostElementaryCharges * static_cast<double>(kElementaryCharge);
}

namespace {

struct Used {
    double Size;   // |q|
    double Weight; // 1/σ²
};

// The candidate of one set of multiples, from its sums: e′ = Σ n·q·w / Σ n²·w, χ² = Σ q²·w − (Σ n·q·w)² / Σ n²·w.
struct Stretch {
    double Charge;
    double ChiSquare;
};

TChargeCandidate Describe(const std::vector<Used>& used, double e, double birge)
{
    TChargeCandidate c;
    c.ElementaryCharge = e;
    double sumNN = 0, chiSquare = 0, scatter = 0;
    for (const Used& u : used) {
        const int n = std::max(1, static_cast<int>(std::lround(u.Size / e)));
        c.Multiples.push_back(n);
        sumNN += double(n) * n * u.Weight;
        chiSquare += (u.Size - n * e) * (u.Size - n * e) * u.Weight;
        scatter += (u.Size / (n * e) - 1) * (u.Size / (n * e) - 1);
    }
    c.ChiSquare = chiSquare;
    c.StandardError = std::sqrt(birge / sumNN);
    c.Scatter = std::sqrt(scatter / static_cast<double>(used.size()));
    return c;
}

} // namespace

TChargeEstimate EstimateElementaryCharge(const std::vector<TChargeReading>& readings)
{
    TChargeEstimate estimate;
    std::vector<Used> used;
    for (const TChargeReading& r : readings) {
        if (!std::isfinite(r.Charge) || !std::isfinite(r.Uncertainty) || r.Charge == 0) {
            estimate.Result = TChargeEstimate::Outcome::InvalidCharge;
            return estimate;
        }
        if (!IsPlausibleCharge(r.Charge)) {
            ++estimate.LeftOut;
            continue;
        }
        const double size = std::fabs(r.Charge);
        // No reading is better than a part in 10⁵: its weight stays finite.
        const double sigma = std::max(std::fabs(r.Uncertainty), 1e-5 * size);
        used.push_back({size, 1 / (sigma * sigma)});
    }
    estimate.Readings = static_cast<int>(used.size());
    if (estimate.Readings < kReadingsForEstimate) {
        estimate.Result = TChargeEstimate::Outcome::TooFewReadings;
        return estimate;
    }

    // The multiples change only where some q/e′ crosses a half: between two such points every e′
    // gives the same multiples. As e′ grows each multiple falls by one at each crossing, so walking
    // the crossings in order visits every set of multiples there is, each once, and the sums
    // follow each change at constant cost.
    struct Crossing {
        double At;          // e′ where q/e′ = n + ½
        std::size_t Charge; // which charge
        int Above;          // its multiple for e′ just above
    };
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < used.size(); ++i) {
        const double q = used[i].Size;
        for (int n = std::max(1, static_cast<int>(q / kHighestElementaryCharge - 0.5));
             q / (n + 0.5) > kLowestElementaryCharge; ++n)
            if (q / (n + 0.5) < kHighestElementaryCharge)
                crossings.push_back({q / (n + 0.5), i, n});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.At < b.At; });

    const double firstEnd = crossings.empty() ? kHighestElementaryCharge : crossings.front().At;
    const double firstMiddle = (kLowestElementaryCharge + firstEnd) / 2;
    std::vector<int> multiples(used.size());
    double sumNQ = 0, sumNN = 0, sumQQ = 0;
    for (std::size_t i = 0; i < used.size(); ++i) {
        multiples[i] = std::max(1, static_cast<int>(std::lround(used[i].Size / firstMiddle)));
        sumNQ += multiples[i] * used[i].Size * used[i].Weight;
        sumNN += double(multiples[i]) * multiples[i] * used[i].Weight;
        sumQQ += used[i].Size * used[i].Size * used[i].Weight;
    }
    std::vector<Stretch> fits;
    std::size_t next = 0;
    double from = kLowestElementaryCharge;
    while (true) {
        const double to = next < crossings.size() ? crossings[next].At : kHighestElementaryCharge;
        // A set of multiples is a candidate when its best e′ lies in its own stretch.
        const double e = sumNQ / sumNN;
        if (to > from && e >= from && e <= to)
            fits.push_back({e, std::max(0.0, sumQQ - sumNQ * e)});
        if (next == crossings.size())
            break;
        from = crossings[next].At;
        for (; next < crossings.size() && crossings[next].At == from; ++next) {
            const Crossing& x = crossings[next];
            const Used& u = used[x.Charge];
            const int before = multiples[x.Charge];
            multiples[x.Charge] = x.Above;
            sumNQ += (x.Above - before) * u.Size * u.Weight;
            sumNN += (double(x.Above) * x.Above - double(before) * before) * u.Weight;
        }
    }
    if (fits.empty()) {
        estimate.Result = TChargeEstimate::Outcome::NoFit;
        return estimate;
    }
    std::sort(fits.begin(), fits.end(), [](const Stretch& a, const Stretch& b) { return a.ChiSquare < b.ChiSquare; });

    // The uncertainties may be too small for the real scatter (a droplet read while it moved, a
    // stopwatch stopped late): then the test and the error widen by the best fit's χ² per degree
    // of freedom, the usual scale factor.
    const double birge = std::max(1.0, fits.front().ChiSquare / (estimate.Readings - 1));
    for (const Stretch& f : fits) {
        if ((f.ChiSquare - fits.front().ChiSquare) / birge >= kIndistinguishableChiSquare ||
            estimate.Candidates.size() == kMostCandidates)
            break;
        TChargeCandidate c = Describe(used, f.Charge, birge);
        // A value within the uncertainty of one listed already is the same answer.
        const bool known = std::any_of(estimate.Candidates.begin(), estimate.Candidates.end(), [&](const TChargeCandidate& k) {
            return std::fabs(k.ElementaryCharge - c.ElementaryCharge) <= std::max(k.StandardError, c.StandardError);
        });
        if (!known)
            estimate.Candidates.push_back(std::move(c));
    }
    const std::vector<int>& best = estimate.Candidates.front().Multiples;
    estimate.CommonFactor = std::accumulate(best.begin(), best.end(), 0, [](int a, int b) { return std::gcd(a, b); });
    const TChargeCandidate& first = estimate.Candidates.front();
    if (estimate.Candidates.size() > 1)
        estimate.Result = TChargeEstimate::Outcome::Ambiguous;
    else if (first.StandardError > kLargestRelativeError * first.ElementaryCharge)
        estimate.Result = TChargeEstimate::Outcome::Imprecise;
    else
        estimate.Result = TChargeEstimate::Outcome::Unique;
    return estimate;
}
