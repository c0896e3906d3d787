// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_snapshot.h"

#include "model/droplet_dynamics.h"
#include "model/simulated_clock.h"

#include <cmath>

TMeasurement SnapshotOf(const TDroplet& droplet, std::uint64_t identity, const TLab& lab, bool radiusShown)
{
    TMeasurement snapshot;
    snapshot.Voltage = static_cast<double>(lab.PlateVoltage().Volts());
    snapshot.Radius = radiusShown ? droplet.Radius : 0.0;
    if (lab.BrownianMotion()) {
        snapshot.Brownian = true;
        snapshot.Drift = std::nan("");
        if (const auto drift = lab.DriftWatch().MeanDrift(identity, droplet, lab.Clock().Seconds())) {
            snapshot.Drift = drift->Velocity;
            snapshot.DriftUncertainty = drift->Uncertainty;
        }
    } else {
        // Not the velocity of the last pass: a click right after a voltage change, before a pass
        // (paused, or within a frame), would keep the velocity from before the change.
        snapshot.Drift = static_cast<double>(SteadyVelocity(droplet, lab.PlateVoltage().Volts()));
    }
    snapshot.Droplet = identity;
    snapshot.VoltageStep = lab.PlateVoltage().StepInUse();
    return snapshot;
}
