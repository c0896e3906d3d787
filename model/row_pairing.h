// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"

#include <cstddef>
#include <optional>
#include <vector>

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
// PairingOf for every row at once, in one pass (an export of a million rows asks for each).
std::vector<std::optional<TPairing>> PairingsOf(const std::vector<TMeasurement>& rows);
