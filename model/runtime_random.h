// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The run-time library's linear congruential generator: a 32-bit seed advanced as
// seed <- seed * 134775813 + 1 (mod 2^32) on every draw.
extern std::uint32_t RandSeed;

// Seeds the generator once from the low 32 bits of the high-resolution clock.
void Randomize();

// A uniform integer in 0 .. range-1: the high 32 bits of range * seed, taken after the seed update.
std::uint32_t Random(std::uint32_t range);
