// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reading_snapshot.h"

#include <cmath>

TMeasurement SnapshotOf(const TDroplet& droplet, std::uint64_t identity, const TLab& lab, bool radiusShown)
{
    TMeasurement snapshot;
    snapshot.Voltage = static_cast<double>(lab.PlateVoltage().Volts());
    snapshot.Radius = radiusShown ? droplet.Radius : 0.0;
    snapshot.Drift = lab.BrownianMotion() ? std::nan("") : static_cast<double>(droplet.VY);
    snapshot.Droplet = identity;
    snapshot.VoltageStep = lab.PlateVoltage().StepInUse();
    return snapshot;
}
