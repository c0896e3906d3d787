// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/simulated_clock.h"

#include "model/physical_constants.h"

#include <cmath>

namespace {
long double g_seconds = 0;
} // namespace

long double SimulatedSeconds()
{
    return g_seconds;
}

void AdvanceSimulatedClock(long double dt)
{
    g_seconds += dt;
}

void ResetSimulatedClock()
{
    g_seconds = 0;
}

void TStopwatch::Start()
{
    if (!m_startedAt)
        m_startedAt = SimulatedSeconds();
}

void TStopwatch::Stop()
{
    if (m_startedAt) {
        m_stoppedTotal += SimulatedSeconds() - *m_startedAt;
        m_startedAt.reset();
    }
}

void TStopwatch::Reset()
{
    // Stopped as well: "R, then S" must start a fresh timing, not stop one that ran on from zero.
    m_stoppedTotal = 0;
    m_startedAt.reset();
}

long double TStopwatch::Elapsed() const
{
    return m_stoppedTotal + (m_startedAt ? SimulatedSeconds() - *m_startedAt : 0);
}

long double FallMethodRadius(long double distance, long double seconds)
{
    const long double speed = distance / seconds;
    return std::sqrt(9 * kAirViscosity * speed / (2 * kOilDensity * kGravity));
}
