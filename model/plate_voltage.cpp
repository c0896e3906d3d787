// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/plate_voltage.h"

#include <algorithm>

int TPlateVoltage::TenthsAllowed(int tenths) const
{
    // No tenths at the top, or Volts() would exceed the highest voltage.
    return m_wholeVolts == kHighestVolts ? 0 : std::clamp(tenths, 0, kTenthsPerVolt - 1);
}

long double TPlateVoltage::Volts() const
{
    long double volts = m_wholeVolts;
    if (m_tenths != 0)
        volts += static_cast<long double>(m_tenths) / kTenthsPerVolt;
    return m_reversed ? -volts : volts;
}

void TPlateVoltage::SetWholeVolts(int volts)
{
    volts = std::clamp(volts, 0, kHighestVolts);
    // Returning here also leaves m_lastStepFine alone, so StepInUse() still reports the fine step.
    if (volts == m_wholeVolts)
        return;
    m_wholeVolts = volts;
    // Must follow the new whole volts, which TenthsAllowed reads.
    m_tenths = TenthsAllowed(m_tenths);
    m_lastStepFine = false;
}

void TPlateVoltage::StepTenths(int tenths)
{
    // Counting in tenths does the carry: 95,9 V plus one is 960, split into 96 and 0.
    const int now = m_wholeVolts * kTenthsPerVolt + m_tenths;
    const int next = std::clamp(now + tenths, 0, kHighestVolts * kTenthsPerVolt);
    m_wholeVolts = next / kTenthsPerVolt;
    m_tenths = next % kTenthsPerVolt;
    m_lastStepFine = true;
}

void TPlateVoltage::SetTenths(int tenths)
{
    m_tenths = TenthsAllowed(tenths);
    m_lastStepFine = true;
}

void TPlateVoltage::ToScaleEnd(bool top)
{
    // Set directly, since SetWholeVolts(0) at 0,5 V would return early and keep the tenths.
    m_wholeVolts = top ? kHighestVolts : 0;
    m_tenths = 0;
    m_lastStepFine = false;
}
