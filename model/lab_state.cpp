// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lab_state.h"

#include <algorithm>

void TLab::ChangeVoltage(const std::function<void(TPlateVoltage&)>& change)
{
    const TPlateVoltage before = m_voltage;
    change(m_voltage);
    if (m_voltage == before)
        return;
    m_driftWatch.Restart();
    Tell(m_voltageListeners);
}

void TLab::Tell(const std::vector<std::function<void()>>& listeners)
{
    // From a copy: a listener may change the lab again (a window setting its slider), or add a
    // listener; each hears every change.
    const auto told = listeners;
    for (const auto& listener : told)
        listener();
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
    Tell(m_paceListeners);
}

void TLab::SetIonisingSource(bool on)
{
    if (on == m_ionisingSource)
        return;
    m_ionisingSource = on;
    Tell(m_irradiationListeners);
}

void TLab::StartExposure(long double seconds)
{
    m_exposureLeft = seconds;
    Tell(m_irradiationListeners);
}

void TLab::CountDownExposure(long double dt)
{
    if (m_exposureLeft > 0)
        m_exposureLeft = std::max(0.0L, m_exposureLeft - dt);
}
