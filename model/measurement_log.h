// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/physical_constants.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One reading taken when a droplet was clicked: the plate voltage, the droplet's radius and how
// fast it was moving vertically at that moment (how well it floated).
struct TMeasurement {
    int Number = 0;          // 1, 2, ... in the order taken
    double Voltage = 0;      // volts
    double Radius = 0;       // metres
    double Drift = 0;        // m/s, positive upward
    std::uint64_t Droplet = 0; // which droplet (its identity in the table); 0: not known
    bool IncludeAnyway = false; // the pupil counts a moving reading all the same
    bool RadiusFromFall = false; // r measured by the fall method, not read from a click
};

// A droplet counts as floating while it drifts no faster than this. 1 V off balance changes the
// force by q·1 V/d; for a droplet of middle size (0.70 µm, 5 e, floating at about 92 V) that gives
// a drift of its fall speed / 92, about 0.56 µm/s. Whole-volt settings stay within 0.5 V of balance.
inline constexpr double kFloatingDriftLimit = 0.5e-6; // m/s

inline bool IsMoving(const TMeasurement& m)
{
    return m.Drift > kFloatingDriftLimit || m.Drift < -kFloatingDriftLimit;
}

// Whether the reading goes into histogram and estimate: floating ones do, moving ones only when
// the pupil includes them.
inline bool Counts(const TMeasurement& m)
{
    return !IsMoving(m) || m.IncludeAnyway;
}

// The charge of a floating droplet, q = (4/3)·π·ρ·g·d·r³/U in coulombs; none at 0 V, where no
// voltage holds the droplet and the formula would divide by zero.
std::optional<double> ChargeOf(double voltage, double radius);

// The elementary charge searched for between these two values.
inline constexpr double kLowestElementaryCharge = 1.3e-19; // C
inline constexpr double kHighestElementaryCharge = 1.9e-19; // C
inline constexpr int kReadingsForEstimate = 3;
// The relative precision of a reading at whole volts (0.5 V of about 100 V): candidates for e that
// differ by less than this cannot be told apart.
inline constexpr double kReadingPrecision = 0.005;

// What the charges say about e. Every candidate e′ in the search range explains each charge as a
// whole multiple n·e′; a candidate is given with the mean of the single values q/n and the
// standard error of that mean. When several candidates fit as well as the best within the
// readings' own scatter (charges that share a factor, such as 7, 7, 7 e), the readings cannot
// tell them apart: Candidates then holds all of them, best first, and no single value is given.
struct TChargeCandidate {
    double ElementaryCharge = 0; // C: the mean of q/n
    double StandardError = 0;    // C: standard deviation of q/n divided by √N
    double Scatter = 0;          // relative: root mean square of (q/(n·e′) − 1)
    std::vector<int> Multiples;  // n for each charge, in the order given
};
struct TChargeEstimate {
    enum class Outcome { Unique, Ambiguous, TooFewReadings, InvalidCharge, NoFit };
    Outcome Result = Outcome::TooFewReadings;
    std::vector<TChargeCandidate> Candidates; // best first; one when Unique
    int Readings = 0;
};
TChargeEstimate EstimateElementaryCharge(const std::vector<double>& charges);

// Counts of q/e in bins of 0.1 e centred on 0, 0.1, … 11.0 e: bin k holds [k/10 − 0.05, k/10 + 0.05),
// so a whole multiple lies in the middle of its bin. Charges outside that range are counted apart.
inline constexpr int kHistogramBins = 111;
struct THistogram {
    std::vector<int> Bins = std::vector<int>(kHistogramBins, 0);
    int Outside = 0;
};
THistogram ChargeHistogram(const std::vector<double>& charges);

// The log as CSV: semicolons, the given decimal separator (the user's, whatever its length in
// UTF-8), a header line; UTF-8 text (the caller writes the byte order mark). Charges are left
// empty where none can be computed.
std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges = true,
                              const std::string& decimalSeparator = ",");

// A fixed-point number with the given decimals, independent of the C library's locale; never
// "-0" for a value that rounds to zero.
std::string FixedText(double value, int decimals, const std::string& decimalSeparator);
