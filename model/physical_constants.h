// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The physical constants of the apparatus, shared by the droplets' dynamics and the measurement
// log, so that the charges the log computes follow the same physics as the droplets. Each is the
// 80-bit extended value nearest to the decimal given (as on the info page "Konstanten").
inline constexpr long double kFourThirdsPi = 4.1887902047863909850L; // sphere volume factor
inline constexpr long double kOilDensity = 875.3L;                   // kg/m^3
inline constexpr long double kGravity = 9.81L;                       // m/s^2
inline constexpr long double kPlateDistance = 0.006L;                // m
inline constexpr long double kAirViscosity = 1.8e-5L;                // Pa·s, in the Stokes friction
inline constexpr long double kElementaryCharge = 1.602176462e-19L;   // C, as the droplets are charged
