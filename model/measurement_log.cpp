// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurement_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

std::optional<double> ChargeOf(double voltage, double radius)
{
    if (voltage == 0)
        return std::nullopt;
    return 4.0 / 3.0 * std::numbers::pi * kOilDensity * kGravity * kPlateDistance * radius * radius * radius / voltage;
}

namespace {

double NearestMultiple(double charge, double e)
{
    return std::max(1.0, std::round(charge / e));
}

// How badly e explains the charges: the squared relative distances of q/e from the nearest whole
// multiple (at least 1). Relative, because a reading's error grows with the charge.
double Misfit(const std::vector<double>& charges, double e)
{
    double sum = 0;
    for (double q : charges) {
        const double n = NearestMultiple(q, e);
        const double relative = (q / e - n) / n;
        sum += relative * relative;
    }
    return sum;
}

} // namespace

std::optional<TChargeEstimate> EstimateElementaryCharge(const std::vector<double>& charges)
{
    if (charges.empty())
        return std::nullopt;
    constexpr double kLow = 1.3e-19;
    constexpr double kHigh = 1.9e-19;
    constexpr int kSteps = 6000; // 10⁻²³ C apart
    double best = kLow;
    double bestMisfit = Misfit(charges, kLow);
    for (int i = 1; i <= kSteps; ++i) {
        const double e = kLow + (kHigh - kLow) * i / kSteps;
        const double misfit = Misfit(charges, e);
        if (misfit < bestMisfit) {
            bestMisfit = misfit;
            best = e;
        }
    }
    // With the multiples fixed, each reading gives its own e = q/n; the estimate is their mean.
    std::vector<double> singles;
    double sum = 0;
    for (double q : charges) {
        singles.push_back(q / NearestMultiple(q, best));
        sum += singles.back();
    }
    TChargeEstimate estimate;
    estimate.ElementaryCharge = sum / static_cast<double>(singles.size());
    estimate.Readings = static_cast<int>(charges.size());
    double variance = 0;
    for (double single : singles)
        variance += (single - estimate.ElementaryCharge) * (single - estimate.ElementaryCharge);
    estimate.Spread = singles.size() > 1 ? std::sqrt(variance / static_cast<double>(singles.size() - 1)) : 0;
    return estimate;
}

std::vector<int> ChargeHistogram(const std::vector<double>& charges)
{
    std::vector<int> bins(kHistogramBins, 0);
    for (double q : charges) {
        const double multiple = q / kElementaryCharge;
        const int bin = static_cast<int>(std::floor(multiple * 10));
        if (multiple >= 0 && bin >= 0 && bin < kHistogramBins)
            ++bins[static_cast<std::size_t>(bin)];
    }
    return bins;
}

namespace {

std::string Decimal(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace

std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges)
{
    std::string csv = withCharges ? "Nr.;U in V;r in µm;q in 10^-19 C;q/e;Drift in µm/s\r\n"
                                  : "Nr.;U in V;r in µm;Drift in µm/s\r\n";
    for (const TMeasurement& m : measurements) {
        csv += std::to_string(m.Number) + ';' + Decimal(m.Voltage, 0) + ';' + Decimal(m.Radius * 1e6, 2) + ';';
        if (withCharges) {
            if (const auto q = ChargeOf(m.Voltage, m.Radius))
                csv += Decimal(*q * 1e19, 3) + ';' + Decimal(*q / kElementaryCharge, 2);
            else
                csv += ';';
            csv += ';';
        }
        csv += Decimal(m.Drift * 1e6, 2) + "\r\n";
    }
    return csv;
}
