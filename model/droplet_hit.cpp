// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/droplet_hit.h"

#include "model/droplet_dynamics.h"
#include "model/droplet_table.h"

#include <cmath>
#include <cstdint>

// Finds the droplet for a clicked pixel by testing the slots in rising order, DropletUnder against
// the disc and DropletNear against the distance to its edge.
int DropletUnder(int x, int y)
{
    int hit = 0;
    for (int i = 1; i <= DropletCount; ++i) {
        const TDroplet& d = Droplets[i];
        const std::int32_t dx = x - d.Col;
        const std::int32_t dy = y - d.Row;
        const std::int32_t squared = dx * dx + dy * dy;
        if (std::sqrt(static_cast<long double>(squared)) <= PixelRadius(d))
            hit = i;
    }
    return hit;
}

int DropletNear(int x, int y)
{
    int hit = 0;
    long double nearest = kClickReach;
    for (int i = 1; i <= DropletCount; ++i) {
        const TDroplet& d = Droplets[i];
        const long double gap =
            std::hypot(static_cast<long double>(x - d.Col), static_cast<long double>(y - d.Row)) - PixelRadius(d);
        // The gap is negative inside a disc; <= lets a later slot win a tie and admits a gap of
        // exactly kClickReach.
        if (gap <= nearest) {
            nearest = gap;
            hit = i;
        }
    }
    return hit;
}
