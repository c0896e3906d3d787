// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/droplet_table.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

// Under Brownian motion a droplet's velocity of the moment is the jitter's. A pupil judges whether
// it floats by where it has gone over a while: the mean vertical velocity over the whole time since
// the voltage last changed (or the droplet was first seen), however long. Over T seconds the jitter
// alone moves it by √(2·D·T), so the mean has the uncertainty √(2·D/T): the longer the pupil
// watches, the better floating can be told.

struct TMeanDrift {
    double Velocity = 0;    // m/s, upward positive
    double Uncertainty = 0; // m/s, one standard deviation from the jitter
    double Seconds = 0;     // over how long
};

class TDriftWatch {
public:
    // The voltage changed or Brownian motion began: every droplet is watched anew.
    void Restart() { m_watches.clear(); }
    // A droplet's charge changed: it is watched anew from the next pass.
    void Forget(std::uint64_t identity) { m_watches.erase(identity); }
    // After a pass of the motion: starts watching droplets not yet watched.
    void Observe(TDropletTable& droplets, int count, long double now);
    // The mean drift of a droplet so far; none before it has been watched for any time.
    std::optional<TMeanDrift> MeanDrift(std::uint64_t identity, const TDroplet& droplet, long double now) const;

private:
    struct Mark {
        long double At = 0;
        long double Y = 0;
    };
    std::unordered_map<std::uint64_t, Mark> m_watches; // where and when each droplet was first seen
};
