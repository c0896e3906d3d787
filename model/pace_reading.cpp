// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pace_reading.h"

void AddPaceSample(std::deque<TPaceSample>& samples, TPaceSample sample)
{
    samples.push_back(sample);
    // Tests the second sample, not the first, so the samples kept still span the whole window:
    // with one each second, 4000 drops 0 and keeps 1000.
    while (samples.size() > 2 && sample.WallMs - samples[1].WallMs >= kPaceWindowMs)
        samples.pop_front();
}

TPaceReading ReadPace(const std::deque<TPaceSample>& samples)
{
    if (samples.size() < 2)
        return {};
    std::int64_t standing = 0; // how long the clock has stood still, up to the last sample
    // Walks back over the samples equal to the last; the earliest of them gives the standing time.
    for (std::size_t i = samples.size() - 1; i > 0 && samples[i - 1].Simulated == samples.back().Simulated; --i)
        standing = samples.back().WallMs - samples[i - 1].WallMs;
    if (standing >= kStandingMs)
        return {TPaceReading::Kind::Standing};
    std::int64_t wallMs = 0;
    long double simulated = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const long double step = samples[i].Simulated - samples[i - 1].Simulated;
        // The clock started somewhere inside this interval, so part of its wall time was still
        // standing.
        const bool startedStanding = i >= 2 && samples[i - 1].Simulated == samples[i - 2].Simulated;
        if (step > 0 && !startedStanding) {
            wallMs += samples[i].WallMs - samples[i - 1].WallMs;
            simulated += step;
        }
    }
    if (wallMs < kMeasuringMs || !(simulated > 0))
        return {};
    // 1500 ms on the wall for 0.5 simulated seconds gives 3.
    return {TPaceReading::Kind::Running, wallMs / 1000.0L / simulated};
}
