// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated lessons through the log's estimate of e, without Qt: droplets from the program's own
// spray, each read as a pupil reads it, readings the log flags "bewegt sich" replaced by another
// droplet as the log leaves them out. The ideal pupil floats each droplet at its best setting and
// times falls exactly; real ones float by eye (any setting at which the droplet looks floating),
// time falls with a reaction time at a pace, and watch under Brownian motion for a while. A droplet
// watched under Brownian motion jitters and drifts over the lens as it does in the program: one that
// leaves the lens before the watch is over is lost, and the pupil takes another (the time spent
// setting the voltage before the watch is not simulated: the watch is what the reading keeps).
//
// Each kind of lesson runs twice on the same readings: once with the program's uncertainties
// (ReadingOf), once with each reading's true one, the spread of what the physics and the pupil
// gave the charge the log counts (under Brownian motion the charge corrected for the watched drift,
// whose error is the jitter's alone). The program must not be much less informative than the truth allows (unique and right
// at most 10 points below), nor less honest (unique and wrong ≤ 0,5 %, ±2 SE covering e ≥ 93 %).
// Then charges of pure noise, and every droplet kind of the spray at its best 0,1 V setting.
#include "model/charge_estimate.h"
#include "model/droplet_dynamics.h"
#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/fall_advice.h"
#include "model/measurement.h"
#include "model/reading_charge.h"
#include "model/reading_uncertainty.h"
#include "model/rows_in_estimate.h"
#include "model/runtime_random.h"
#include "model/simulated_clock.h"
#include "model/voltage_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const double kE = static_cast<double>(kElementaryCharge);

// The default pace runs as fast as the machine can: about 1 simulated second in 25 real ones on a
// quiet machine, more on a busy one.
constexpr double kDefaultPace = 25;
// A pupil's hand on the stopwatch: the published σ of an interval, and a sloppier one.
constexpr double kSloppyReaction = 0.20;

