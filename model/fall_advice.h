// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// A fall timed by hand gives q only as closely as its time: the stopwatch's hundredths, the
// reaction time (which the slow motion shrinks) and, under Brownian motion, the jitter over the
// distance. Where a timed fall gives q less closely than kFallAdviceLimit, the pupil is told
// over how many line gaps and at which slow motion the same droplet would give it within
// kFallAdviceTarget.
inline constexpr double kFallAdviceLimit = 0.05;
inline constexpr double kFallAdviceTarget = 0.02;

// The pace at which the fall method works for every droplet the spray makes that floats, without
// Brownian motion: over the six line gaps below the lens's centre, q to 2 % at worst and 1 % for most
// (the simulated lessons check it).
inline constexpr int kSlowMotionForFalls = 50;

// The relative σ of q from the fall alone: t simulated seconds over `gaps` line gaps, timed in
// `realSeconds` (0: not known, as fast as real time).
double FallChargeUncertainty(double fallSeconds, int gaps, double realSeconds, bool brownian);

struct TFallAdvice {
    double Uncertainty = 0; // of q, relative, as it was timed
    int Gaps = 0;           // what would do: over this many line gaps …
    int SlowMotion = 0;     // … at this many times slower …
    double Better = 0;      // … q to this, relative; above kFallAdviceTarget when nothing the lab offers reaches it
};
// None when the fall gave q within kFallAdviceLimit; else the most line gaps and the least slow
// motion (the shortest wait) that give q within kFallAdviceTarget, or the best the lab offers.
std::optional<TFallAdvice> FallAdviceFor(double fallSeconds, int gaps, double realSeconds, bool brownian);
