// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/droplet_dynamics.h"

#include "model/physical_constants.h"
#include "model/rounding.h"
#include "model/view_frame.h"

#include <cfloat>
#include <cmath>

namespace {
constexpr long double kFriction = -kStokesDrag;
constexpr long double kMassGuard = 1e-20L;          // kg, keeps the division defined

// 80-bit arithmetic rounds 0.30, 0.50, 0.70 and 0.90 µm to 1, 2, 3 and 4 pixels (the products lie a
// hair below the .5); plain double arithmetic would hit the ties exactly and round two of them up.
constexpr bool kExtendedIsWider = LDBL_MANT_DIG > DBL_MANT_DIG;
} // namespace

TStepResult StepDroplet(TDroplet& droplet, long double u, long double dt)
{
    const long double r = droplet.Radius;
    const long double q = droplet.Charge;
    const long double v = droplet.VY;

    const long double mass = DropletMass(r);
    const long double weight = (-mass) * kGravity;
    const long double electric = (u * q) / kPlateDistance; // upward when u and q share their sign
    const long double friction = (kFriction * r) * v;
    const long double acceleration = ((electric + weight) + friction) / (mass + kMassGuard);

    droplet.AY = acceleration;
    droplet.VY = acceleration * dt + v;
    droplet.Y = droplet.VY * dt + droplet.Y;
    droplet.PrevRow = droplet.Row;
    droplet.Row = ViewRow(droplet.Y);
    return LensTest(droplet);
}

TStepResult LensTest(const TDroplet& droplet)
{
    TStepResult result;
    result.Distance = std::sqrt(droplet.Y * droplet.Y + droplet.X * droplet.X);
    result.LeftLens = result.Distance > kLensLimit - static_cast<long double>(droplet.Radius);
    return result;
}

int PixelRadiusExtended(double radius)
{
    return RoundToInt(static_cast<long double>(radius) * 0.5L * 10000000.0L);
}

int PixelRadiusFromTable(double radius)
{
    const long double hundredthsOfMicron = std::llrint(static_cast<long double>(radius) * 1e8L);
    if (hundredthsOfMicron < 30 || hundredthsOfMicron > 109)
        return PixelRadiusExtended(radius); // not a sprayable radius: the table does not cover it
    if (hundredthsOfMicron == 30)
        return 1;
    if (hundredthsOfMicron <= 50)
        return 2;
    if (hundredthsOfMicron <= 70)
        return 3;
    if (hundredthsOfMicron <= 90)
        return 4;
    return 5;
}

int PixelRadius(double radius)
{
    if constexpr (kExtendedIsWider)
        return PixelRadiusExtended(radius);
    else
        return PixelRadiusFromTable(radius);
}

int PixelRadius(const TDroplet& droplet)
{
    return PixelRadius(droplet.Radius);
}
