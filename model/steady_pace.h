// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/droplet_dynamics.h"

struct TExtraRandom;

// A steady slow motion, the same on every machine: the motion loop advances once per frame of the
// screen, by the real time since the last frame divided by the lab's slow motion k (1 s in the
// experiment takes k seconds on the screen). 0 is the pace of the original loop: as fast as the
// machine runs, dt = SpeedFactor · 1e-8 s · (n + 1) per pass.
inline constexpr int kSlowMotionChoices[] = {1, 2, 5, 10, 20, 50};
// The pace for a class: a droplet 1 V off balance is seen to drift within seconds, and one that
// floats stays in the lens long enough to be clicked and timed.
inline constexpr int kSlowMotionForAClass = 5;
// Slower than this many seconds on the screen per second of the experiment, the original pace is
// too slow for a lesson (a droplet 1 V off takes minutes to show it): the window says so.
inline constexpr double kSlowestUsefulPace = 30;

// The exact solution of m·dv/dt = F − 6πηr·v over dt with the force F of the plate voltage u and
// the weight held for the step: v relaxes to F/(6πηr) with τ = m/(6πηr), and the height follows
// in closed form, so a step of any length is as good as many small ones. Writes AY, VY, Y,
// PrevRow and Row, as the original step does.
TStepResult ExactStep(TDroplet& droplet, long double u, long double dt);

// The ionising source over a span of any length: as many events as its Poisson process gives.
// Returns how many of them changed the charge.
int IoniseSpan(TDroplet& droplet, long double dt, TExtraRandom& random);

// The longest real time one frame may carry: after a longer stall (a dialog open inside the loop,
// a pause) the experiment takes up again where it stood instead of jumping ahead.
inline constexpr long double kLongestFrameSeconds = 0.25L;
