// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated lessons through the log's estimate of e, without Qt: droplets from the program's own
// spray, each read as a pupil reads it, readings the log flags "bewegt sich" replaced by another
// droplet as the log leaves them out. Two kinds of pupil: the ideal one floats each droplet at
// its best setting and times falls exactly; real ones float by eye (any setting at which the
// droplet looks floating), press the stopwatch with a reaction time, and watch under Brownian
// motion. Prints how often the estimate is unique and right, unique and wrong, ambiguous or too
// imprecise for one value, and how often its ±2 standard errors cover e; then charges of pure
// noise. Fails where a lesson's targets are missed. A last part checks every droplet kind of the
// spray at its best 0.1 V setting.
#include "model/charge_estimate.h"
#include "model/droplet_dynamics.h"
#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/measurement.h"
#include "model/rows_in_estimate.h"
#include "model/reading_uncertainty.h"
#include "model/runtime_random.h"
#include "model/simulated_clock.h"
#include "model/voltage_scale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const double kE = static_cast<double>(kElementaryCharge);

enum class RadiusFrom { Click, FallOneGap, FallTwoGaps, FallSixGaps };

int Gaps(RadiusFrom from)
{
    return from == RadiusFrom::FallOneGap ? 1 : from == RadiusFrom::FallTwoGaps ? 2 : 6;
}

// The default pace runs as fast as the machine can: about 1 simulated second in 25 real ones on a
// quiet machine, more on a busy one.
constexpr double kDefaultPace = 25;

struct Pupil {
    std::string Name;
    RadiusFrom From = RadiusFrom::Click;
    double Step = 1;            // V
    bool ByEye = false;         // any setting at which the droplet looks floating, not the best one
    double Pace = kDefaultPace; // real seconds per simulated second while timing
    double Reaction = 0;        // s of real time, σ of each press
    bool Brownian = false;
    int Sessions = 10000;
};

// The drift of a droplet at voltage u: (q·u/d − m·g) / (6πηr), upward positive.
double DriftAt(double u, double charge, double radius)
{
    const long double r = radius;
    return static_cast<double>((u * charge / kPlateDistance - DropletMass(r) * kGravity) / (kStokesDrag * r));
}

// The balance voltage: the log's q has the physical sign, the opposite of the simulation's (lifted by U > 0).
double Balance(double charge, double radius)
{
    return -*ChargeOf(1, radius) / charge;
}

double BestSetting(double charge, double radius, double step)
{
    return std::round(Balance(charge, radius) / step) * step;
}

// A setting of the step at which the drift stays within `window`, chosen at random as an eye that
// cannot tell them apart stops at any of them; none when no setting does.
std::optional<double> SettingByEye(const TDroplet& d, double step, double window, std::mt19937_64& random)
{
    const double balance = Balance(d.Charge, d.Radius);
    const double perVolt = std::fabs(DriftAt(balance + 1, d.Charge, d.Radius) - DriftAt(balance, d.Charge, d.Radius));
    const double reach = window / perVolt;
    const long lowest = static_cast<long>(std::ceil((balance - reach) / step));
    const long highest = static_cast<long>(std::floor((balance + reach) / step));
    if (highest < lowest)
        return std::nullopt;
    return std::uniform_int_distribution<long>(lowest, highest)(random) * step;
}

