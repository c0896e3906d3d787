// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/drift_watch.h"

#include "model/extra_physics.h"

#include <cmath>

// Keeps the height and time at which each droplet identity was first seen, and later turns them
// into a mean velocity. Observe leaves existing marks alone, so the span grows until Restart or
// Forget drops the mark; MeanDrift only reads.
void TDriftWatch::Observe(TDropletTable& droplets, int count, long double now)
{
    // Droplets that have left are forgotten now and then, so that the watches stay few.
    if (m_watches.size() > 2 * static_cast<std::size_t>(count) + 16) {
        // With 5 droplets this runs once more than 26 marks are held; surviving marks keep their
        // start.
        std::unordered_map<std::uint64_t, Mark> kept;
        for (int slot = 1; slot <= count; ++slot)
            if (const auto found = m_watches.find(droplets.Identity(slot)); found != m_watches.end())
                kept.insert(*found);
        m_watches.swap(kept);
    }
    for (int slot = 1; slot <= count; ++slot)
        m_watches.try_emplace(droplets.Identity(slot), Mark{now, droplets[slot].Y});
}

std::optional<TMeanDrift> TDriftWatch::MeanDrift(std::uint64_t identity, const TDroplet& droplet, long double now) const
{
    const auto found = m_watches.find(identity);
    if (found == m_watches.end())
        return std::nullopt;
    const long double seconds = now - found->second.At;
    // Zero in the pass that set the mark; the negated test also turns away NaN.
    if (!(seconds > 0))
        return std::nullopt;
    TMeanDrift drift;
    drift.Seconds = static_cast<double>(seconds);
    drift.Velocity = static_cast<double>((droplet.Y - found->second.Y) / seconds);
    drift.Uncertainty = static_cast<double>(std::sqrt(2 * DiffusionConstant(droplet.Radius) / seconds));
    return drift;
}
