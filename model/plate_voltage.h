// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plate voltage beyond the slider's whole volts: a fine adjustment in tenths of a volt and the
// polarity. Untouched (0 tenths, upper plate positive) the plate voltage is exactly the slider's
// whole volts; the droplets, the pictures and the readings are those of the slider alone.
extern int VoltageTenths;          // 0 .. 9, added to the whole volts below the highest voltage (0 at it)
extern bool PolarityReversed;      // the upper plate negative: the field, and the force on q, reversed
extern bool LastVoltageStepFine;   // the latest change of the voltage was a tenth of a volt

inline constexpr int kTenthsPerVolt = 10;

// The tenths that can stand at this slider position: 0 … 9, none at the highest voltage (500,0 V
// is the top). The one rule for the tenths, wherever they are set or read.
int TenthsAllowedAt(int sliderPosition, int tenths);

// The signed plate voltage at this slider position, with the tenths and the polarity.
long double PlateVoltage(int sliderPosition);

// The smallest step of the latest voltage change, in volts: how closely a balance was found.
double VoltageStepInUse();

// A fine step of `tenths` tenths of a volt from this slider position, carried over into the whole
// volts (95,9 V + 0,1 V = 96,0 V) and held within 0 … the highest voltage. Sets VoltageTenths and
// returns the slider position to set; the caller marks the step as fine once the slider is set.
int StepVoltageByTenths(int sliderPosition, int tenths);

// End and Home: exactly 0,0 V or the top, 500,0 V, whatever tenths were set before. Sets
// VoltageTenths to 0 and returns the slider position to set.
int SliderPositionAtScaleEnd(bool top);
