// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/charge_histogram.h"
#include "model/reading_charge.h"

#include <cmath>

// Picks the charges worth showing from a log's rows and counts their sizes in bins of |q|/e.
// ChargeHistogram and CountAt round to a bin in the same way, so a multiple looks up the bin its
// charges went to.
std::vector<double> HistogramCharges(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons)
{
    std::vector<double> charges;
    for (std::size_t i = 0; i < rows.size() && i < reasons.size(); ++i) {
        if (reasons[i] == TLeftOut::None || reasons[i] == TLeftOut::Implausible)
            charges.push_back(std::fabs(*ReadingCharge(rows[i])));
    }
    return charges;
}

THistogram ChargeHistogram(const std::vector<double>& charges, int binsPerCharge)
{
    THistogram histogram;
    histogram.BinsPerCharge = binsPerCharge;
    // One bin more than the product, for the last multiple: 11 · 10 + 1 = 111 bins, 0 to 110.
    histogram.Bins.assign(static_cast<std::size_t>(kHistogramMultiples * binsPerCharge + 1), 0);
    const int bins = static_cast<int>(histogram.Bins.size());
    for (double q : charges) {
        const double bin = std::floor(std::fabs(q) / static_cast<double>(kElementaryCharge) * binsPerCharge + 0.5);
        // Tested as a double, before the cast: a value too large for an int goes to Outside.
        if (std::isfinite(bin) && bin >= 0 && bin < bins)
            ++histogram.Bins[static_cast<std::size_t>(bin)];
        else
            ++histogram.Outside;
    }
    return histogram;
}

int THistogram::CountAt(double multiple) const
{
    const double bin = std::floor(multiple * BinsPerCharge + 0.5);
    return bin >= 0 && bin < static_cast<double>(Bins.size()) ? Bins[static_cast<std::size_t>(bin)] : 0;
}

int HistogramBinsPerCharge(double pixelsPerCharge, int narrowestBar)
{
    // Finest first: 60 pixels per e and bars of 10 give 5, as 60/10 < 11 but 60/5 = 12.
    for (int bins : {kFinestHistogramBins, 5, 4, 2})
        if (pixelsPerCharge / bins >= narrowestBar + 1)
            return bins;
    return 1;
}
