// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The droplets' charges at one moment (a short exposure's start), to tell afterwards which of them
// the X-rays changed.
struct TChargeRecord {
    std::vector<std::pair<std::uint64_t, double>> Charges; // identity, charge
};
TChargeRecord RecordCharges(); // of the droplets in the table now

// What changed since the record, among the droplets still in the lens that were there then.
struct TChargeChanges {
    int Compared = 0; // droplets in both
    int Changed = 0;
    std::optional<bool> WatchedChanged; // the watched droplet's, when it is among them
};
TChargeChanges ChargeChangesSince(const TChargeRecord& record, std::uint64_t watched);
