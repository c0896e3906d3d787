// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/plate_voltage.h"

#include "model/voltage_scale.h"

#include <algorithm>

int VoltageTenths = 0;
bool PolarityReversed = false;
bool LastVoltageStepFine = false;

int TenthsAllowedAt(int sliderPosition, int tenths)
{
    return VoltsAtSliderPosition(sliderPosition) == kHighestVolts ? 0 : std::clamp(tenths, 0, kTenthsPerVolt - 1);
}

long double PlateVoltage(int sliderPosition)
{
    long double volts = VoltsAtSliderPosition(sliderPosition);
    if (const int tenths = TenthsAllowedAt(sliderPosition, VoltageTenths); tenths != 0)
        volts += static_cast<long double>(tenths) / kTenthsPerVolt;
    return PolarityReversed ? -volts : volts;
}

double VoltageStepInUse()
{
    return LastVoltageStepFine ? 1.0 / kTenthsPerVolt : 1.0;
}

int StepVoltageByTenths(int sliderPosition, int tenths)
{
    const int now = VoltsAtSliderPosition(sliderPosition) * kTenthsPerVolt + TenthsAllowedAt(sliderPosition, VoltageTenths);
    const int next = std::clamp(now + tenths, 0, kHighestVolts * kTenthsPerVolt);
    VoltageTenths = next % kTenthsPerVolt;
    return SliderPositionForVolts(next / kTenthsPerVolt);
}

int SliderPositionAtScaleEnd(bool top)
{
    VoltageTenths = 0;
    return SliderPositionForVolts(top ? kHighestVolts : 0);
}
