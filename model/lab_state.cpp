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
    // A listener may change the voltage again (a window setting its slider); each hears every change.
    const auto listeners = m_voltageListeners;
    for (const auto& listener : listeners)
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
    for (const auto& listener : m_paceListeners)
        listener();
}

void TLab::SetIonisingSource(bool on)
{
    if (on == m_ionisingSource)
        return;
    m_ionisingSource = on;
    TellIrradiation();
}

void TLab::StartExposure(long double seconds)
{
    m_exposureLeft = seconds;
    TellIrradiation();
}

void TLab::TellIrradiation()
{
    const auto listeners = m_irradiationListeners;
    for (const auto& listener : listeners)
        listener();
}

void TLab::CountDownExposure(long double dt)
{
    if (m_exposureLeft > 0)
        m_exposureLeft = std::max(0.0L, m_exposureLeft - dt);
}
