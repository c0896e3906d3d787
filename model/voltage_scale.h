// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plate voltage and the voltage slider's position: position 0 is the highest voltage, at the
// top of the slider, position kHighestVolts is 0 V. The one conversion between the two.
inline constexpr int kHighestVolts = 500;

constexpr int VoltsAtSliderPosition(int position)
{
    return kHighestVolts - position;
}

constexpr int SliderPositionForVolts(int volts)
{
    return kHighestVolts - volts;
}
