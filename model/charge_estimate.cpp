// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/charge_estimate.h"

#include "model/physical_constants.h"
#include "model/student_t.h"

#include <algorithm>
#include <cmath>
#include <numeric>

int EstimateDecimals(const TChargeCandidate& candidate)
{
    constexpr int kChargeDecimals = 3, kMostDecimals = 9;
    const double error = candidate.StandardError * 1e19;
    if (!(error > 0) || !std::isfinite(error))
        return kChargeDecimals;
    // The place of its first significant digit once rounded: 0,00049 shows as 0,0005.
    int decimals = kChargeDecimals;
    while (decimals < kMostDecimals && std::round(error * std::pow(10.0, decimals)) == 0)
        ++decimals;
    return decimals;
}

bool IsPlausibleCharge(double charge)
{
    const double size = std::fabs(charge);
    return std::isfinite(size) && size >= kSmallestPlausibleCharge &&
           size <= kMostElementaryCharges * static_cast<double>(kElementaryCharge);
}

bool FitsSomeMultiple(double charge, double uncertainty)
{
    const double size = std::fabs(charge), reach = kFittingDeviations * std::fabs(uncertainty);
    // The multiples n with (q − reach)/n ≤ e′_high and (q + reach)/n ≥ e′_low.
    const double fewest = std::max(1.0, std::ceil((size - reach) / kHighestElementaryCharge));
    const double most = std::floor((size + reach) / kLowestElementaryCharge);
    return fewest <= most;
}

