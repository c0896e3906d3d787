// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/plate_voltage.h"

#include "model/voltage_scale.h"

#include <algorithm>

int VoltageTenths = 0;
bool PolarityReversed = false;
bool LastVoltageStepFine = false;

long double PlateVoltage(int sliderPosition)
{
    const int whole = VoltsAtSliderPosition(sliderPosition);
    long double volts = whole;
    if (VoltageTenths != 0 && whole < kHighestVolts)
        volts += static_cast<long double>(VoltageTenths) / kTenthsPerVolt;
    return PolarityReversed ? -volts : volts;
}

double VoltageStepInUse()
{
    return LastVoltageStepFine ? 1.0 / kTenthsPerVolt : 1.0;
}

int StepVoltageByTenths(int sliderPosition, int tenths)
{
    const int whole = VoltsAtSliderPosition(sliderPosition);
    const int now = whole * kTenthsPerVolt + (whole < kHighestVolts ? VoltageTenths : 0);
    const int next = std::clamp(now + tenths, 0, kHighestVolts * kTenthsPerVolt);
    VoltageTenths = next % kTenthsPerVolt;
    return SliderPositionForVolts(next / kTenthsPerVolt);
}