// One droplet read as this pupil reads it, or none when it cannot be floated within the slider's
// range or the log flags it as moving (the pupil takes another droplet).
std::optional<TMeasurement> Reading(const TDroplet& d, int number, const Pupil& pupil, std::mt19937_64& random)
{
    std::normal_distribution<double> normal;
    const double diffusion = static_cast<double>(DiffusionConstant(d.Radius));
    // Under Brownian motion the pupil watches 2 to 10 s: the mean drift has the jitter's σ √(2D/T).
    const double watched = pupil.Brownian ? std::uniform_real_distribution<double>(2, 10)(random) : 0;
    const double jitter = pupil.Brownian ? std::sqrt(2 * diffusion / watched) : 0;
    std::optional<double> u;
    if (pupil.ByEye)
        u = SettingByEye(d, pupil.Step, kFloatingDriftLimit + 2 * jitter, random);
    else
        u = BestSetting(d.Charge, d.Radius, pupil.Step);
    if (!u || *u <= 0 || *u > kHighestVolts)
        return std::nullopt;
    TMeasurement m;
    m.Number = number;
    m.Voltage = *u;
    m.Radius = d.Radius;
    m.Drift = DriftAt(*u, d.Charge, d.Radius);
    m.Droplet = static_cast<std::uint64_t>(number);
    m.VoltageStep = pupil.Step;
    if (pupil.Brownian) {
        m.Brownian = true;
        m.Drift += jitter * normal(random);
        m.DriftUncertainty = jitter;
    }
    if (IsMoving(m))
        return std::nullopt;
    if (pupil.From != RadiusFrom::Click) {
        m.FallGaps = Gaps(pupil.From);
        const double distance = m.FallGaps * static_cast<double>(kScaleLineGap);
        double t = distance / static_cast<double>(FallSpeed(static_cast<long double>(d.Radius)));
        const double exact = t;
        if (pupil.Brownian)
            t += std::sqrt(2 * diffusion * exact) * normal(random) * exact / distance;
        if (pupil.Reaction > 0)
            t += pupil.Reaction * (normal(random) - normal(random)) / pupil.Pace;
        m.FallSeconds = ShownFallSeconds(t);
        if (!(m.FallSeconds > 0))
            return std::nullopt;
        m.FallRealSeconds = m.FallSeconds * pupil.Pace;
        m.Radius = FallRowRadius(m.FallGaps, m.FallSeconds);
        m.RadiusFromFall = true;
    }
    return m;
}

struct Tally {
    int Right = 0, Wrong = 0, Ambiguous = 0, Chance = 0, Imprecise = 0, Unique = 0, Covered = 0;
};

