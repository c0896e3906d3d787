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
// Two candidates whose χ² differ by less than this cannot be told apart by the readings: a 3σ
// bound while the readings' own uncertainties are trusted. Where the scatter is used instead (see
// EstimateElementaryCharge), the bound is Student's t for the same probability, much wider for
// few readings.
inline constexpr double kIndistinguishableChiSquare = 9;
inline constexpr double kIndistinguishableProbability = 0.99865; // one-sided, the 3σ of a normal distribution
// A reading fits a multiple of some e′ in the search range when it lies within this many of its
// standard deviations of one; one that fits none is left out and named.
inline constexpr double kFittingDeviations = 3;
// A value is given only where multiples of one e′ explain the charges at least this many times
// better than charges of any size would fit by chance: "strong" on the usual scale of such ratios.
// Three charges drawn at random from 1 … 10 e, each to 1 %, fit some e′ in the range as one value
// in about one lesson in seven without it, in fewer than one in a hundred with it (the simulated
// lessons print both); three good readings of a lesson give a value in about half the lessons,
// five in more than nine of ten.
inline constexpr double kStrongEvidence = 20;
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
    double StandardError = 0;    // C: of that mean; where the scatter is used instead of the uncertainties, widened
                                 // by √(χ²/(N−1)) and by Student's t, so that ±2 of it cover e as often as for many readings
    double ChiSquare = 0;
    double Scatter = 0;          // relative: root mean square of (q/(n·e′) − 1)
    std::vector<int> Multiples;  // n for each charge used, in the order given
};
struct TChargeEstimate {
    // Imprecise: one candidate, but its standard error exceeds kLargestRelativeError (a few falls
    // timed over one line gap): the window gives its range instead of a value.
    // MaybeChance: one candidate, but charges of any size would fit some e′ about as well (few
    // readings of large charges, or coarse ones): no value is given.
    enum class Outcome { Unique, Imprecise, Ambiguous, MaybeChance, TooFewReadings, InvalidCharge, NoFit };
    Outcome Result = Outcome::TooFewReadings;
    std::vector<TChargeCandidate> Candidates; // best first; one when Unique
    int Readings = 0;                         // charges used
    int LeftOut = 0;                          // charges outside what a droplet can carry
    int CommonFactor = 1;                     // of the best candidate's multiples: > 1 when the charges share a factor
    std::vector<std::size_t> Unfitting;       // places (in the readings given) of charges no multiple of any e′ fits
    bool FromScatter = false;                 // the readings scatter beyond their uncertainties: the scatter was used
    double Evidence = 0;                      // how many times better multiples of one e′ explain the charges than chance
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

// The decimals e and its standard error are shown with, in 10⁻¹⁹ C: three, as a charge, and more
// where the standard error would round to nothing ("± 0,000"): then as many as give it one
// significant digit ("± 0,0004"), at most nine.
int EstimateDecimals(const TChargeCandidate& candidate);

// Whether a charge can be used: finite, at least half the lowest e′, at most kMostElementaryCharges.
bool IsPlausibleCharge(double charge);
// Whether some whole multiple n·e′ (n ≥ 1, e′ in the search range) lies within kFittingDeviations
// standard deviations of the charge's size: 0.6 e fits none, nor does 1.4 e (1.9·10⁻¹⁹ C < 1.4 e < 2 · 1.3·10⁻¹⁹ C).
bool FitsSomeMultiple(double charge, double uncertainty);

// Any number of readings and any charges: the work grows with the readings only (about 15 changes
// of multiples per reading in the search range), never with the size of a charge.
TChargeEstimate EstimateElementaryCharge(const std::vector<TChargeReading>& readings);
