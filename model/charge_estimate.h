// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// The elementary charge searched for between these two values.
inline constexpr double kLowestElementaryCharge = 1.3e-19; // C
inline constexpr double kHighestElementaryCharge = 1.9e-19; // C
inline constexpr int kReadingsForEstimate = 3;
// Charges larger than this many elementary charges (6.4·10⁻¹⁸ C), or smaller than half the lowest
// e′, cannot be a droplet of this apparatus or no whole multiple: they stay out of the estimate.
inline constexpr int kMostElementaryCharges = 40;
inline constexpr double kSmallestPlausibleCharge = kLowestElementaryCharge / 2; // C
// The same bounds as multiples of e, for the texts that name them ("über 40 e oder unter 0,4 e").
inline constexpr double kFewestElementaryCharges = kSmallestPlausibleCharge / 1.602176462e-19;
// Two candidates whose χ² differ by less than this (after scaling by the best fit's own χ² per
// degree of freedom where that exceeds 1) cannot be told apart by the readings: a 3σ bound.
inline constexpr double kIndistinguishableChiSquare = 9;
// No more candidates than a pupil can weigh are listed.
inline constexpr std::size_t kMostCandidates = 6;

// A single value of e is stated when its standard error is at most 0.8 %: even 2.5 standard errors
// off it lies within 2 % of e. Less precise readings bound e only roughly.
inline constexpr double kLargestRelativeError = 0.008;

// One charge with its uncertainty (one standard deviation). Either sign: a droplet floated with
// the plates' polarity reversed carries a negative charge; the estimate uses its size.
struct TChargeReading {
    double Charge = 0;      // C
    double Uncertainty = 0; // C
};

// What the charges say about e. Every candidate e′ in the search range explains each charge as a
// whole multiple n·e′; a candidate is given with the inverse-variance weighted mean of the single
// values q/n (weights n²/σ²) and that mean's standard error. χ² = Σ ((q − n·e′)/σ)² measures how
// well it fits. Candidates the readings cannot tell apart (charges that share a factor, such as 7,
// 7, 7 e, or too few and too coarse readings) are all listed, best first, and no single value is
// given; each further reading that tells them apart shortens the list.
struct TChargeCandidate {
    double ElementaryCharge = 0; // C: the weighted mean of q/n
    double StandardError = 0;    // C: of that mean, widened by √(χ²/(N−1)) where the scatter exceeds the uncertainties
    double ChiSquare = 0;
    double Scatter = 0;          // relative: root mean square of (q/(n·e′) − 1)
    std::vector<int> Multiples;  // n for each charge used, in the order given
};
struct TChargeEstimate {
    // Imprecise: one candidate, but its standard error exceeds kLargestRelativeError (a few falls
    // timed over one line gap): the window gives its range instead of a value.
    enum class Outcome { Unique, Imprecise, Ambiguous, TooFewReadings, InvalidCharge, NoFit };
    Outcome Result = Outcome::TooFewReadings;
    std::vector<TChargeCandidate> Candidates; // best first; one when Unique
    int Readings = 0;                         // charges used
    int LeftOut = 0;                          // charges outside what a droplet can carry
    int CommonFactor = 1;                     // of the best candidate's multiples: > 1 when the charges share a factor
};

// Single values q/n scattering by more than this share of e mean the charges are no clear
// multiples: a unique value is given with that warning.
inline constexpr double kWideScatter = 0.03;
inline bool ScattersWidely(const TChargeCandidate& candidate)
{
    return candidate.Scatter > kWideScatter;
}

// An imprecise value is given as a range of ± this many standard errors.
inline constexpr double kRangeStandardErrors = 2;
struct TChargeRange {
    double Low = 0;  // C
    double High = 0; // C
};
inline TChargeRange RangeOf(const TChargeCandidate& candidate)
{
    return {candidate.ElementaryCharge - kRangeStandardErrors * candidate.StandardError,
            candidate.ElementaryCharge + kRangeStandardErrors * candidate.StandardError};
}

// Whether a charge can be used: finite, at least half the lowest e′, at most kMostElementaryCharges.
bool IsPlausibleCharge(double charge);

// Any number of readings and any charges: the work grows with the readings only (about 15 changes
// of multiples per reading in the search range), never with the size of a charge.
TChargeEstimate EstimateElementaryCharge(const std::vector<TChargeReading>& readings);
