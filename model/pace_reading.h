// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>

// How fast the experiment's time runs on the screen, read from samples of the wall clock and the
// simulated clock taken a few times a second, over the last few seconds.
struct TPaceSample {
    std::int64_t WallMs = 0;
    long double Simulated = 0; // s
};
inline constexpr std::int64_t kPaceWindowMs = 3000; // how time runs, over the last three seconds
inline constexpr std::int64_t kStandingMs = 500;    // a clock still for this long stands: no frame is that late
inline constexpr std::int64_t kMeasuringMs = 500;   // less running time than this tells nothing yet

// Adds a sample and drops those older than the window (keeping two).
void AddPaceSample(std::deque<TPaceSample>& samples, TPaceSample sample);

struct TPaceReading {
    enum class Kind { Measuring, Standing, Running };
    Kind What = Kind::Measuring;
    long double ScreenSecondsPerSecond = 0; // Running: screen seconds per simulated second
};
// Only the time in which the experiment ran counts: stretches with the clock standing (before the
// first spray, after the last droplet left) and the interval in which the loop started would read
// as a slower motion than the one chosen.
TPaceReading ReadPace(const std::deque<TPaceSample>& samples);
