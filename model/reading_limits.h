// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"

// What a reading can hold, whoever wrote it: every reader of rows from outside (a saved log, a
// recovery copy, a CSV export) takes a row only within these, so that nothing beyond them (a fall time
// of inf, r = 2¹⁰⁰⁰ m, a charge of 10³⁰⁰ e) reaches the estimate or the charges' arithmetic.
// The limits lie far beyond anything the lab can give, and far within what the arithmetic holds.
inline constexpr double kLargestRadius = 1e-4;     // m: a droplet as wide as the lens's whole field
inline constexpr double kFastestDrift = 1.0;        // m/s: a droplet leaves the lens in 0.1 ms
inline constexpr double kLongestTime = 1e6;         // s: eleven days on the stopwatch
inline constexpr double kSmallestVoltageStep = 0.1; // V: the plate voltage is set to tenths

bool IsPlausibleReading(const TMeasurement& m);
