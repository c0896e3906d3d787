// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/lab_state.h"
#include "model/measurement_log.h"

// The experiment's state for the whole run, owned by the program rather than by a window: the
// lab's settings and the measurement log with the last click's snapshot. The log exists from the
// start and lives on when its window closes; windows show and change both.
struct TExperiment {
    TLab Lab;
    TMeasurementLog Log;
};
