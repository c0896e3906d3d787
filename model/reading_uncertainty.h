// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"
#include "model/rows_in_estimate.h"

#include <vector>

// How much a stopwatch interval timed by hand varies, in real seconds (one standard deviation of
// the interval). Trained timekeepers timing an anticipated visual event press late by about 0.11 s
// with σ 0.07 s; for a start and a stop the delays largely cancel and the interval varies by about
// 0.10 s (4,304 manual timings, Am. J. Phys. 87 (2019) 110).
inline constexpr double kTrainedHandSeconds = 0.10;
// A pupil is no trained timekeeper, and nothing in a few readings tells a steady hand from one twice
// as unsteady: the uncertainty counts the unsteady one. Counting the trained figure instead, a
// pupil with that hand would be given a confidently wrong e in up to 1 % of lessons, with ±2
// standard errors covering e in only 83 % (the simulated lessons measured both).
inline constexpr double kReactionIntervalSeconds = 2 * kTrainedHandSeconds;

// What limits one reading's charge, each a relative standard deviation of q; they are independent
// and add in quadrature, and each cause is counted once. Each names what the pupil could not see or
// set more closely. Where the row records the drift at the click, that drift is the offset from
// balance; only without one is the offset unknown within the voltage step and the floating window.
// A charge corrected for a watched drift (ReadingCharge) carries no offset any more, only the
// jitter's σ of that drift; every term is relative to the charge the log counts.
struct TUncertaintyTerms {
    double VoltageStep = 0;    // no drift recorded: the balance is set only to the voltage step, step/√12 over U
    double FloatingWindow = 0; // no drift recorded: a droplet counted as floating may still drift up to
                               // kFloatingDriftLimit either way, unseen: uniform, limit/(√3·fall speed)
    double RemainingDrift = 0; // the drift recorded for a floating reading: that part of the weight, |v| over the fall speed
    double MeasuredDrift = 0;  // under Brownian motion the drift is a mean over a while, known to σ: the charge
                               // corrected by it, q·(1 + v/v_f), is known to |q|·σ/v_f, σ/|v_f + v| of itself
    double Moving = 0;         // a moving reading counted anyway: its drift over the fall speed
    double DisplayStep = 0;    // fall rows: the stopwatch's hundredths, 3/2 · 0.01 s/√12 over t (q ∝ t^−3/2)
    double Reaction = 0;       // fall rows: the interval timed by hand, kReactionIntervalSeconds of real
                               // time, in simulated time by the pace at which the fall was timed
    double BrownianFall = 0;   // fall rows under Brownian motion: the spread of the fall time over the distance
    double RoundedRadius = 0;  // a radius known only rounded (read from a CSV file): 3 · step/√12 over r (q ∝ r³)
    double Total() const;
};

// Under Brownian motion the mean drift of a droplet watched for T seconds is known to √(2D/T), and
// D falls and the fall speed grows with the radius: from this radius on, 20 s of watching gives the
// drift, and so the corrected charge, to within 2.5 % of the fall speed, and eight such readings give
// e in 94 lessons of 100 (the simulated lessons, with the lens's edge; of droplets of any size, in
// 64). The log advises it.
inline constexpr double kSteadyRadiusUnderBrownianMotion = 0.7e-6; // m

// The terms of a reading with a charge (all 0 without a voltage or a radius).
TUncertaintyTerms UncertaintyTermsOf(const TMeasurement& m);

// The largest term, to name what limits a reading or a whole log.
enum class TLimit {
    VoltageStep,
    FloatingWindow,
    RemainingDrift,
    MeasuredDrift,
    Moving,
    DisplayStep,
    Reaction,
    BrownianFall,
    RoundedRadius
};
TLimit LargestTerm(const TUncertaintyTerms& terms);
double TermOf(const TUncertaintyTerms& terms, TLimit which);

// What limits the readings that go into the estimate most: the term with the largest sum of
// squares over them (their weights aside, it is what more care would improve first).
TLimit MainLimit(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons);
