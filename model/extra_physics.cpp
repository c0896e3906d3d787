// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extra_physics.h"

#include "model/physical_constants.h"
#include "model/view_frame.h"

#include <chrono>
#include <cmath>
#include <numbers>

namespace {

// The distribution has mean 1, so an exposure counts mean waiting times; dividing it by
// kIonisationRate gives seconds.
long double NextExposure(TExtraRandom& random)
{
    return std::exponential_distribution<long double>(1.0L)(random.Engine);
}

} // namespace

void TExtraRandom::Seed(std::uint64_t seed)
{
    Engine.seed(seed);
    ExposureLeft = -1;
    // Drops the second number of a pair still held from the old stream, which would otherwise
    // become the first displacement after seeding.
    Normal.reset();
}

void TExtraRandom::SeedFromClock()
{
    Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

long double DiffusionConstant(double radius)
{
    return kBoltzmann * kAirTemperature / (6 * std::numbers::pi_v<long double> * kAirViscosity * radius);
}

TStepResult BrownianStep(TDroplet& droplet, long double dt, TExtraRandom& random)
{
    const long double sigma = std::sqrt(2 * DiffusionConstant(droplet.Radius) * dt);
    droplet.X += sigma * random.Normal(random.Engine);
    droplet.Y += sigma * random.Normal(random.Engine);
    droplet.Col = ViewColumn(droplet.X);
    droplet.Row = ViewRow(droplet.Y);
    return LensTest(droplet);
}

// Rounds instead of truncating, because a quotient a hair below 3 would otherwise count as 2.
int ChargeNumber(const TDroplet& droplet)
{
    return static_cast<int>(std::lround(droplet.Charge / static_cast<double>(kElementaryCharge)));
}

long double TimeToNextIonisation(TExtraRandom& random)
{
    if (random.ExposureLeft < 0)
        random.ExposureLeft = NextExposure(random);
    // Just past the event, so that a step of this length reaches it despite rounding.
    return random.ExposureLeft / kIonisationRate * (1 + 1e-12L);
}

int IoniseStep(TDroplet& droplet, long double dt, TExtraRandom& random)
{
    if (random.ExposureLeft < 0)
        random.ExposureLeft = NextExposure(random);
    // With 0.3 left, a dt of 0.25 s spends 0.375 and brings on the event; a dt of 0.1 s spends
    // 0.15 and does not.
    random.ExposureLeft -= kIonisationRate * dt;
    if (random.ExposureLeft >= 0)
        return 0;
    // The overshoot is dropped and a full new exposure drawn, so one call gives at most one event.
    random.ExposureLeft = NextExposure(random);
    const int change = std::bernoulli_distribution(0.5)(random.Engine) ? 1 : -1;
    const int n = ChargeNumber(droplet) + change;
    // An event that would pass a limit is still used up: the charge stays, and the next exposure
    // is already drawn.
    if (n < kLowestCharge || n > kHighestCharge)
        return 0; // the source cannot push it beyond what a droplet of this size holds here
    droplet.Charge = static_cast<double>(n * kElementaryCharge);
    return change;
}
