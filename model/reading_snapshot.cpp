// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_snapshot.h"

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
        snapshot.Drift = static_cast<double>(droplet.VY);
    }
    snapshot.Droplet = identity;
    snapshot.VoltageStep = lab.PlateVoltage().StepInUse();
    return snapshot;
}
