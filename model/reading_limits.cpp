// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_limits.h"

#include "model/voltage_scale.h"

#include <cmath>

namespace {

bool Within(double value, double lowest, double highest)
{
    return std::isfinite(value) && value >= lowest && value <= highest;
}

} // namespace

bool IsPlausibleReading(const TMeasurement& m)
{
    // 0 V or at least the half of a tenth: a voltage of 10⁻³⁰⁰ V would make any charge from any radius.
    if (!Within(m.Voltage, -kHighestVolts, kHighestVolts) ||
        (m.Voltage != 0 && std::fabs(m.Voltage) < kSmallestVoltageStep / 2))
        return false;
    if (!(m.Radius > 0) || !Within(m.Radius, 0, kLargestRadius))
        return false;
    // The drift is NaN where none was recorded.
    if (!std::isnan(m.Drift) && !Within(m.Drift, -kFastestDrift, kFastestDrift))
        return false;
    if (!Within(m.DriftUncertainty, 0, kFastestDrift))
        return false;
    if (!(m.VoltageStep > 0) || !Within(m.VoltageStep, 0, kHighestVolts))
        return false;
    if (!Within(m.FallSeconds, 0, kLongestTime) || !Within(m.FallRealSeconds, 0, kLongestTime))
        return false;
    // 0: not recorded (a fall row of an earlier version, or a click reading).
    return m.FallGaps >= 0 && m.FallGaps <= kMostFallGaps;
}
