// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/charge_record.h"

#include "model/droplet_table.h"

// Stores charges by droplet identity rather than by slot, so that a later comparison looks each
// droplet up afresh and skips those that are gone.
TChargeRecord RecordCharges()
{
    TChargeRecord record;
    for (int i = 1; i <= DropletCount; ++i)
        record.Charges.emplace_back(Droplets.Identity(i), Droplets[i].Charge);
    return record;
}

TChargeChanges ChargeChangesSince(const TChargeRecord& record, std::uint64_t watched)
{
    TChargeChanges changes;
    for (const auto& [identity, charge] : record.Charges) {
        const int slot = SlotOfDroplet(identity);
        if (slot == 0)
            continue; // it has left the lens
        const bool changed = Droplets[slot].Charge != charge;
        ++changes.Compared;
        changes.Changed += changed ? 1 : 0;
        // Identity 0 stands for no watched droplet; WatchedChanged then stays empty, as it does
        // when the watched one is gone.
        if (identity == watched && watched != 0)
            changes.WatchedChanged = changed;
    }
    return changes;
}
