// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fall_advice.h"

#include "model/measurement.h"
#include "model/reading_uncertainty.h"
#include "model/steady_pace.h"

#include <cmath>

double FallChargeUncertainty(double fallSeconds, int gaps, double realSeconds, bool brownian)
{
    // The terms of a fall row with no offset from balance: only what the fall contributes.
    TMeasurement m;
    m.Voltage = 1;
    m.Drift = 0;
    m.Kind = TReadingKind::Fall;
    m.FallSeconds = fallSeconds;
    m.FallGaps = gaps;
    m.FallRealSeconds = realSeconds;
    m.Brownian = brownian;
    m.Radius = FallRowRadius(gaps, fallSeconds);
    const TUncertaintyTerms terms = UncertaintyTermsOf(m);
    return std::sqrt(terms.DisplayStep * terms.DisplayStep + terms.Reaction * terms.Reaction +
                     terms.BrownianFall * terms.BrownianFall);
}

std::optional<TFallAdvice> FallAdviceFor(double fallSeconds, int gaps, double realSeconds, bool brownian)
{
    if (!(fallSeconds > 0) || gaps < kFewestFallGaps || gaps > kMostFallGaps)
        return std::nullopt;
    const double now = FallChargeUncertainty(fallSeconds, gaps, realSeconds, brownian);
    if (now <= kFallAdviceLimit)
        return std::nullopt;
    // Over more gaps the same droplet falls longer at the same speed; the longest fall costs no
    // extra wait for a given slow motion, so the most gaps come first.
    const double longest = fallSeconds * kMostFallGaps / gaps;
    TFallAdvice advice{now, kMostFallGaps, 0, 0};
    for (int k : kSlowMotionChoices) {
        const double better = FallChargeUncertainty(longest, kMostFallGaps, longest * k, brownian);
        advice.SlowMotion = k;
        advice.Better = better;
        if (better <= kFallAdviceTarget)
            break;
    }
    return advice;
}
