// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/droplet_table.h"
#include "model/lab_state.h"
#include "model/measurement.h"

#include <cstdint>

// What a click on a droplet leaves for the log: the plate voltage and the step last used to set
// it, the radius unless the teacher hides it (0), and the drift. Under Brownian motion the velocity
// of the moment is the jitter's (and the noise-free one would give the balance away): the drift is
// the mean since the voltage last changed, with its uncertainty, or none (NaN) when the droplet
// has not been watched for any time yet.
TMeasurement SnapshotOf(const TDroplet& droplet, std::uint64_t identity, const TLab& lab, bool radiusShown);
