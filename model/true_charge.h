// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"

#include <optional>

// The charge a clicked droplet really carried, in elementary charges with its physical sign, worked
// out from its own reading for the teacher: at the voltage U the droplet moved at its steady speed
// v, where the electric force balances weight and Stokes friction, |q|·|U|/d = m·g + 6πηr·v. Exact
// for a click reading (the radius as clicked, the drift of that moment), so no file needs to hold a
// charge. None where the reading does not hold it: a fall row (its radius is the pupil's), a radius
// known only rounded (a CSV export's), a mean drift under Brownian motion, 0 V, or a result that
// lies off a whole number.
std::optional<long> TrueChargeNumber(const TMeasurement& reading);
