// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"

#include <optional>

// The charge a reading stands for. Floating, q = −(4/3)·π·ρ·g·d·r³/U (ChargeOf). A droplet that
// drifts at v instead is held by a force that balances its weight and the Stokes friction:
// |q|·|U|/d = m·g + 6πηr·v, so q = ChargeOf(U, r)·(1 + v/v_f) with v_f its fall speed at 0 V.
// Under Brownian motion the drift is the mean the pupil watched, offset and jitter together: it
// is the best knowledge of the offset there is, and the reading is corrected by it. Without
// Brownian motion the drift of the moment is exact, and a reading that floats is counted as the
// formula gives it (a correction would make every click exact and hide what floating means).

// Whether the reading's charge is corrected for the drift it showed: a watched reading under
// Brownian motion, at a voltage.
bool IsDriftCorrected(const TMeasurement& m);
// The charge the log counts: ChargeOf, corrected where IsDriftCorrected; none at 0 V.
std::optional<double> ReadingCharge(const TMeasurement& m);
// A corrected reading whose charge the watched drift cannot tell from zero: within three of its
// standard deviations, |v_f + v| < 3·σ_v (a droplet watched too briefly for its size).
bool IsDriftTooUncertain(const TMeasurement& m);