void Count(Tally& tally, const TChargeEstimate& estimate)
{
    switch (estimate.Result) {
    case TChargeEstimate::Outcome::Unique: break;
    case TChargeEstimate::Outcome::Imprecise: ++tally.Imprecise; return;
    case TChargeEstimate::Outcome::MaybeChance: ++tally.Chance; return;
    default: ++tally.Ambiguous; return;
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

Tally RunSessions(const Pupil& pupil, int readings)
{
    Tally tally;
    for (int session = 0; session < pupil.Sessions; ++session) {
        RandSeed = 0x9e3779b9u * static_cast<std::uint32_t>(session + 1);
        std::mt19937_64 random(static_cast<std::uint64_t>(session) * 7919 + 17);
        std::vector<TMeasurement> rows;
        while (static_cast<int>(rows.size()) < readings) {
            DropletCount = 0;
            SprayDroplets();
            for (int i = 1; i <= DropletCount && static_cast<int>(rows.size()) < readings; ++i)
                if (const auto m = Reading(Droplets[i], static_cast<int>(rows.size()) + 1, pupil, random))
                    rows.push_back(*m);
        }
        Count(tally, EstimateElementaryCharge(EstimateReadings(rows)));
    }
    return tally;
}

// Charges that are no multiples of anything: uniform in 1 … 10 e, each with 1 % σ.
Tally RunNoise(int readings, int sessions)
{
    Tally tally;
    std::mt19937_64 random(4242);
    std::uniform_real_distribution<double> charge(1 * kE, 10 * kE);
    for (int session = 0; session < sessions; ++session) {
        std::vector<TChargeReading> noise;
        for (int i = 0; i < readings; ++i) {
            const double q = charge(random);
            noise.push_back({q, 0.01 * q});
        }
        Count(tally, EstimateElementaryCharge(noise));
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
    const auto pace = [](double p) { return p == kDefaultPace ? std::string("default") : "1:" + std::to_string(int(p)); };
    std::vector<Pupil> pupils;
    for (RadiusFrom from : {RadiusFrom::Click, RadiusFrom::FallOneGap, RadiusFrom::FallSixGaps})
        for (double step : {1.0, 0.1}) {
            Pupil p;
            p.From = from;
            p.Step = step;
            p.Name = std::string("ideal, ") + (from == RadiusFrom::Click ? "click" : from == RadiusFrom::FallOneGap ? "fall over 1 gap" : "fall over 6 gaps") +
                ", " + (step < 1 ? "0,1 V" : "1 V");
            pupils.push_back(p);
        }
    for (double step : {1.0, 0.1}) {
        Pupil p;
        p.ByEye = true;
        p.Step = step;
        p.Name = std::string("by eye, click, ") + (step < 1 ? "0,1 V" : "1 V");
        pupils.push_back(p);
    }
    for (double k : {1.0, 10.0, 20.0, kDefaultPace}) {
        Pupil p;
        p.ByEye = true;
        p.Step = 0.1;
        p.From = RadiusFrom::FallTwoGaps;
        p.Pace = k;
        p.Reaction = kReactionSeconds;
        p.Name = "by eye, fall over 2 gaps at pace " + pace(k) + ", reaction 0,15 s";
        pupils.push_back(p);
    }
    for (RadiusFrom from : {RadiusFrom::Click, RadiusFrom::FallTwoGaps}) {
        Pupil p;
        p.ByEye = true;
        p.Step = 0.1;
        p.Brownian = true;
        p.From = from;
        p.Reaction = from == RadiusFrom::Click ? 0 : kReactionSeconds;
        p.Name = std::string("Brownian motion, watched 2–10 s, ") + (from == RadiusFrom::Click ? "click" : "fall over 2 gaps at the default pace");
        pupils.push_back(p);
    }

    std::printf("| pupil | readings | unique and right (±2 %%) | unique and wrong | ambiguous | maybe chance | too imprecise | ±2 SE covers e |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Pupil& pupil : pupils)
        for (int readings : {3, 5, 8, 12}) {
            const Tally t = RunSessions(pupil, readings);
            const double right = Percent(t.Right, pupil.Sessions), wrong = Percent(t.Wrong, pupil.Sessions);
            const double covered = Percent(t.Covered, t.Unique);
            std::printf("| %s | %d | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.1f %% |\n", pupil.Name.c_str(), readings,
                        right, wrong, Percent(t.Ambiguous, pupil.Sessions), Percent(t.Chance, pupil.Sessions),
                        Percent(t.Imprecise, pupil.Sessions), covered);
            ok &= wrong <= 0.5;
            ok &= t.Unique < 20 || covered >= 93; // too few unique answers say nothing of the coverage
            // The ideal pupil's clicks, and falls over six gaps: a fall over one gap lasts 0.08 … 1 s, and
            // a reaction time at the default pace makes it too imprecise for a value however many.
            if (readings == 12 && !pupil.ByEye && pupil.Step < 1 && pupil.From != RadiusFrom::FallOneGap)
                ok &= right >= 98;
        }
    for (int readings : {3, 5}) {
        constexpr int sessions = 10000;
        const Tally t = RunNoise(readings, sessions);
        std::printf("| pure noise (1 … 10 e, 1 %% σ) | %d | – | unique: %.2f %% | %.2f %% | %.2f %% | %.2f %% | – |\n",
                    readings, Percent(t.Unique, sessions), Percent(t.Ambiguous, sessions), Percent(t.Chance, sessions),
                    Percent(t.Imprecise, sessions));
        if (readings == 3)
            ok &= Percent(t.Unique, sessions) <= 1;
    }

    // Every kind the spray makes (radius 0.30 … 1.09 µm, 1 … 10 e) that floats within the slider's range.
    int kinds = 0, moving = 0;
    double worst = 0;
    for (int d = 0; d < 80; ++d)
        for (int n = 1; n <= 10; ++n) {
            TDroplet droplet;
            droplet.Radius = static_cast<double>(d * 1e-8L + 3e-7L);
            droplet.Charge = static_cast<double>(n * kElementaryCharge);
            std::mt19937_64 unused;
            Pupil best;
            best.Step = 0.1;
            const auto m = Reading(droplet, 1, best, unused);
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
