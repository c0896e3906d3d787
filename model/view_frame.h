// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/rounding.h"

#include <cstdint>

// The view frame: 440 x 440 pixels of 0.2 µm, lens centre at (220,220), rows counted downward.
// Products are formed in extended precision and rounded ties-to-even.
inline constexpr long double kPixelsPerMetre = 5000000.0L;
inline constexpr std::int32_t kViewCentre = 220;

inline std::int32_t ViewColumn(long double x)
{
    return kViewCentre + RoundToInt(x * kPixelsPerMetre);
}

inline std::int32_t ViewRow(long double y)
{
    return kViewCentre - RoundToInt(y * kPixelsPerMetre);
}
