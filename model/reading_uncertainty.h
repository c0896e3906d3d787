// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"
#include "model/rows_in_estimate.h"

#include <vector>

// A pupil starts and stops a stopwatch late by a human reaction time that varies by about this
// much from press to press (real seconds, one standard deviation each for the start and the stop).
inline constexpr double kReactionSeconds = 0.15;

// What limits one reading's charge, each a relative standard deviation of q; they are independent
// and add in quadrature. Each names what the pupil could not see or set more closely.
struct TUncertaintyTerms {
    double VoltageStep = 0;    // the balance is set only to the voltage step: step/√12 over U
    double FloatingWindow = 0; // a droplet counted as floating may still drift up to kFloatingDriftLimit
                               // either way, unseen: uniform, limit/(√3·fall speed)
    double MeasuredDrift = 0;  // under Brownian motion the drift is a mean over a while, floating within the
                               // limit plus twice its σ: what that adds to the floating window
    double Moving = 0;         // a moving reading counted anyway: its drift over the fall speed
    double DisplayStep = 0;    // fall rows: the stopwatch's hundredths, 3/2 · 0.01 s/√12 over t (q ∝ t^−3/2)
    double Reaction = 0;       // fall rows: start and stop each pressed late by a reaction time of real
                               // time, in simulated time by the pace at which the fall was timed
    double BrownianFall = 0;   // fall rows under Brownian motion: the spread of the fall time over the distance
    double RoundedRadius = 0;  // a radius known only rounded (read from a CSV file): 3 · step/√12 over r (q ∝ r³)
    double Total() const;
};

// The terms of a reading with a charge (all 0 without a voltage or a radius).
TUncertaintyTerms UncertaintyTermsOf(const TMeasurement& m);

// The largest term, to name what limits a reading or a whole log.
enum class TLimit { VoltageStep, FloatingWindow, MeasuredDrift, Moving, DisplayStep, Reaction, BrownianFall, RoundedRadius };
TLimit LargestTerm(const TUncertaintyTerms& terms);
double TermOf(const TUncertaintyTerms& terms, TLimit which);

// What limits the readings that go into the estimate most: the term with the largest sum of
// squares over them (their weights aside, it is what more care would improve first).
TLimit MainLimit(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons);
