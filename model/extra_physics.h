// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/droplet_dynamics.h"

#include <cstdint>
#include <random>

// Two effects of the real laboratory, off by default; off, the motion loop runs exactly as
// without them. They draw from their own generator, so the spray's generator, and with it the
// droplets sprayed from a seed, is never disturbed.
// Whether they are on is the lab's (TLab): an X-ray source, with which droplets gain or lose single
// elementary charges, and Brownian motion, molecules jostling the droplets in both directions.

// Their random stream, held by the lab.
struct TExtraRandom {
    std::mt19937_64 Engine;
    // Kept between steps: it makes normal numbers in pairs and keeps the second for the next call.
    std::normal_distribution<double> Normal;
    // Exposure left until the next ionisation event, in units of the mean waiting time (−1: none
    // drawn yet). Memoryless: spending it droplet-step by droplet-step gives every droplet its own
    // Poisson process.
    long double ExposureLeft = -1;
    // A fresh stream from this seed, or from the clock.
    void Seed(std::uint64_t seed);
    void SeedFromClock();
};
// How long a short exposure to the X-ray source irradiates, with the source switched off.
inline constexpr long double kExposureSeconds = 0.5L;

inline constexpr long double kBoltzmann = 1.380649e-23L; // J/K
inline constexpr long double kAirTemperature = 293.0L;   // K

// Mean ionisation events per droplet and simulated second. At speed 2.0 a simulated second lasts
// about 20 to 40 s on the screen, so a watched droplet changes every 10 to 30 s or so.
inline constexpr long double kIonisationRate = 1.5L; // 1/s
inline constexpr int kLowestCharge = -10;            // elementary charges
inline constexpr int kHighestCharge = 20;

// The diffusion constant D = k·T / (6·π·η·r) of a droplet of radius r (metres), in m²/s.
long double DiffusionConstant(double radius);

// Moves the droplet by an independent normal displacement of standard deviation √(2·D·dt) in
// x and y, after StepDroplet. Updates Col and Row (PrevRow and PrevCol keep where it was drawn)
// and gives the distance and lens test for the moved position.
TStepResult BrownianStep(TDroplet& droplet, long double dt, TExtraRandom& random);

// Ionisation over dt: the droplets share one Poisson process of rate kIonisationRate each, so
// this droplet changes with probability rate·dt, by +e or −e with equal chance, within the
// limits. Returns the change in elementary charges (0, +1 or −1).
int IoniseStep(TDroplet& droplet, long double dt, TExtraRandom& random);
// The simulated time until the shared process's next event (a hair past it).
long double TimeToNextIonisation(TExtraRandom& random);

// The charge as a whole number of elementary charges.
int ChargeNumber(const TDroplet& droplet);
