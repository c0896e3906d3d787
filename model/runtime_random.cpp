// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/runtime_random.h"

#include <chrono>

// Scales a shared seed into a range; from seed 0 the first step gives 1, so the first draw is 0.
std::uint32_t RandSeed = 0;

void Randomize()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    RandSeed = static_cast<std::uint32_t>(ticks);
}

std::uint32_t Random(std::uint32_t range)
{
    RandSeed = RandSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(range) * RandSeed) >> 32);
}
