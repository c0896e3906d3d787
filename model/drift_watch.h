// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/droplet_table.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

// Under Brownian motion a droplet's velocity of the moment is the jitter's. A pupil judges whether
// it floats by where it has gone over a while: the mean vertical velocity since the voltage last
// changed, over at most about kLongestDriftWatch of simulated time (the older half is let go as
// the watch runs on). Over T seconds the jitter alone moves it by √(2·D·T), so the mean has the
// uncertainty √(2·D/T): the longer the pupil watches, the better floating can be told.
inline constexpr long double kLongestDriftWatch = 10; // s

struct TMeanDrift {
    double Velocity = 0;    // m/s, upward positive
    double Uncertainty = 0; // m/s, one standard deviation from the jitter
    double Seconds = 0;     // over how long
};

class TDriftWatch {
public:
    // The voltage changed or Brownian motion began: every droplet is watched anew.
    void Restart() { m_watches.clear(); }
    // After a pass of the motion: starts watching droplets not yet watched and lets old halves go.
    void Observe(TDropletTable& droplets, int count, long double now);
    // The mean drift of a droplet so far; none before it has been watched for any time.
    std::optional<TMeanDrift> MeanDrift(std::uint64_t identity, const TDroplet& droplet, long double now) const;

private:
    struct Mark {
        long double At = 0;
        long double Y = 0;
    };
    struct Watch {
        Mark From;
        std::optional<Mark> Half; // taken half a watch later; becomes From when the watch grows too long
    };
    std::unordered_map<std::uint64_t, Watch> m_watches;
};
