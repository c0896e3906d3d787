// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated lessons through the log's estimate of e, without Qt: droplets from the program's own
// spray, each floated at the voltage step in use (whole volts or tenths), its radius from a click
// or from a fall timed on the stopwatch's hundredths, readings flagged "bewegt sich" replaced by
// another droplet as the log leaves them out. Prints how often the estimate is unique and right,
// unique and wrong, ambiguous (several candidates) or too imprecise for one value (its ±2 standard
// errors wider than ±2 %), and how often its ±2 standard errors cover e; fails where the
// lesson's targets are missed. A second part checks every droplet kind of the spray at its best
// 0.1 V setting.
#include "model/charge_estimate.h"
#include "model/droplet_dynamics.h"
#include "model/droplet_table.h"
#include "model/measurement_log.h"
#include "model/runtime_random.h"
#include "model/simulated_clock.h"
#include "model/voltage_scale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

const double kE = static_cast<double>(kElementaryCharge);
constexpr int kSessions = 10000;

enum class RadiusFrom { Click, FallOneGap, FallSixGaps };

const char* Name(RadiusFrom from)
{
    switch (from) {
    case RadiusFrom::Click: return "click";
    case RadiusFrom::FallOneGap: return "fall over 1 gap";
    case RadiusFrom::FallSixGaps: return "fall over 6 gaps";
    }
    return "";
}

// The drift of a droplet at voltage u: (q·u/d − m·g) / (6πηr), upward positive.
double DriftAt(double u, double charge, double radius)
{
    const long double r = radius;
    return static_cast<double>((u * charge / kPlateDistance - DropletMass(r) * kGravity) / (kStokesDrag * r));
}

// The balance voltage rounded to the step: the setting of smallest drift, as the pupil finds it.
double BestSetting(double charge, double radius, double step)
{
    // The log's q has the physical sign, the opposite of the simulation's (lifted by U > 0).
    const double balance = -*ChargeOf(1, radius) / charge;
    return std::round(balance / step) * step;
}

// One droplet read as a pupil reads it, or none when it cannot be floated within the slider's
// range or still moves at its best setting (the log leaves such a reading out by default).
std::optional<TMeasurement> Reading(const TDroplet& d, int number, RadiusFrom from, double step)
{
    const double u = BestSetting(d.Charge, d.Radius, step);
    if (u <= 0 || u > kHighestVolts)
        return std::nullopt;
    TMeasurement m;
    m.Number = number;
    m.Voltage = u;
    m.Radius = d.Radius;
    m.Drift = DriftAt(u, d.Charge, d.Radius);
    m.Droplet = static_cast<std::uint64_t>(number);
    m.VoltageStep = step;
    if (IsMoving(m))
        return std::nullopt;
    if (from != RadiusFrom::Click) {
        m.FallGaps = from == RadiusFrom::FallOneGap ? 1 : 6;
        m.FallSeconds = ShownFallSeconds(m.FallGaps * kScaleLineGap / FallSpeed(static_cast<long double>(d.Radius)));
        if (!(m.FallSeconds > 0))
            return std::nullopt;
        m.Radius = FallRowRadius(m.FallGaps, m.FallSeconds);
        m.RadiusFromFall = true;
    }
    return m;
}

struct Tally {
    int Right = 0, Wrong = 0, Ambiguous = 0, Imprecise = 0, Unique = 0, Covered = 0;
};

Tally RunSessions(RadiusFrom from, double step, int readings)
{
    Tally tally;
    for (int session = 0; session < kSessions; ++session) {
        RandSeed = 0x9e3779b9u * static_cast<std::uint32_t>(session + 1);
        std::vector<TMeasurement> rows;
        while (static_cast<int>(rows.size()) < readings) {
            DropletCount = 0;
            SprayDroplets();
            for (int i = 1; i <= DropletCount && static_cast<int>(rows.size()) < readings; ++i)
                if (const auto m = Reading(Droplets[i], static_cast<int>(rows.size()) + 1, from, step))
                    rows.push_back(*m);
        }
        const TChargeEstimate estimate = EstimateElementaryCharge(EstimateReadings(rows));
        if (estimate.Result == TChargeEstimate::Outcome::Imprecise)
            ++tally.Imprecise;
        if (estimate.Result != TChargeEstimate::Outcome::Unique) {
            tally.Ambiguous += estimate.Result != TChargeEstimate::Outcome::Imprecise;
            continue;
        }
        const TChargeCandidate& e = estimate.Candidates.front();
        ++tally.Unique;
        if (std::fabs(e.ElementaryCharge / kE - 1) <= 0.02)
            ++tally.Right;
        else
            ++tally.Wrong;
        if (std::fabs(e.ElementaryCharge - kE) <= 2 * e.StandardError)
            ++tally.Covered;
    }
    return tally;
}

double Percent(int count, int of)
{
    return of == 0 ? 0 : 100.0 * count / of;
}

} // namespace

int main()
{
    bool ok = true;
    std::printf("| radius from | voltage step | readings | unique and right (±2 %%) | unique and wrong | ambiguous | too imprecise | ±2 SE covers e |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (RadiusFrom from : {RadiusFrom::Click, RadiusFrom::FallOneGap, RadiusFrom::FallSixGaps})
        for (double step : {1.0, 0.1})
            for (int readings : {3, 5, 8, 12}) {
                const Tally t = RunSessions(from, step, readings);
                const double right = Percent(t.Right, kSessions), wrong = Percent(t.Wrong, kSessions);
                const double covered = Percent(t.Covered, t.Unique);
                std::printf("| %s | %s | %d | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.1f %% |\n", Name(from),
                            step < 1 ? "0,1 V" : "1 V", readings, right, wrong, Percent(t.Ambiguous, kSessions),
                            Percent(t.Imprecise, kSessions), covered);
                ok &= wrong <= 0.5;
                if (readings == 12 && from == RadiusFrom::Click)
                    ok &= right >= 98;
                if (readings == 12 && from == RadiusFrom::FallOneGap)
                    ok &= right >= 90;
                if (readings >= 5)
                    ok &= covered >= 90;
            }

    // Every kind the spray makes (radius 0.30 … 1.09 µm, 1 … 10 e) that floats within the slider's range.
    int kinds = 0, moving = 0;
    double worst = 0;
    for (int d = 0; d < 80; ++d)
        for (int n = 1; n <= 10; ++n) {
            TDroplet droplet;
            droplet.Radius = static_cast<double>(d * 1e-8L + 3e-7L);
            droplet.Charge = static_cast<double>(n * kElementaryCharge);
            const auto m = Reading(droplet, 1, RadiusFrom::Click, 0.1);
            const double u = BestSetting(droplet.Charge, droplet.Radius, 0.1);
            if (u <= 0 || u > kHighestVolts)
                continue;
            ++kinds;
            if (!m) {
                ++moving;
                continue;
            }
            worst = std::fmax(worst, std::fabs(-*ChargeOf(m->Voltage, m->Radius) / kE - n));
        }
    std::printf("\nAt the best 0,1 V setting: %d droplet kinds float within %d V; flagged moving: %d; "
                "largest error of q/e: %.3f e\n",
                kinds, kHighestVolts, moving, worst);
    ok &= moving == 0 && worst <= 0.15;
    std::printf("%s\n", ok ? "All targets met." : "TARGETS MISSED.");
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
