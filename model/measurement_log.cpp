// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurement_log.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::optional<double> ChargeOf(double voltage, double radius)
{
    if (voltage == 0)
        return std::nullopt;
    return static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance * radius * radius * radius /
                               voltage);
}

namespace {

int NearestMultiple(double charge, double e)
{
    return std::max(1, static_cast<int>(std::lround(charge / e)));
}

// With the multiples fixed, the e′ that minimises Σ (q/(n·e′) − 1)²: with a = q/n it is Σa² / Σa.
TChargeCandidate Fit(const std::vector<double>& charges, const std::vector<int>& multiples, double& optimum)
{
    TChargeCandidate c;
    c.Multiples = multiples;
    double sum = 0, sumSquares = 0;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const double single = charges[i] / multiples[i];
        sum += single;
        sumSquares += single * single;
    }
    optimum = sumSquares / sum;
    const auto n = static_cast<double>(charges.size());
    c.ElementaryCharge = sum / n;
    double variance = 0, scatter = 0;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const double single = charges[i] / multiples[i];
        variance += (single - c.ElementaryCharge) * (single - c.ElementaryCharge);
        scatter += (single / optimum - 1) * (single / optimum - 1);
    }
    c.StandardError = std::sqrt(variance / (n - 1)) / std::sqrt(n);
    c.Scatter = std::sqrt(scatter / n);
    return c;
}

} // namespace

TChargeEstimate EstimateElementaryCharge(const std::vector<double>& charges)
{
    TChargeEstimate estimate;
    estimate.Readings = static_cast<int>(charges.size());
    for (double q : charges)
        if (!std::isfinite(q) || q <= 0) {
            estimate.Result = TChargeEstimate::Outcome::InvalidCharge;
            return estimate;
        }
    if (estimate.Readings < kReadingsForEstimate) {
        estimate.Result = TChargeEstimate::Outcome::TooFewReadings;
        return estimate;
    }

    // The multiples change only where some q/e′ crosses a half: between two such points every e′
    // gives the same multiples. As e′ grows each multiple can only fall, by one at each crossing,
    // so walking the crossings in order visits every set of multiples there is, each once; the
    // sums of q/n and (q/n)² follow each change, so a step costs the same for any number of charges.
    struct Crossing {
        double At;          // e′ where q/e′ = n + ½
        std::size_t Charge; // which charge
        int Above;          // its multiple for e′ just above
    };
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const double q = charges[i];
        for (int n = std::max(1, static_cast<int>(q / kHighestElementaryCharge - 0.5));
             q / (n + 0.5) > kLowestElementaryCharge; ++n)
            if (q / (n + 0.5) < kHighestElementaryCharge)
                crossings.push_back({q / (n + 0.5), i, n});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.At < b.At; });

    std::vector<TChargeCandidate> candidates;
    std::vector<int> multiples(charges.size());
    double sum = 0, sumSquares = 0;
    const double firstEnd = crossings.empty() ? kHighestElementaryCharge : crossings.front().At;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        multiples[i] = NearestMultiple(charges[i], (kLowestElementaryCharge + firstEnd) / 2);
        const double single = charges[i] / multiples[i];
        sum += single;
        sumSquares += single * single;
    }
    std::size_t next = 0;
    double from = kLowestElementaryCharge;
    while (true) {
        const double to = next < crossings.size() ? crossings[next].At : kHighestElementaryCharge;
        // The sums' optimum Σa²/Σa must lie in this stretch for the multiples to be its own; the
        // few that pass this quick test are checked exactly.
        const double optimum = sumSquares / sum;
        const double margin = 1e-9 * optimum;
        if (to > from && optimum >= from - margin && optimum <= to + margin) {
            double exact = 0;
            TChargeCandidate c = Fit(charges, multiples, exact);
            bool consistent = exact >= kLowestElementaryCharge && exact <= kHighestElementaryCharge;
            for (std::size_t i = 0; consistent && i < charges.size(); ++i)
                consistent = NearestMultiple(charges[i], exact) == multiples[i];
            if (consistent)
                candidates.push_back(std::move(c));
        }
        if (next == crossings.size())
            break;
        from = crossings[next].At;
        for (; next < crossings.size() && crossings[next].At == from; ++next) {
            const Crossing& x = crossings[next];
            const double before = charges[x.Charge] / multiples[x.Charge];
            multiples[x.Charge] = x.Above;
            const double after = charges[x.Charge] / x.Above;
            sum += after - before;
            sumSquares += after * after - before * before;
        }
    }
    if (candidates.empty()) {
        estimate.Result = TChargeEstimate::Outcome::NoFit;
        return estimate;
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const TChargeCandidate& a, const TChargeCandidate& b) { return a.Scatter < b.Scatter; });

    // As good as the best: within twice the best's own scatter, and never finer than the 0.5 %
    // that whole-volt settings alone leave in a reading.
    const double best = candidates.front().Scatter;
    const double tolerance = 2 * std::max(best, kReadingPrecision);
    for (const TChargeCandidate& c : candidates)
        if (c.Scatter <= best + tolerance)
            estimate.Candidates.push_back(c);
    estimate.Result = estimate.Candidates.size() == 1 ? TChargeEstimate::Outcome::Unique
                                                       : TChargeEstimate::Outcome::Ambiguous;
    return estimate;
}

THistogram ChargeHistogram(const std::vector<double>& charges)
{
    THistogram histogram;
    for (double q : charges) {
        const double bin = std::floor(q / static_cast<double>(kElementaryCharge) * 10 + 0.5);
        if (std::isfinite(bin) && bin >= 0 && bin < kHistogramBins)
            ++histogram.Bins[static_cast<std::size_t>(bin)];
        else
            ++histogram.Outside;
    }
    return histogram;
}

std::string FixedText(double value, int decimals, const std::string& decimalSeparator)
{
    // A value that shows as zero is zero: no "-0,00" for a tiny negative drift.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "?";
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges,
                              const std::string& decimalSeparator)
{
    const auto number = [&](double value, int decimals) { return FixedText(value, decimals, decimalSeparator); };
    std::string csv = withCharges ? "Nr.;U in V;r in µm;q in 10^-19 C;q/e;Drift in µm/s;Hinweis;r aus\r\n"
                                  : "Nr.;U in V;r in µm;Drift in µm/s;Hinweis;r aus\r\n";
    for (const TMeasurement& m : measurements) {
        csv += std::to_string(m.Number) + ';' + number(m.Voltage, 0) + ';' + number(m.Radius * 1e6, 2) + ';';
        if (withCharges) {
            if (const auto q = ChargeOf(m.Voltage, m.Radius))
                csv += number(*q * 1e19, 3) + ';' + number(*q / static_cast<double>(kElementaryCharge), 2);
            else
                csv += ';';
            csv += ';';
        }
        csv += number(m.Drift * 1e6, 2) + ';';
        if (IsMoving(m))
            csv += m.IncludeAnyway ? "bewegt sich (mitgezählt)" : "bewegt sich";
        csv += m.RadiusFromFall ? ";Fallzeit\r\n" : ";Klick\r\n";
    }
    return csv;
}
