// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/row_pairing.h"

#include <cmath>
#include <unordered_map>

namespace {

constexpr double kLargestMultiple = 1e15; // whole e, far within a long

bool MayPair(const TMeasurement& m)
{
    return m.Droplet != 0 && m.Voltage != 0 && Counts(m);
}

std::optional<TPairing> Pairing(const TMeasurement& before, const TMeasurement& now)
{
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

} // namespace

std::optional<TPairing> PairingOf(const std::vector<TMeasurement>& rows, std::size_t row)
{
    const TMeasurement& now = rows.at(row);
    if (!MayPair(now))
        return std::nullopt;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        const TMeasurement& before = rows[earlier];
        if (before.Droplet == now.Droplet && before.Voltage != now.Voltage && MayPair(before))
            return Pairing(before, now);
    }
    return std::nullopt;
}

std::vector<std::optional<TPairing>> PairingsOf(const std::vector<TMeasurement>& rows)
{
    // The earliest row at another voltage is the droplet's first row that may pair, unless that one
    // has this row's voltage: then it is the first at a voltage other than that first one's.
    struct TFirsts {
        std::size_t First = 0;
        std::optional<std::size_t> FirstOtherVoltage;
    };
    std::unordered_map<std::uint64_t, TFirsts> firsts;
    std::vector<std::optional<TPairing>> pairings(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TMeasurement& now = rows[row];
        if (!MayPair(now))
            continue;
        const auto [known, added] = firsts.try_emplace(now.Droplet, TFirsts{row, std::nullopt});
        if (added)
            continue;
        TFirsts& f = known->second;
        if (rows[f.First].Voltage != now.Voltage) {
            pairings[row] = Pairing(rows[f.First], now);
            if (!f.FirstOtherVoltage)
                f.FirstOtherVoltage = row;
        } else if (f.FirstOtherVoltage) {
            pairings[row] = Pairing(rows[*f.FirstOtherVoltage], now);
        }
    }
    return pairings;
}
