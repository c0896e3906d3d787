// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/physical_constants.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Whether X-rays acted on a droplet between its previous row and this one, and if so whether its
// charge changed: known for this run's droplets, whose charges are in the table (no file holds one).
enum class TChargeAfterXrays : std::uint8_t {
    NotIrradiated, // no X-rays since the previous row, or no previous row of this droplet in this run
    Unchanged,
    Changed
};

// How a reading's radius was found: read on a click on the floating droplet, or worked out from its
// fall over the scale lines with the voltage off (a further method would be a kind of its own).
enum class TReadingKind { Click, Fall };

// One reading taken when a droplet was clicked: the plate voltage, the droplet's radius and how
// fast it was moving vertically at that moment (how well it floated).
struct TMeasurement {
    int Number = 0;          // 1, 2, ... in the order taken
    double Voltage = 0;      // volts
    double Radius = 0;       // metres
    double Drift = 0;        // m/s, positive upward; NaN: none recorded
    std::uint64_t Droplet = 0; // which droplet (its identity in the table); 0: not known
    bool IncludeAnyway = false; // the pupil counts a moving reading all the same
    TReadingKind Kind = TReadingKind::Click; // how r was found
    double VoltageStep = 1;      // V: the step of the latest voltage change, how closely the balance was set
    double FallSeconds = 0;      // fall rows: the stopwatch's time as shown, to kStopwatchStep
    int FallGaps = 0;            // fall rows: the line gaps fallen
    double FallRealSeconds = 0;  // fall rows: the real seconds the stopwatch ran (0: not known), for the pace
    bool Brownian = false;       // taken under Brownian motion
    double DriftUncertainty = 0; // m/s: the drift's own σ where it is a mean over a while (Brownian motion)
    TChargeAfterXrays AfterXrays = TChargeAfterXrays::NotIrradiated; // since this droplet's previous row
    double RadiusRounding = 0;   // m: the step r was rounded to where only a rounded r is known (a CSV's 0.01 µm); 0: exact
};

// The highest number a row gets, and so the most rows a log holds: the log takes no reading beyond
// it, and a saved log with more is no log of this program. No lesson comes near it.
inline constexpr int kHighestRowNumber = 1'000'000;

// The stopwatch shows hundredths of a second; a fall row keeps its time as shown.
inline constexpr double kStopwatchStep = 0.01; // s

// A fall row counts the scale's line gaps fallen, from one to the six below the lens's centre.
inline constexpr int kFewestFallGaps = 1;
inline constexpr int kMostFallGaps = 6;

// A droplet counts as floating while it drifts no faster than this. 1 V off balance changes the
// force by q·1 V/d; for a droplet of middle size (0.70 µm, 5 e, floating at about 92 V) that gives
// a drift of its fall speed / 92, about 0.56 µm/s. A whole-volt setting is within 0.5 V of balance,
// but small droplets floating at high voltages drift faster than this even there: tenths of a volt
// hold every droplet the spray makes (the simulated lessons check each kind).
inline constexpr double kFloatingDriftLimit = 0.5e-6; // m/s

// A drift of NaN: none recorded (a click under Brownian motion before the droplet was watched).
inline bool HasDrift(const TMeasurement& m)
{
    return !std::isnan(m.Drift);
}

// Moving: the drift is beyond the limit, by more than twice its own uncertainty where it is a mean
// over a while (Brownian motion). Without a drift recorded, nothing says it moved.
inline bool IsMoving(const TMeasurement& m)
{
    const double allowed = kFloatingDriftLimit + 2 * m.DriftUncertainty;
    return m.Drift > allowed || m.Drift < -allowed;
}

// Whether the reading goes into histogram and estimate: floating ones do, moving ones only when
// the pupil includes them.
inline bool Counts(const TMeasurement& m)
{
    return !IsMoving(m) || m.IncludeAnyway;
}

// The charge of a floating droplet, q = −(4/3)·π·ρ·g·d·r³/U in coulombs; none at 0 V, where no
// voltage holds the droplet and the formula would divide by zero. U > 0 is the upper plate
// positive: the field points down, so a droplet it holds up is negative. With the polarity
// reversed U is negative and q positive.
std::optional<double> ChargeOf(double voltage, double radius);
// The other way round: the radius that gives this charge at this voltage; none where no radius does.
std::optional<double> RadiusOf(double voltage, double charge);

// The stopwatch's time rounded to what it shows, and the radius from a fall over `gaps` line
// gaps in that time (Stokes: r = √(9ηv / 2ρg), v = gaps · line gap / t).
double ShownFallSeconds(long double elapsedSeconds);
double FallRowRadius(int gaps, double seconds);

// Tenths of a volt are shown for a reading whose voltage has tenths or was set in tenths, whole
// volts otherwise: what is shown is the voltage its charge was computed from.
int VoltageDecimals(const TMeasurement& m);
// One format for a column of voltages: tenths for every row once any row needs them.
int VoltageDecimals(const std::vector<TMeasurement>& rows);
