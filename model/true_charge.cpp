// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/true_charge.h"

#include "model/droplet_dynamics.h"
#include "model/physical_constants.h"

#include <cmath>

namespace {
// A droplet's charge is a whole number of e; a reading that gives more than this off one was not
// taken at the droplet's steady speed.
constexpr long double kOffWholeNumber = 0.05L;
} // namespace

std::optional<long> TrueChargeNumber(const TMeasurement& reading)
{
    if (reading.Kind == TReadingKind::Fall || reading.RadiusRounding > 0 || reading.Brownian || !HasDrift(reading) ||
        reading.Voltage == 0 || !(reading.Radius > 0))
        return std::nullopt;
    const long double r = reading.Radius;
    const long double holding = DropletMass(r) * kGravity + kStokesDrag * r * static_cast<long double>(reading.Drift);
    // The force U·q′/d holds it, q′ positive when the upper plate positive lifts it: q = −q′.
    const long double multiple = -holding * kPlateDistance / static_cast<long double>(reading.Voltage) / kElementaryCharge;
    const long double whole = std::round(multiple);
    if (!std::isfinite(multiple) || std::fabs(multiple - whole) > kOffWholeNumber)
        return std::nullopt;
    return static_cast<long>(whole);
}
