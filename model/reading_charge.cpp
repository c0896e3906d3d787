// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_charge.h"

#include "model/droplet_dynamics.h"

#include <cmath>

namespace {

// Turns a reading into the charge to count: the formula's charge, scaled by drift over fall speed
// where IsDriftCorrected holds.
double FallSpeedOf(const TMeasurement& m)
{
    return static_cast<double>(FallSpeed(static_cast<long double>(m.Radius)));
}

} // namespace

bool IsDriftCorrected(const TMeasurement& m)
{
    return m.Brownian && HasDrift(m) && m.Voltage != 0 && m.Radius > 0;
}

std::optional<double> ReadingCharge(const TMeasurement& m)
{
    const std::optional<double> q = ChargeOf(m.Voltage, m.Radius);
    if (!q || !IsDriftCorrected(m))
        return q;
    // A drift of minus half the fall speed halves the formula's charge.
    return *q * (1 + m.Drift / FallSpeedOf(m));
}

bool IsDriftTooUncertain(const TMeasurement& m)
{
    // Negated so that a NaN on either side counts as too uncertain.
    return IsDriftCorrected(m) && !(std::fabs(FallSpeedOf(m) + m.Drift) >= 3 * m.DriftUncertainty);
}