namespace {

// The χ² that ν degrees of freedom exceed with 5 % probability (Wilson and Hilferty's cube, within
// 3 % of the exact value from ν = 1 on).
double ChiSquareBound95(int degreesOfFreedom)
{
    const double nu = degreesOfFreedom, a = 2 / (9 * nu);
    const double cube = 1 - a + 1.6448536269514722 * std::sqrt(a);
    return nu * cube * cube * cube;
}

struct Used {
    double Size;   // |q|
    double Weight; // 1/σ²
};

// The candidate of one set of multiples, from its sums: e′ = Σ n·q·w / Σ n²·w, χ² = Σ q²·w − (Σ n·q·w)² / Σ n²·w.
struct Stretch {
    double Charge;
    double ChiSquare;
    double SumNN; // Σ n²·w: the mean's variance is its inverse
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

// How much better the charges are explained as multiples of some e′ in the range than as charges
// of any size: per reading, the chance of lying so close to a multiple (e′ over σ·√(2π), times
// e^(−z²/2)) against lying anywhere within e′ of it; then e′ weighed over the range, each set of
// multiples by the width of its fit (√(2π)·its standard error) over the range (Laplace's method).
// `scale` widens every σ by its root where the scatter stands in for them.
double Evidence(const std::vector<Used>& used, const std::vector<Stretch>& fits, double scale)
{
    constexpr double rootTwoPi = 2.5066282746310002;
    double logSigmas = 0;
    for (const Used& u : used)
        logSigmas += 0.5 * std::log(scale / u.Weight);
    double evidence = 0;
    for (const Stretch& f : fits) {
        const double logLikelihood = static_cast<double>(used.size()) * std::log(f.Charge / rootTwoPi) - logSigmas -
            f.ChiSquare / (2 * scale);
        const double width = rootTwoPi * std::sqrt(scale / f.SumNN) / (kHighestElementaryCharge - kLowestElementaryCharge);
        evidence += std::exp(std::min(logLikelihood, 700.0)) * width;
    }
    return evidence;
}

// The readings the estimate can use, as sizes and weights; what it cannot use is counted or named
// in the estimate. False when a reading is no charge at all (the estimate is InvalidCharge).
bool CollectReadings(const std::vector<TChargeReading>& readings, std::vector<Used>& used, TChargeEstimate& estimate)
{
    for (std::size_t place = 0; place < readings.size(); ++place) {
        const TChargeReading& r = readings[place];
        if (!std::isfinite(r.Charge) || !std::isfinite(r.Uncertainty) || r.Charge == 0)
            return false;
        if (!IsPlausibleCharge(r.Charge)) {
            ++estimate.LeftOut;
            continue;
        }
        const double size = std::fabs(r.Charge);
        // No reading is better than a part in 10⁵: its weight stays finite.
        const double sigma = std::max(std::fabs(r.Uncertainty), 1e-5 * size);
        if (!FitsSomeMultiple(size, sigma)) {
            estimate.Unfitting.push_back(place);
            continue;
        }
        used.push_back({size, 1 / (sigma * sigma)});
    }
    return true;
}

// Every set of multiples whose best e′ lies in the search range, best fit first.
// The multiples change only where some q/e′ crosses a half: between two such points every e′
// gives the same multiples. As e′ grows each multiple falls by one at each crossing, so walking
// the crossings in order visits every set of multiples there is, each once, and the sums
// follow each change at constant cost.
std::vector<Stretch> FitsInRange(const std::vector<Used>& used)
{
    struct Crossing {
        double At;          // e′ where q/e′ = n + ½
        std::size_t Charge; // which charge
        int Above;          // its multiple for e′ just above
    };
    const auto eachCrossing = [&used](auto&& take) {
        for (std::size_t i = 0; i < used.size(); ++i) {
            const double q = used[i].Size;
            for (int n = std::max(1, static_cast<int>(q / kHighestElementaryCharge - 0.5));
                 q / (n + 0.5) > kLowestElementaryCharge; ++n)
                if (q / (n + 0.5) < kHighestElementaryCharge)
                    take(Crossing{q / (n + 0.5), i, n});
        }
    };
    std::size_t count = 0; // counted first: a log of 10^6 readings has millions of crossings
    eachCrossing([&count](const Crossing&) { ++count; });
    std::vector<Crossing> crossings;
    crossings.reserve(count);
    eachCrossing([&crossings](const Crossing& x) { crossings.push_back(x); });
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
            fits.push_back({e, std::max(0.0, sumQQ - sumNQ * e), sumNN});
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
    std::sort(fits.begin(), fits.end(), [](const Stretch& a, const Stretch& b) { return a.ChiSquare < b.ChiSquare; });
    return fits;
}

// How far apart two candidates' χ² must lie to be told apart, and by what the standard error is
// scaled. The uncertainties name what limits each reading; they are trusted unless the best fit
// scatters beyond them by more than chance allows (its χ² above the 95 % bound for N − 1 degrees of
// freedom: a droplet read while it moved, a stopwatch stopped late). Then the scatter stands in
// for them (the usual scale factor χ²/(N − 1)), and since a scatter of few readings is itself
// uncertain, the bounds become Student's t for N − 1 degrees of freedom: for 3 readings the
// 3σ bound for two candidates is t = 19 rather than 3, and the standard error grows by t/2 = 2.3
// so that ±2 of it still cover e in 95 of 100 lessons.
struct Bounds {
    bool FromScatter = false;
    double ChiSquarePerFreedom = 1;
    double Distinct = kIndistinguishableChiSquare; // χ² difference
    double ErrorScale = 1;                         // of the variance
};
Bounds BoundsFor(double bestChiSquare, int readings)
{
    Bounds b;
    const int freedom = readings - 1;
    b.ChiSquarePerFreedom = bestChiSquare / freedom;
    b.FromScatter = bestChiSquare > ChiSquareBound95(freedom) && b.ChiSquarePerFreedom > 1;
    if (b.FromScatter) {
        const double t3 = StudentQuantile(kIndistinguishableProbability, freedom);
        const double t2 = StudentQuantile(0.97725, freedom) / 2; // the two-sided 95.45 % of ±2σ
        b.Distinct = t3 * t3 * b.ChiSquarePerFreedom;
        b.ErrorScale = b.ChiSquarePerFreedom * t2 * t2;
    }
    return b;
}

// The candidates the readings cannot tell apart from the best, best first; values within one
// another's uncertainty count once.
std::vector<TChargeCandidate> Candidates(const std::vector<Used>& used, const std::vector<Stretch>& fits, const Bounds& bounds)
{
    std::vector<TChargeCandidate> candidates;
    for (const Stretch& f : fits) {
        if (f.ChiSquare - fits.front().ChiSquare >= bounds.Distinct || candidates.size() == kMostCandidates)
            break;
        TChargeCandidate c = Describe(used, f.Charge, bounds.ErrorScale);
        const bool known = std::any_of(candidates.begin(), candidates.end(), [&](const TChargeCandidate& k) {
            return std::fabs(k.ElementaryCharge - c.ElementaryCharge) <= std::max(k.StandardError, c.StandardError);
        });
        if (!known)
            candidates.push_back(std::move(c));
    }
    return candidates;
}

} // namespace

TChargeEstimate EstimateElementaryCharge(const std::vector<TChargeReading>& readings)
{
    using Outcome = TChargeEstimate::Outcome;
    TChargeEstimate estimate;
    std::vector<Used> used;
    if (!CollectReadings(readings, used, estimate)) {
        estimate.Result = Outcome::InvalidCharge;
        return estimate;
    }
    estimate.Readings = static_cast<int>(used.size());
    if (estimate.Readings < kReadingsForEstimate) {
        estimate.Result = Outcome::TooFewReadings;
        return estimate;
    }
    const std::vector<Stretch> fits = FitsInRange(used);
    if (fits.empty()) {
        estimate.Result = Outcome::NoFit;
        return estimate;
    }
    const Bounds bounds = BoundsFor(fits.front().ChiSquare, estimate.Readings);
    estimate.FromScatter = bounds.FromScatter;
    estimate.Evidence = Evidence(used, fits, bounds.FromScatter ? bounds.ChiSquarePerFreedom : 1);
    estimate.Candidates = Candidates(used, fits, bounds);
    const std::vector<int>& best = estimate.Candidates.front().Multiples;
    estimate.CommonFactor = std::accumulate(best.begin(), best.end(), 0, [](int a, int b) { return std::gcd(a, b); });
    const TChargeCandidate& first = estimate.Candidates.front();
    if (estimate.Candidates.size() > 1)
        estimate.Result = Outcome::Ambiguous;
    else if (estimate.Evidence < kStrongEvidence)
        estimate.Result = Outcome::MaybeChance;
    else if (first.StandardError > kLargestRelativeError * first.ElementaryCharge)
        estimate.Result = Outcome::Imprecise;
    else
        estimate.Result = Outcome::Unique;
    return estimate;
}
