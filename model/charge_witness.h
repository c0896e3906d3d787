// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/droplet_table.h"
#include "model/lab_state.h"
#include "model/measurement.h"

// What a click knows of the droplet beside its reading, held in memory for this run only: its charge
// and how many passes the X-rays had acted in by then. Nothing of it is shown or saved but the
// verdict of AfterXrays.
struct TChargeWitness {
    long long IrradiatedPasses = 0;
    double Charge = 0;
};
TChargeWitness WitnessOf(const TDroplet& droplet, const TLab& lab);

// What a later reading of one droplet says of the X-rays since an earlier one: a charge that differs
// changed (only X-rays change one); the same charge after irradiated passes is unchanged (gains and
// losses may have cancelled: it floats where it did); without X-rays between there is nothing to say.
TChargeAfterXrays AfterXrays(const TChargeWitness& earlier, const TChargeWitness& now);
