// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/steady_pace.h"

#include "model/extra_physics.h"
#include "model/physical_constants.h"
#include "model/view_frame.h"

#include <cmath>


TStepResult ExactStep(TDroplet& droplet, long double u, long double dt)
{
    const long double r = droplet.Radius;
    const long double mass = DropletMass(r);
    const long double drag = kStokesDrag * r; // N per m/s
    const long double force = u * droplet.Charge / kPlateDistance - mass * kGravity;
    const long double terminal = force / drag; // SteadyVelocity, from what the step has already
    const long double tau = mass / drag;
    const long double settled = -std::expm1(-dt / tau); // 1 − e^(−dt/τ), exact for small dt too
    const long double v0 = droplet.VY;
    droplet.VY = terminal + (v0 - terminal) * (1 - settled);
    droplet.Y += terminal * dt + (v0 - terminal) * tau * settled;
    droplet.AY = (force - drag * droplet.VY) / mass;
    droplet.PrevRow = droplet.Row;
    droplet.Row = ViewRow(droplet.Y);
    return LensTest(droplet);
}

int IoniseSpan(TDroplet& droplet, long double dt, TExtraRandom& random)
{
    // Spends the span event by event: each call takes what is left of it up to the next event.
    int changes = 0;
    long double left = dt;
    while (left > 0) {
        const long double untilNext = TimeToNextIonisation(random);
        if (untilNext > left) {
            changes += IoniseStep(droplet, left, random) != 0;
            break;
        }
        changes += IoniseStep(droplet, untilNext, random) != 0;
        left -= untilNext;
    }
    return changes;
}
