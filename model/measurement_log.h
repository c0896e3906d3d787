// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
};

inline constexpr double kOilDensity = 875.3;       // kg/m^3, as on the info page
inline constexpr double kGravity = 9.81;           // m/s^2
inline constexpr double kPlateDistance = 6e-3;     // m
inline constexpr double kElementaryCharge = 1.602176462e-19; // C, as the droplets are charged

// The charge of a floating droplet, q = (4/3)·π·ρ·g·d·r³/U in coulombs; none at 0 V, where no
// voltage holds the droplet and the formula would divide by zero.
std::optional<double> ChargeOf(double voltage, double radius);

// The elementary charge that best explains the charges as whole multiples: searched over
// 1.3 .. 1.9·10⁻¹⁹ C, then the mean of the single estimates q/n with the multiples n it found.
// Spread is the standard deviation of those single estimates; it is large when the charges are
// not multiples of one charge.
struct TChargeEstimate {
    double ElementaryCharge = 0; // C
    double Spread = 0;           // C
    int Readings = 0;
};
std::optional<TChargeEstimate> EstimateElementaryCharge(const std::vector<double>& charges);

// Counts of q/e in bins of 0.1 e from 0 to 11 e (110 bins); values outside are not counted.
inline constexpr int kHistogramBins = 110;
std::vector<int> ChargeHistogram(const std::vector<double>& charges);

// The log as CSV for German spreadsheets: semicolons, decimal commas, a header line; UTF-8 text
// (the caller writes the byte order mark). Charges are left empty where none can be computed.
std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges = true);
