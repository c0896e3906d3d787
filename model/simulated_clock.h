// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Simulated time: the motion loop adds each pass's time step, so the clock runs exactly as fast
// as the droplets move, on any machine and at any speed setting, and stands while no loop runs.
class TSimulatedClock {
public:
    long double Seconds() const { return m_seconds; }
    void Advance(long double dt) { m_seconds += dt; }

private:
    long double m_seconds = 0;
};

// A stopwatch of simulated time, as a pupil uses one to time a falling droplet. It keeps the real
// time it ran beside it: a pupil's reaction time is real time, and the pace turns it into simulated.
class TStopwatch {
public:
    explicit TStopwatch(const TSimulatedClock& clock)
        : m_clock(&clock)
    {
    }
    // `realNow` is any steady clock's reading in seconds; without one, the machine's steady clock.
    void Start(std::optional<double> realNow = std::nullopt);
    void Stop(std::optional<double> realNow = std::nullopt);
    void Reset(); // to zero, and stopped
    bool Running() const { return m_startedAt.has_value(); }
    long double Elapsed() const; // simulated seconds
    double RealElapsed(std::optional<double> realNow = std::nullopt) const; // real seconds

private:
    const TSimulatedClock* m_clock;
    std::optional<long double> m_startedAt;
    long double m_stoppedTotal = 0;
    double m_realStartedAt = 0;
    double m_realStoppedTotal = 0;
};

// The fall method: a droplet sinking at 0 V reaches its terminal speed v = s/t at once (in about
// a microsecond), where Stokes friction 6·π·η·r·v balances its weight (4/3)·π·r³·ρ·g. Hence
// r = √(9·η·v / (2·ρ·g)), from the distance fallen in metres and the time in seconds.
long double FallMethodRadius(long double distance, long double seconds);

// The scale lines are 50 view pixels, 10 µm, apart.
inline constexpr long double kScaleLineGap = 10e-6L; // m
