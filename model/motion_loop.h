// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/motion_host.h"

// The simulation's main loop: advances every droplet once per pass, redraws those whose pixel row
// changed, removes at most one droplet per pass that left the lens, and handles the window's
// pending messages at the start of every pass. It returns at the end of a pass in which
// StopRequested is set or the table has become empty. It re-enters itself when a spray handled
// inside it follows a clear (see the spray handler).
void RunMotion(MotionHost& host);

// What the pause button can do now: halt the running loops, take up a halted experiment with the
// droplets where they stopped, or nothing (an empty lens). The lab counts its running loops.
enum class TPauseState { Running, Halted, Empty };
TPauseState PauseState(const TLab& lab);
