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
    // gives the same multiples. One e′ from each interval finds every set of multiples there is.
    std::vector<double> edges{kLowestElementaryCharge, kHighestElementaryCharge};
    for (double q : charges)
        for (int n = std::max(1, static_cast<int>(q / kHighestElementaryCharge - 0.5));
             q / (n + 0.5) > kLowestElementaryCharge; ++n)
            if (q / (n + 0.5) < kHighestElementaryCharge)
                edges.push_back(q / (n + 0.5));
    std::sort(edges.begin(), edges.end());

    std::vector<std::vector<int>> seen;
    std::vector<TChargeCandidate> candidates;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const double probe = (edges[k] + edges[k + 1]) / 2;
        std::vector<int> multiples;
        for (double q : charges)
            multiples.push_back(NearestMultiple(q, probe));
        if (std::find(seen.begin(), seen.end(), multiples) != seen.end())
            continue;
        seen.push_back(multiples);
        double optimum = 0;
        TChargeCandidate c = Fit(charges, multiples, optimum);
        // A candidate is a true local best only if its own optimum keeps the same multiples.
        bool consistent = optimum >= kLowestElementaryCharge && optimum <= kHighestElementaryCharge;
        for (std::size_t i = 0; consistent && i < charges.size(); ++i)
            consistent = NearestMultiple(charges[i], optimum) == multiples[i];
        if (consistent)
            candidates.push_back(std::move(c));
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
