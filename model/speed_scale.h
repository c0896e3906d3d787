// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The speed slider and SpeedFactor: positions 1 … 60 are the factors 0,1 … 6,0, in tenths. The one
// conversion between the two.
inline constexpr int kSlowestSpeedPosition = 1;
inline constexpr int kFastestSpeedPosition = 60;

constexpr long double SpeedFactorAt(int position)
{
    return position / 10.0L;
}

inline int SpeedSliderPosition(double factor)
{
    return static_cast<int>(std::lround(factor * 10));
}
