// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_uncertainty.h"

#include "model/droplet_dynamics.h"
#include "model/extra_physics.h"
#include "model/reading_charge.h"
#include "model/simulated_clock.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr std::array kEveryLimit{TLimit::VoltageStep, TLimit::FloatingWindow, TLimit::RemainingDrift,
                                 TLimit::MeasuredDrift, TLimit::Moving,      TLimit::DisplayStep,
                                 TLimit::Reaction,    TLimit::BrownianFall,   TLimit::RoundedRadius};
} // namespace

double TUncertaintyTerms::Total() const
{
    double sum = 0;
    for (double term : {VoltageStep, FloatingWindow, RemainingDrift, MeasuredDrift, Moving, DisplayStep, Reaction,
                        BrownianFall, RoundedRadius})
        sum += term * term;
    return std::sqrt(sum);
}

TUncertaintyTerms UncertaintyTermsOf(const TMeasurement& m)
{
    TUncertaintyTerms terms;
    if (m.Voltage == 0 || !(m.Radius > 0))
        return terms;
    const double sqrt3 = std::sqrt(3.0), sqrt12 = std::sqrt(12.0);
    const double fallSpeed = static_cast<double>(FallSpeed(m.Radius));
    if (!HasDrift(m)) {
        terms.VoltageStep = m.VoltageStep / sqrt12 / std::fabs(m.Voltage);
        terms.FloatingWindow = kFloatingDriftLimit / (sqrt3 * fallSpeed);
    } else if (IsDriftCorrected(m)) {
        // The watched drift's offset is in the charge: what is left is the jitter's part of that mean.
        terms.MeasuredDrift = m.DriftUncertainty / std::fabs(fallSpeed + m.Drift);
    } else {
        // A drift of v off balance is that part of the weight: v over the fall speed at 0 V. Where v
        // is a mean with its own σ on a row not marked as Brownian, the offset is known to that σ:
        // v² + σ² in all, of which the part of v² that the jitter does not explain is the offset's,
        // the rest the jitter's.
        const double v = m.Drift, sigma = m.DriftUncertainty;
        const double offset = std::sqrt(std::max(0.0, v * v - sigma * sigma));
        (IsMoving(m) ? terms.Moving : terms.RemainingDrift) = offset / fallSpeed;
        terms.MeasuredDrift = std::sqrt(sigma * sigma + std::min(v * v, sigma * sigma)) / fallSpeed;
    }
    terms.RoundedRadius = 3 * m.RadiusRounding / sqrt12 / m.Radius;
    if (m.Kind == TReadingKind::Fall && m.FallSeconds > 0) {
        const double t = m.FallSeconds;
        terms.DisplayStep = 1.5 * kStopwatchStep / sqrt12 / t;
        // Simulated seconds per real second while the fall was timed; unknown, the fastest pace,
        // where a simulated second takes a real one.
        const double pace = m.FallRealSeconds > 0 ? t / m.FallRealSeconds : 1.0;
        terms.Reaction = 1.5 * kReactionIntervalSeconds * pace / t;
        if (m.Brownian) {
            // After t the droplet is √(2Dt) above or below where its fall alone would take it.
            const double spread = std::sqrt(2 * static_cast<double>(DiffusionConstant(m.Radius)) * t);
            terms.BrownianFall = 1.5 * spread / (m.FallGaps * static_cast<double>(kScaleLineGap));
        }
    }
    return terms;
}

double TermOf(const TUncertaintyTerms& terms, TLimit which)
{
    switch (which) {
    case TLimit::VoltageStep: return terms.VoltageStep;
    case TLimit::FloatingWindow: return terms.FloatingWindow;
    case TLimit::RemainingDrift: return terms.RemainingDrift;
    case TLimit::MeasuredDrift: return terms.MeasuredDrift;
    case TLimit::Moving: return terms.Moving;
    case TLimit::DisplayStep: return terms.DisplayStep;
    case TLimit::Reaction: return terms.Reaction;
    case TLimit::BrownianFall: return terms.BrownianFall;
    case TLimit::RoundedRadius: return terms.RoundedRadius;
    }
    return 0;
}

TLimit LargestTerm(const TUncertaintyTerms& terms)
{
    TLimit largest = kEveryLimit.front();
    for (TLimit t : kEveryLimit)
        if (TermOf(terms, t) > TermOf(terms, largest))
            largest = t;
    return largest;
}

TLimit MainLimit(const std::vector<TMeasurement>& rows, const std::vector<TLeftOut>& reasons)
{
    std::array<double, kEveryLimit.size()> squares{};
    for (std::size_t i = 0; i < rows.size() && i < reasons.size(); ++i) {
        if (reasons[i] != TLeftOut::None)
            continue;
        const TUncertaintyTerms terms = UncertaintyTermsOf(rows[i]);
        for (std::size_t k = 0; k < kEveryLimit.size(); ++k)
            squares[k] += TermOf(terms, kEveryLimit[k]) * TermOf(terms, kEveryLimit[k]);
    }
    const auto largest = std::max_element(squares.begin(), squares.end());
    return kEveryLimit[static_cast<std::size_t>(largest - squares.begin())];
}
