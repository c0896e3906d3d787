// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/simulated_clock.h"

#include "model/physical_constants.h"

#include <chrono>
#include <cmath>

namespace {
// A given reading and the machine's clock may count from different origins, so a Start and its
// Stop must use the same source.
double RealSeconds(std::optional<double> given)
{
    if (given)
        return *given;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

void TStopwatch::Start(std::optional<double> realNow)
{
    // A second Start while running changes nothing, so the first start time stands.
    if (!m_startedAt) {
        m_startedAt = m_clock->Seconds();
        m_realStartedAt = RealSeconds(realNow);
    }
}

void TStopwatch::Stop(std::optional<double> realNow)
{
    if (m_startedAt) {
        // Runs add up: 2 s, a stop, then 3 s give 5 s. The start is cleared last because both sums
        // need it.
        m_stoppedTotal += m_clock->Seconds() - *m_startedAt;
        m_realStoppedTotal += RealSeconds(realNow) - m_realStartedAt;
        m_startedAt.reset();
    }
}

void TStopwatch::Reset()
{
    // Stopped as well: "R, then S" must start a fresh timing, not stop one that ran on from zero.
    m_stoppedTotal = 0;
    m_realStoppedTotal = 0;
    m_startedAt.reset();
}

double TStopwatch::RealElapsed(std::optional<double> realNow) const
{
    return m_realStoppedTotal + (m_startedAt ? RealSeconds(realNow) - m_realStartedAt : 0);
}

long double TStopwatch::Elapsed() const
{
    return m_stoppedTotal + (m_startedAt ? m_clock->Seconds() - *m_startedAt : 0);
}

long double FallMethodRadius(long double distance, long double seconds)
{
    // The time must not be zero. The root makes four times the speed twice the radius.
    const long double speed = distance / seconds;
    return std::sqrt(9 * kAirViscosity * speed / (2 * kOilDensity * kGravity));
}