struct Pupil {
    std::string Name;
    int Gaps = 0;               // 0: the radius from a click; else a fall over this many line gaps
    double Step = 1;            // V
    bool ByEye = false;         // any setting at which the droplet looks floating, not the best one
    double Care = 1;            // by eye: settings within this many times what the eye can tell look floating
    double Pace = kDefaultPace; // real seconds per simulated second while timing
    double Reaction = 0;        // s of real time, σ of the timed interval
    bool Brownian = false;
    double WatchFrom = 0, WatchTo = 0; // s: how long each droplet is watched under Brownian motion
    bool OneDrifting = false;   // one reading of each lesson set 3 V off and counted all the same
    double SmallestRadius = 0;  // m: smaller droplets are passed over
    int Sessions = 10000; // set from main
    // Targets beyond the common ones: unique and right at least this share at these readings.
    std::vector<std::pair<int, double>> Right;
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

// The settings of the step at which the drift stays within `window` (an eye cannot tell them apart).
std::vector<double> SettingsWithin(double charge, double radius, double step, double window)
{
    const double balance = Balance(charge, radius);
    const double perVolt = std::fabs(DriftAt(balance + 1, charge, radius) - DriftAt(balance, charge, radius));
    const double reach = window / perVolt;
    std::vector<double> settings;
    for (long k = static_cast<long>(std::ceil((balance - reach) / step)); k * step <= balance + reach; ++k)
        settings.push_back(static_cast<double>(k) * step);
    return settings;
}

// The root mean square of the relative offset u/balance − 1 over settings chosen with equal chance.
double SpreadOfSettings(const std::vector<double>& settings, double balance)
{
    double sum = 0;
    for (double u : settings)
        sum += (u / balance - 1) * (u / balance - 1);
    return std::sqrt(sum / static_cast<double>(settings.size()));
}

// Watches a droplet for `seconds` while it drifts at `drift` and jitters in both directions as the
// motion loop moves it: the jitter's mean vertical velocity over the watch, or none when the droplet
// leaves the lens meanwhile. Between two steps the path may leave and come back: a Brownian bridge
// crosses the edge (there nearly straight) with the chance exp(−2ab/s²), a and b the two points'
// distances from it and s² each coordinate's variance per step.
std::optional<double> WatchInLens(const TDroplet& d, double drift, double seconds, std::mt19937_64& random)
{
    constexpr int kSteps = 50;
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform;
    const double dt = seconds / kSteps, s = std::sqrt(2 * static_cast<double>(DiffusionConstant(d.Radius)) * dt);
    const double limit = static_cast<double>(kLensLimit) - d.Radius;
    double x = static_cast<double>(d.X), y = static_cast<double>(d.Y), jitter = 0;
    for (int k = 0; k < kSteps; ++k) {
        const double dy = s * normal(random);
        const double nx = x + s * normal(random), ny = y + drift * dt + dy;
        const double a = limit - std::hypot(x, y), b = limit - std::hypot(nx, ny);
        if (b < 0 || uniform(random) < std::exp(-2 * a * b / (s * s)))
            return std::nullopt;
        x = nx;
        y = ny;
        jitter += dy;
    }
    return jitter / seconds;
}

struct Read {
    TMeasurement Row;
    double TrueSigma = 0;    // relative: the spread of what gave this reading its error
    double CountedSigma = 0; // the same with the hand the program counts where the pupil's is steadier
};

// One droplet read as this pupil reads it, or none when it cannot be floated within the slider's
// range or the log flags it as moving (the pupil takes another droplet).
std::optional<Read> Reading(const TDroplet& d, int number, const Pupil& pupil, bool drifting, std::mt19937_64& random)
{
    std::normal_distribution<double> normal;
    if (d.Radius < pupil.SmallestRadius)
        return std::nullopt;
    const double diffusion = static_cast<double>(DiffusionConstant(d.Radius));
    const double balance = Balance(d.Charge, d.Radius);
    const double watched =
        pupil.Brownian ? std::uniform_real_distribution<double>(pupil.WatchFrom, pupil.WatchTo)(random) : 0;
    const double jitter = pupil.Brownian ? std::sqrt(2 * diffusion / watched) : 0; // σ of the watched mean
    // Where the pupil stops, and the spread of where such a pupil stops.
    double u = 0, setSigma = 0;
    if (drifting) {
        u = std::round(balance) + 3;
        setSigma = std::fabs(u / balance - 1);
    } else if (pupil.ByEye) {
        const std::vector<double> settings =
            SettingsWithin(d.Charge, d.Radius, pupil.Step, pupil.Care * (kFloatingDriftLimit + 2 * jitter));
        if (settings.empty())
            return std::nullopt;
        u = settings[std::uniform_int_distribution<std::size_t>(0, settings.size() - 1)(random)];
        setSigma = SpreadOfSettings(settings, balance);
    } else {
        u = std::round(balance / pupil.Step) * pupil.Step;
        setSigma = pupil.Step / std::sqrt(12.0) / balance;
    }
    if (u <= 0 || u > kHighestVolts)
        return std::nullopt;
    Read read;
    TMeasurement& m = read.Row;
    m.Number = number;
    m.Voltage = u;
    m.Radius = d.Radius;
    m.Drift = DriftAt(u, d.Charge, d.Radius);
    m.Droplet = static_cast<std::uint64_t>(number);
    m.VoltageStep = pupil.Step;
    m.IncludeAnyway = drifting;
    if (pupil.Brownian) {
        const std::optional<double> seen = WatchInLens(d, m.Drift, watched, random);
        if (!seen)
            return std::nullopt;
        m.Brownian = true;
        m.Drift += *seen;
        m.DriftUncertainty = jitter;
    }
    if (IsMoving(m) && !drifting)
        return std::nullopt;
    double fallSigma = 0, fallCountedSigma = 0;
    if (pupil.Gaps > 0) {
        m.FallGaps = pupil.Gaps;
        const double distance = m.FallGaps * static_cast<double>(kScaleLineGap);
        const double exact = distance / static_cast<double>(FallSpeed(static_cast<long double>(d.Radius)));
        double t = exact, timeSigma2 = kStopwatchStep * kStopwatchStep / 12, countedSigma2 = timeSigma2;
        if (pupil.Brownian) {
            const double spread = std::sqrt(2 * diffusion * exact) * exact / distance;
            t += spread * normal(random);
            timeSigma2 += spread * spread;
            countedSigma2 += spread * spread;
        }
        if (pupil.Reaction > 0) {
            t += pupil.Reaction * normal(random) / pupil.Pace;
            timeSigma2 += (pupil.Reaction / pupil.Pace) * (pupil.Reaction / pupil.Pace);
            const double counted = std::max(pupil.Reaction, kReactionIntervalSeconds) / pupil.Pace;
            countedSigma2 += counted * counted;
        }
        m.FallSeconds = ShownFallSeconds(t);
        if (!(m.FallSeconds > 0))
            return std::nullopt;
        m.FallRealSeconds = m.FallSeconds * pupil.Pace;
        m.Radius = FallRowRadius(m.FallGaps, m.FallSeconds);
        m.Kind = TReadingKind::Fall;
        fallSigma = 1.5 * std::sqrt(timeSigma2) / exact;
        fallCountedSigma = 1.5 * std::sqrt(countedSigma2) / exact;
    }
    if (pupil.Brownian) {
        // The counted charge is corrected for the drift watched: only the jitter's part of that drift
        // is an error of it, |q_formula|·σ/v_f, whatever the setting was.
        const double formula = *ChargeOf(m.Voltage, m.Radius), counted = *ReadingCharge(m);
        setSigma = std::fabs(formula / counted) * jitter / static_cast<double>(FallSpeed(m.Radius));
    }
    read.TrueSigma = std::hypot(setSigma, fallSigma);
    read.CountedSigma = pupil.Gaps == 0 ? read.TrueSigma : std::hypot(setSigma, fallCountedSigma);
    return read;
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

// The same lessons through the program's uncertainties, through the true ones, and through the true
// ones with the hand the program counts.
struct Tallies {
    Tally Program, Truth, Counted;
};
Tallies RunSessions(const Pupil& pupil, int readings)
{
    Tally program, truth, countedHand;
    for (int session = 0; session < pupil.Sessions; ++session) {
        RandSeed = 0x9e3779b9u * static_cast<std::uint32_t>(session + 1);
        std::mt19937_64 random(static_cast<std::uint64_t>(session) * 7919 + 17);
        std::vector<TMeasurement> rows;
        std::vector<TChargeReading> trueReadings, countedReadings;
        while (static_cast<int>(rows.size()) < readings) {
            DropletCount = 0;
            SprayDroplets();
            for (int i = 1; i <= DropletCount && static_cast<int>(rows.size()) < readings; ++i) {
                const bool drifting = pupil.OneDrifting && rows.size() + 1 == static_cast<std::size_t>(readings);
                if (const auto read = Reading(Droplets[i], static_cast<int>(rows.size()) + 1, pupil, drifting, random)) {
                    rows.push_back(read->Row);
                    const double q = *ReadingCharge(read->Row);
                    trueReadings.push_back({q, std::fabs(q) * read->TrueSigma});
                    countedReadings.push_back({q, std::fabs(q) * read->CountedSigma});
                }
            }
        }
        const std::vector<TLeftOut> reasons = WhyLeftOut(rows);
        Count(program, EstimateElementaryCharge(EstimateReadings(rows, reasons)));
        std::vector<TChargeReading> counted, withCountedHand;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (reasons[i] == TLeftOut::None) {
                counted.push_back(trueReadings[i]);
                withCountedHand.push_back(countedReadings[i]);
            }
        Count(truth, EstimateElementaryCharge(counted));
        Count(countedHand, EstimateElementaryCharge(withCountedHand));
    }
    return {program, truth, countedHand};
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

std::string PaceName(double pace)
{
    return pace == kDefaultPace ? std::string("the default pace") : "1:" + std::to_string(static_cast<int>(pace));
}

std::string Seconds(double s)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", s);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

// A pupil who floats by eye in steps of 0.1 V, the lessons' usual one.
Pupil ByEyeInTenths()
{
    Pupil p;
    p.ByEye = true;
    p.Step = 0.1;
    return p;
}

std::vector<Pupil> Pupils()
{
    std::vector<Pupil> pupils;
    for (int gaps : {0, 1, 6})
        for (double step : {1.0, 0.1}) {
            // The best setting; a fall timed with a trained hand at the pace recommended for falls.
            Pupil p;
            p.Gaps = gaps;
            p.Step = step;
            if (gaps > 0) {
                p.Reaction = kTrainedHandSeconds;
                p.Pace = kSlowMotionForFalls;
            }
            p.Name = std::string("ideal, ") +
                (gaps == 0 ? "click" : "fall over " + std::to_string(gaps) + " gap(s) at " + PaceName(p.Pace)) + ", " +
                (step < 1 ? "0,1 V" : "1 V");
            if (gaps == 0 && step < 1)
                p.Right = {{3, 95}, {12, 98}};
            if (gaps == 6 && step < 1)
                p.Right = {{12, 98}};
            pupils.push_back(p);
        }
    for (double step : {1.0, 0.1}) {
        Pupil p;
        p.ByEye = true;
        p.Step = step;
        p.Name = std::string("by eye, click, ") + (step < 1 ? "0,1 V" : "1 V");
        pupils.push_back(p);
    }
    for (double reaction : {kTrainedHandSeconds, kSloppyReaction})
        for (int gaps : {2, 6})
            for (double pace : {5.0, 10.0, 20.0, kDefaultPace, 50.0}) {
                Pupil p = ByEyeInTenths();
                p.Gaps = gaps;
                p.Pace = pace;
                p.Reaction = reaction;
                p.Name = "by eye, fall over " + std::to_string(gaps) + " gaps at " + PaceName(pace) + ", reaction " +
                    Seconds(reaction) + " s";
                if (gaps == kMostFallGaps && pace == kSlowMotionForFalls && reaction == kTrainedHandSeconds)
                    p.Right = {{5, 80}, {12, 98}};
                pupils.push_back(p);
            }
    for (auto [from, to] : {std::pair{2.0, 2.0}, std::pair{5.0, 5.0}, std::pair{2.0, 10.0}, std::pair{20.0, 20.0},
                            std::pair{30.0, 30.0}}) {
        Pupil p = ByEyeInTenths();
        p.Brownian = true;
        p.WatchFrom = from;
        p.WatchTo = to;
        p.Name = "Brownian motion, click, watched " +
            (from == to ? Seconds(from) : Seconds(from) + "–" + Seconds(to)) + " s";
        // Watched 20 s, a droplet of 0,5 µm still jitters by 1,5 µm/s, 6 % of its fall speed; the
        // charge corrected for that drift is known to those 6 %, and 12 readings of droplets of any
        // size give a value in 9 lessons of 10 (large ones need fewer, below).
        pupils.push_back(p);
    }
    {
        // As the log advises under Brownian motion: large droplets, watched long.
        Pupil p = ByEyeInTenths();
        p.Brownian = true;
        p.WatchFrom = p.WatchTo = 20;
        p.SmallestRadius = kSteadyRadiusUnderBrownianMotion;
        p.Name = "Brownian motion, click, watched 20,00 s, droplets of " + Seconds(p.SmallestRadius * 1e6) + " µm and more";
        p.Right = {{12, 80}};
        pupils.push_back(p);
        // The same pupil floating carelessly: any setting within three times what the eye can tell.
        p.Care = 3;
        p.Right.clear();
        p.Name += ", careless";
        pupils.push_back(p);
    }
    {
        Pupil p = ByEyeInTenths();
        p.Brownian = true;
        p.WatchFrom = 5;
        p.WatchTo = 20;
        p.Gaps = 6;
        p.Pace = kSlowMotionForFalls;
        p.Reaction = kTrainedHandSeconds;
        p.Name = "Brownian motion, watched 5–20 s, fall over 6 gaps at " + PaceName(p.Pace);
        pupils.push_back(p);
    }
    for (int gaps : {0, 6}) {
        Pupil p = ByEyeInTenths();
        p.Gaps = gaps;
        p.Pace = kSlowMotionForFalls;
        p.Reaction = kTrainedHandSeconds;
        p.OneDrifting = true;
        p.Name = std::string("by eye, ") + (gaps == 0 ? "click" : "fall over 6 gaps at " + PaceName(p.Pace)) +
            ", one reading 3 V off counted anyway";
        pupils.push_back(p);
    }
    return pupils;
}

} // namespace

int main()
{
    // ZERBANIK_FEW_LESSONS=N: every kind of lesson N times only, as the sanitizer suite runs it. It
    // looks for memory and arithmetic faults in every path; N lessons cannot tell the figures to the
    // targets' precision, so the targets are printed but asserted only in the full run.
    const char* few = std::getenv("ZERBANIK_FEW_LESSONS");
    const int lessons = few ? std::max(1, std::atoi(few)) : 10000;
    const bool assertFigures = !few;
    bool ok = true;
    std::printf("| pupil | readings | unique and right (±2 %%) | with true σ | with true σ, hand as counted | unique and wrong | "
                "ambiguous | maybe chance | too imprecise | ±2 SE covers e | with true σ: wrong, covers |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (Pupil pupil : Pupils())
        for (int readings : {3, 5, 8, 12}) {
            pupil.Sessions = lessons;
            const auto [t, truth, countedHand] = RunSessions(pupil, readings);
            const int n = pupil.Sessions;
            const double right = Percent(t.Right, n), wrong = Percent(t.Wrong, n), reference = Percent(truth.Right, n);
            const double covered = Percent(t.Covered, t.Unique), atCountedHand = Percent(countedHand.Right, n);
            // The steadier hand of a trained timekeeper is not asked: nothing tells it from a pupil's.
            bool met = wrong <= 0.5 && right >= atCountedHand - 10;
            // Fewer unique answers say little of the coverage: 200 tell it to about ±1,5 points.
            met &= t.Unique < 200 || covered >= 93;
            for (const auto& [at, least] : pupil.Right)
                if (at == readings)
                    met &= right >= least;
            std::printf("| %s | %d | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.2f %% | %.1f %% | %.2f %%, %.1f %% |%s\n",
                        pupil.Name.c_str(), readings, right, reference, atCountedHand, wrong, Percent(t.Ambiguous, n),
                        Percent(t.Chance, n), Percent(t.Imprecise, n), covered, Percent(truth.Wrong, n),
                        Percent(truth.Covered, truth.Unique), met ? "" : " MISSED");
            ok &= met || !assertFigures;
        }
    for (int readings : {3, 5}) {
        const int sessions = lessons;
        const Tally t = RunNoise(readings, sessions);
        const double unique = Percent(t.Unique, sessions);
        std::printf("| pure noise (1 … 10 e, 1 %% σ) | %d | – | – | – | unique: %.2f %% | %.2f %% | %.2f %% | %.2f %% | – | – |%s\n",
                    readings, unique, Percent(t.Ambiguous, sessions), Percent(t.Chance, sessions),
                    Percent(t.Imprecise, sessions), unique <= 1 ? "" : " MISSED");
        ok &= unique <= 1 || !assertFigures;
    }

    // How often a droplet floated exactly stays in the lens for a watch of 20 s, from where the spray
    // puts it: the chance a pupil has of finishing a watch.
    std::printf("\nA droplet floated at balance, watched 20 s, stays in the lens:");
    for (const double radius : {0.30e-6, 0.50e-6, 0.70e-6, 1.09e-6}) {
        std::mt19937_64 random(99);
        int stayed = 0, watches = 0;
        RandSeed = 12345;
        for (int spray = 0; spray < std::max(1, lessons / 5); ++spray) {
            DropletCount = 0;
            SprayDroplets();
            for (int i = 1; i <= DropletCount; ++i, ++watches) {
                TDroplet d = Droplets[i];
                d.Radius = radius;
                stayed += WatchInLens(d, 0, 20, random).has_value();
            }
        }
        std::printf(" %s µm %.1f %%;", Seconds(radius * 1e6).c_str(), Percent(stayed, watches));
    }
    std::printf("\n");

    // Every kind the spray makes (radius 0.30 … 1.09 µm, 1 … 10 e) that floats within the slider's range.
    int kinds = 0, moving = 0;
    double worst = 0, worstFall = 0;
    for (int d = 0; d < 80; ++d)
        for (int n = 1; n <= 10; ++n) {
            TDroplet droplet;
            droplet.Radius = static_cast<double>(d * 1e-8L + 3e-7L);
            droplet.Charge = static_cast<double>(n * kElementaryCharge);
            std::mt19937_64 unused;
            Pupil best;
            best.Step = 0.1;
            const auto read = Reading(droplet, 1, best, false, unused);
            const double u = std::round(Balance(droplet.Charge, droplet.Radius) / 0.1) * 0.1;
            if (u <= 0 || u > kHighestVolts)
                continue;
            ++kinds;
            if (!read) {
                ++moving;
                continue;
            }
            worst = std::fmax(worst, std::fabs(-*ChargeOf(read->Row.Voltage, read->Row.Radius) / kE - n));
            // The fall over six gaps at the pace recommended for the fall method.
            const double t = kMostFallGaps * static_cast<double>(kScaleLineGap) /
                static_cast<double>(FallSpeed(static_cast<long double>(droplet.Radius)));
            worstFall = std::fmax(worstFall, FallChargeUncertainty(t, kMostFallGaps, t * kSlowMotionForFalls, false));
        }
    std::printf("\nAt the best 0,1 V setting: %d droplet kinds float within %d V; flagged moving: %d; "
                "largest error of q/e: %.3f e; a fall over %d gaps at 1:%d gives q to %.2f %% at worst\n",
                kinds, kHighestVolts, moving, worst, kMostFallGaps, kSlowMotionForFalls, 100 * worstFall);
    ok &= moving == 0 && worst <= 0.15 && worstFall <= kFallAdviceTarget;
    std::printf("%s\n", !assertFigures ? (ok ? "Figures not asserted (few lessons); the rest holds." : "TARGETS MISSED.")
                                        : ok           ? "All targets met."
                                                       : "TARGETS MISSED.");
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
