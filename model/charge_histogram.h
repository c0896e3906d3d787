// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/rows_in_estimate.h"

#include <vector>

// The charges the histogram shows, as sizes: every reading that counts once, and those too large
// or too small for the estimate (they show where they lie); not the moving ones, the repeated ones
// or those without a charge.
std::vector<double> HistogramCharges(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons);

// Counts of |q|/e from 0 to kHistogramMultiples e in bins of 1/BinsPerCharge e centred on the
// multiples of that width: with 10, bin k holds [k/10 − 0.05, k/10 + 0.05), so a whole multiple
// lies in the middle of its bin. Charges outside that range are counted apart.
inline constexpr int kHistogramMultiples = 11;
inline constexpr int kFinestHistogramBins = 10; // per e
struct THistogram {
    int BinsPerCharge = kFinestHistogramBins;
    std::vector<int> Bins = std::vector<int>(kHistogramMultiples * kFinestHistogramBins + 1, 0);
    int Outside = 0;
    int CountAt(double multiple) const; // in the bin that holds this many e
};
THistogram ChargeHistogram(const std::vector<double>& charges, int binsPerCharge = kFinestHistogramBins);
// The finest bins per e (10, 5, 4, 2 or 1: each keeps whole multiples in a bin's middle) whose bars,
// at this many pixels per e, are at least `narrowestBar` wide with a pixel between neighbours.
int HistogramBinsPerCharge(double pixelsPerCharge, int narrowestBar);
