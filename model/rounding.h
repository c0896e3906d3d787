// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

// Round to the nearest integer, ties to even, on an extended-precision value.
// Relies on the default floating-point rounding mode (to nearest), which the program never changes.
inline std::int32_t RoundToInt(long double value)
{
    return static_cast<std::int32_t>(std::llrint(value));
}
