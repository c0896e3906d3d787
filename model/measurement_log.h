// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_estimate.h"
#include "model/physical_constants.h"

#include <cmath>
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
    double Drift = 0;        // m/s, positive upward; NaN: none recorded
    std::uint64_t Droplet = 0; // which droplet (its identity in the table); 0: not known
    bool IncludeAnyway = false; // the pupil counts a moving reading all the same
    bool RadiusFromFall = false; // r measured by the fall method, not read from a click
    double VoltageStep = 1;      // V: the step of the latest voltage change, how closely the balance was set
    double FallSeconds = 0;      // fall rows: the stopwatch's time as shown, to kStopwatchStep
    int FallGaps = 0;            // fall rows: the line gaps fallen
    double FallRealSeconds = 0;  // fall rows: the real seconds the stopwatch ran (0: not known), for the pace
    bool Brownian = false;       // taken under Brownian motion
    double DriftUncertainty = 0; // m/s: the drift's own σ where it is a mean over a while (Brownian motion)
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

// The stopwatch's time rounded to what it shows, and the radius from a fall over `gaps` line
// gaps in that time (Stokes: r = √(9ηv / 2ρg), v = gaps · line gap / t).
double ShownFallSeconds(long double elapsedSeconds);
double FallRowRadius(int gaps, double seconds);

// Why a reading with a charge stays out of the estimate, or None. Repeated: in a log, the same
// droplet at the same voltage as an earlier row that counts (a fall row timed after its click
// reading was taken): one droplet's charge counts once, with the earlier row.
enum class TLeftOut { None, NoCharge, Moving, Implausible, Repeated };
TLeftOut WhyLeftOut(const TMeasurement& m); // the row alone: never Repeated
inline bool SameReading(const TMeasurement& a, const TMeasurement& b)
{
    return a.Droplet != 0 && a.Droplet == b.Droplet && a.Voltage == b.Voltage;
}
// Every row's reason in one pass; `repeats` (when given) gets the place of the row a Repeated row repeats.
std::vector<TLeftOut> WhyLeftOut(const std::vector<TMeasurement>& rows, std::vector<std::size_t>* repeats = nullptr);
// One row's reason in its log, and the place of the row it repeats (for a view's visible rows).
TLeftOut WhyLeftOut(const std::vector<TMeasurement>& rows, std::size_t row, std::size_t* repeats = nullptr);

// The reading's charge with its uncertainty: every term of UncertaintyTermsOf in quadrature.
std::optional<TChargeReading> ReadingOf(const TMeasurement& m);

// The readings that go into the estimate, in the order of the rows (with their reasons, when the
// caller has them already).
std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows);
std::vector<TChargeReading> EstimateReadings(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons);

// The row numbers of places among the readings EstimateReadings gives (the rows that count, in order),
// such as the estimate's unfitting charges.
std::vector<int> RowNumbersOf(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons,
                              const std::vector<std::size_t>& places);

// An earlier row of the same droplet at another voltage: after a change of its charge the ratio
// of the voltages equals the inverse ratio of the charges, q₂/q₁ = U₁/U₂, whatever the radius.
struct TPairing {
    int EarlierNumber = 0;
    double VoltageRatio = 0;  // U₁/U₂, earlier over this row; negative across a reversal of polarity
    // n₂/n₁, the charges in whole e, as a fraction with n₁ ≥ 0 (n₂ negative across a reversal)
    long EarlierMultiple = 0;
    long Multiple = 0;
};
// Only between readings that count: a moving droplet's voltage says nothing about its charge.
std::optional<TPairing> PairingOf(const std::vector<TMeasurement>& rows, std::size_t row);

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

// The words of the CSV file, in German unless the window passes them in another language.
struct TCsvTexts {
    std::vector<std::string> Columns{"Nr.", "U in V", "r in µm", "q in 10^-19 C", "q/e", "Drift in µm/s", "Hinweis",
                                     "r aus", "Fallzeit in s", "Linienabstände", "in der Schätzung",
                                     "gleiches Tröpfchen"};
    std::string Moving = "bewegt sich";
    std::string MovingCounted = "bewegt sich (mitgezählt)";
    std::string LeftOut = "über 40 e oder unter 0,4 e: nicht in der Schätzung";
    std::string Click = "Klick";
    std::string Fall = "Fallzeit";
    std::string Yes = "ja";
    std::string No = "nein";
    std::string RowNumber = "Nr."; // before the earlier row's number in the pairing
    std::string Repeated = "zählt einmal, wie Nr."; // before the number of the row that counts
};

// The separator between a CSV file's cells: "," beside a decimal point, ";" beside a decimal comma
// (or any other), as the spreadsheets of each kind of locale expect when they open a file.
char CsvSeparator(const std::string& decimalSeparator);

// The log as CSV: the separator for the given decimal separator (the user's, whatever its length
// in UTF-8), a header line; a cell holding the separator is quoted; UTF-8 text (the caller writes
// the byte order mark). Charges are left empty where none can be computed.
std::string MeasurementsToCsv(const std::vector<TMeasurement>& measurements, bool withCharges = true,
                              const std::string& decimalSeparator = ",", const TCsvTexts& texts = {});

// Tenths of a volt are shown for a reading whose voltage has tenths or was set in tenths, whole
// volts otherwise: what is shown is the voltage its charge was computed from.
int VoltageDecimals(const TMeasurement& m);
// One format for a column of voltages: tenths for every row once any row needs them.
int VoltageDecimals(const std::vector<TMeasurement>& rows);

// A fixed-point number with the given decimals, independent of the C library's locale; never
// "-0" for a value that rounds to zero.
std::string FixedText(double value, int decimals, const std::string& decimalSeparator);
