// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurement.h"

#include "model/droplet_dynamics.h"
#include "model/simulated_clock.h"

#include <algorithm>
#include <cmath>

// Conversions between a droplet's voltage, radius and charge, with the rounding of readings to
// shown figures; ChargeOf and RadiusOf solve one force balance in opposite directions.
std::optional<double> ChargeOf(double voltage, double radius)
{
    if (voltage == 0)
        return std::nullopt;
    return -static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance * radius * radius * radius /
                               voltage);
}

std::optional<double> RadiusOf(double voltage, double charge)
{
    const double cube = -static_cast<double>(charge * voltage / (kFourThirdsPi * kOilDensity * kGravity * kPlateDistance));
    // Written negated so that NaN is refused too; charge and voltage of the same sign give a
    // negative cube, and no radius.
    if (!(cube > 0) || !std::isfinite(cube))
        return std::nullopt;
    return std::cbrt(cube);
}

double ShownFallSeconds(long double elapsedSeconds)
{
    const double stepsPerSecond = std::round(1 / kStopwatchStep); // divided, so that 3.21 is the double nearest 3.21
    // 3.214 s becomes 321.4, then 321, then 3.21; 0.004 s becomes 0.
    return std::round(static_cast<double>(elapsedSeconds) * stepsPerSecond) / stepsPerSecond;
}

double FallRowRadius(int gaps, double seconds)
{
    return static_cast<double>(FallMethodRadius(gaps * kScaleLineGap, seconds));
}

int VoltageDecimals(const TMeasurement& m)
{
    // Rounded to whole tenths first: 91.99999 gives 920, so whole volts, while 92.3 gives 923.
    const bool hasTenths = std::llround(std::fabs(m.Voltage) * 10) % 10 != 0;
    return m.VoltageStep < 1 || hasTenths ? 1 : 0;
}

int VoltageDecimals(const std::vector<TMeasurement>& rows)
{
    const bool any = std::any_of(rows.begin(), rows.end(), [](const TMeasurement& m) { return VoltageDecimals(m) > 0; });
    return any ? 1 : 0;
}

