// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/droplet_table.h"

#include "model/physical_constants.h"
#include "model/runtime_random.h"
#include "model/view_frame.h"

TDropletTable Droplets;
std::int32_t DropletCount = 0;
long double Voltage = 0;
long double SpeedFactor = 0;
bool StopRequested = false;
bool LoopHalted = false;

void AddDroplet(long double x, long double y, long double vx, long double vy, long double charge,
                long double radius)
{
    // Slots start at 1, so the raised count is itself the new slot: with 5 droplets present, the
    // next goes into slot 6. The count must be below kDropletSlots beforehand.
    ++DropletCount;
    TDroplet& d = Droplets[DropletCount];
    d.X = x;
    d.Y = y;
    d.VX = vx;
    d.VY = vy;
    d.AX = 0;
    d.AY = 0;
    d.Col = d.PrevCol = ViewColumn(x);
    d.Row = d.PrevRow = ViewRow(y);
    d.Charge = static_cast<double>(charge);
    d.Radius = static_cast<double>(radius);
    Droplets.Identity(DropletCount) = Droplets.NewIdentity();
}

int SlotOfDroplet(std::uint64_t identity)
{
    for (int i = 1; i <= DropletCount; ++i)
        if (Droplets.Identity(i) == identity)
            return i;
    return 0;
}

void RemoveDroplet(int slot)
{
    assert(slot >= 1 && slot <= DropletCount);
    // Record and identity move together, so SlotOfDroplet still finds the right droplet. Removing
    // slot 2 of 4 copies 3 to 2, then 4 to 3; the old slot 4 keeps its contents but lies beyond
    // the lowered count.
    for (int i = slot; i < DropletCount; ++i) {
        Droplets[i] = Droplets[i + 1];
        Droplets.Identity(i) = Droplets.Identity(i + 1);
    }
    --DropletCount;
}

void SprayDroplets(bool platesReversed)
{
    LoopHalted = false;
    for (int n = 0; n < kDropletsPerSpray; ++n) {
        // Polarity affects none of the draws, so the same random numbers give the same places and
        // radii either way; reordering them would change the droplets a seed gives.
        const long double a = Random(26);
        const long double b = Random(80);
        const long double c = Random(10);
        const long double d = Random(80);
        // x: -26 .. +24 µm in 2 µm steps; y: -8.0 .. +7.8 µm in 0.2 µm steps.
        const double x = static_cast<double>((a * 0.0001L - 0.0013L) * 0.02L);
        const double y = static_cast<double>((b * 0.00001L - 0.0004L) * 0.02L);
        // The added 1 rules out a neutral droplet: c = 0 gives one elementary charge.
        const double size = static_cast<double>((c + 1) * kElementaryCharge);
        const double charge = platesReversed ? -size : size;
        // For example, d = 50 gives 5e-7 + 3e-7 m, a radius of 0.80 µm.
        const double radius = static_cast<double>(d * 1e-8L + 3e-7L);
        AddDroplet(x, y, 0, 0, charge, radius);
    }
}
