// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/droplet_table.h"
#include "model/physical_constants.h"

// A droplet has left the lens when its distance from the centre exceeds this less its radius.
inline constexpr long double kLensLimit = 4.25e-5L; // m

// Stokes drag per metre of radius and m/s of speed: 6·π·kAirViscosity.
inline constexpr long double kStokesDrag = 0.00033929200658769766975L;

// The mass of an oil droplet of radius r, evaluated in the order the step has always used.
inline long double DropletMass(long double r)
{
    return (((kFourThirdsPi * r) * r) * r) * kOilDensity;
}

// The steady speed at which a droplet of radius r sinks at 0 V: its weight over the Stokes drag,
// 2·ρ·g·r² / (9·η). The fall method's radius (FallMethodRadius) is its inverse.
inline long double FallSpeed(long double r)
{
    return DropletMass(r) * kGravity / (kStokesDrag * r);
}

// The velocity a droplet settles to at plate voltage u, upward positive: the electric force less
// its weight over the Stokes drag. It settles within microseconds, so this is its drift at u.
inline long double SteadyVelocity(const TDroplet& droplet, long double u)
{
    const long double r = droplet.Radius;
    return (u * droplet.Charge / kPlateDistance - DropletMass(r) * kGravity) / (kStokesDrag * r);
}

struct TStepResult {
    long double Distance = 0; // from the lens centre, metres
    bool LeftLens = false;
};

// Advances the droplet by dt seconds at plate voltage u (volts) under weight, electric force and
// Stokes friction (semi-implicit Euler). Writes AY, VY, Y, PrevRow and Row, nothing else.
TStepResult StepDroplet(TDroplet& droplet, long double u, long double dt);

// The droplet's distance from the lens centre at its present place, and whether it has left the
// lens: farther than the lens limit less its radius (strictly; exactly at the limit it stays).
TStepResult LensTest(const TDroplet& droplet);

// A droplet's radius in view pixels (0.2 µm each), rounded ties-to-even in extended precision.
int PixelRadius(const TDroplet& droplet);
int PixelRadius(double radius);

// The two ways to the pixel radius, exposed so that both can be checked on any machine: the
// extended-precision product, and the table that binds where long double is no wider than double.
int PixelRadiusExtended(double radius);
int PixelRadiusFromTable(double radius);
