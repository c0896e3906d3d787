// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lab_state.h"

#include "model/droplet_table.h"

#include <algorithm>

// Applies changes to the lab's settings and passes them on. ChangeVoltage compares the voltage
// with a copy taken before the edit and, if it differs, updates the global and restarts the drift
// watch before the listeners run, so they meet the new state. StartExposure tells its listeners
// even when the time is unchanged.
void TLab::ChangeVoltage(const std::function<void(TPlateVoltage&)>& change)
{
    const TPlateVoltage before = m_voltage;
    change(m_voltage);
    if (m_voltage == before)
        return;
    Voltage = m_voltage.Volts(); // the droplets read it at every step, with or without a window
    m_driftWatch.Restart();
    m_voltageListeners.Tell();
}

void TLab::SetBrownianMotion(bool on)
{
    if (on != m_brownianMotion)
        m_driftWatch.Restart();
    m_brownianMotion = on;
}

void TLab::SetSlowMotion(int slowMotion)
{
    if (slowMotion == m_slowMotion)
        return;
    m_slowMotion = slowMotion;
    m_paceListeners.Tell();
}

void TLab::SetIonisingSource(bool on)
{
    if (on == m_ionisingSource)
        return;
    m_ionisingSource = on;
    m_irradiationListeners.Tell();
}

void TLab::StartExposure(long double seconds)
{
    m_exposureLeft = seconds;
    m_irradiationListeners.Tell();
}

void TLab::CountDownExposure(long double dt)
{
    // Stops at zero: 0.01 s left less a dt of 0.02 s gives 0.
    if (m_exposureLeft > 0)
        m_exposureLeft = std::max(0.0L, m_exposureLeft - dt);
}
