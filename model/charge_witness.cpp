// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/charge_witness.h"

// Takes snapshots of a droplet and compares two of them, charge first: a differing charge means
// Changed whatever the pass counts, which decide only between equal charges.
TChargeWitness WitnessOf(const TDroplet& droplet, const TLab& lab)
{
    return {.IrradiatedPasses = lab.IrradiatedPasses(), .Charge = droplet.Charge};
}

TChargeAfterXrays AfterXrays(const TChargeWitness& earlier, const TChargeWitness& now)
{
    if (now.Charge != earlier.Charge)
        return TChargeAfterXrays::Changed;
    if (now.IrradiatedPasses != earlier.IrradiatedPasses)
        return TChargeAfterXrays::Unchanged;
    return TChargeAfterXrays::NotIrradiated;
}
