// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extra_physics.h"

#include "model/physical_constants.h"
#include "model/view_frame.h"

#include <chrono>
#include <cmath>
#include <numbers>

std::mt19937_64 ExtraRandom;

namespace {

// Exposure left until the next ionisation event, in units of the mean waiting time. Memoryless:
// spending it droplet-step by droplet-step gives every droplet its own Poisson process.
long double g_exposureLeft = -1;

// Kept between steps: it makes normal numbers in pairs and keeps the second for the next call.
std::normal_distribution<double> g_normal;

long double NextExposure()
{
    return std::exponential_distribution<long double>(1.0L)(ExtraRandom);
}

} // namespace

void SeedExtraRandom()
{
    ExtraRandom.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    g_exposureLeft = -1;
    g_normal.reset();
}

long double DiffusionConstant(double radius)
{
    return kBoltzmann * kAirTemperature / (6 * std::numbers::pi_v<long double> * kAirViscosity * radius);
}

TStepResult BrownianStep(TDroplet& droplet, long double dt)
{
    const long double sigma = std::sqrt(2 * DiffusionConstant(droplet.Radius) * dt);
    droplet.X += sigma * g_normal(ExtraRandom);
    droplet.Y += sigma * g_normal(ExtraRandom);
    droplet.Col = ViewColumn(droplet.X);
    droplet.Row = ViewRow(droplet.Y);
    return LensTest(droplet);
}

int ChargeNumber(const TDroplet& droplet)
{
    return static_cast<int>(std::lround(droplet.Charge / static_cast<double>(kElementaryCharge)));
}

long double TimeToNextIonisation()
{
    if (g_exposureLeft < 0)
        g_exposureLeft = NextExposure();
    // Just past the event, so that a step of this length reaches it despite rounding.
    return g_exposureLeft / kIonisationRate * (1 + 1e-12L);
}

int IoniseStep(TDroplet& droplet, long double dt)
{
    if (g_exposureLeft < 0)
        g_exposureLeft = NextExposure();
    g_exposureLeft -= kIonisationRate * dt;
    if (g_exposureLeft >= 0)
        return 0;
    g_exposureLeft = NextExposure();
    const int change = std::bernoulli_distribution(0.5)(ExtraRandom) ? 1 : -1;
    const int n = ChargeNumber(droplet) + change;
    if (n < kLowestCharge || n > kHighestCharge)
        return 0; // the source cannot push it beyond what a droplet of this size holds here
    droplet.Charge = static_cast<double>(n * kElementaryCharge);
    return change;
}
