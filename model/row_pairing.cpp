// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_pairing.h"

#include <cmath>

namespace {
constexpr double kLargestMultiple = 1e15; // whole e, far within a long
} // namespace

std::optional<TPairing> PairingOf(const std::vector<TMeasurement>& rows, std::size_t row)
{
    const TMeasurement& now = rows.at(row);
    if (now.Droplet == 0 || now.Voltage == 0 || !Counts(now))
        return std::nullopt;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        const TMeasurement& before = rows[earlier];
        if (before.Droplet != now.Droplet || before.Voltage == now.Voltage || before.Voltage == 0 || !Counts(before))
            continue;
        // Rows from files are read within the readings' limits; beyond them no whole number of e is told.
        const double earlierMultiple = *ChargeOf(before.Voltage, before.Radius) / static_cast<double>(kElementaryCharge);
        const double multiple = *ChargeOf(now.Voltage, now.Radius) / static_cast<double>(kElementaryCharge);
        if (!(std::fabs(earlierMultiple) < kLargestMultiple) || !(std::fabs(multiple) < kLargestMultiple))
            return std::nullopt;
        TPairing pairing;
        pairing.EarlierNumber = before.Number;
        pairing.VoltageRatio = before.Voltage / now.Voltage;
        pairing.EarlierMultiple = std::lround(earlierMultiple);
        pairing.Multiple = std::lround(multiple);
        if (pairing.EarlierMultiple < 0) { // the fraction's sign in front: −1/2, not 1/−2
            pairing.EarlierMultiple = -pairing.EarlierMultiple;
            pairing.Multiple = -pairing.Multiple;
        }
        return pairing;
    }
    return std::nullopt;
}
