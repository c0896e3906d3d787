// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/motion_loop.h"
#include "model/lab_state.h"

#include "model/droplet_dynamics.h"
#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/simulated_clock.h"
#include "model/steady_pace.h"

#include <algorithm>

namespace {

struct DepthGuard {
    explicit DepthGuard(TLab& lab)
        : m_lab(lab)
    {
        m_lab.EnterMotion();
    }
    ~DepthGuard() { m_lab.LeaveMotion(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    TLab& m_lab;
};

// Wipes the leaving droplet at both its current and its previous place, with a margin of two
// pixels around its pixel radius; the removal is shown with the next presentation.
void RemoveLeavingDroplet(MotionHost& host, int slot)
{
    const TDroplet& d = Droplets[slot];
    const int margin = PixelRadius(d) + 2;
    host.EraseDroplet(d.Col, d.Row, margin);
    host.EraseDroplet(d.PrevCol, d.PrevRow, margin);
    RemoveDroplet(slot);
}

} // namespace

TPauseState PauseState(const TLab& lab)
{
    if (lab.MotionDepth() > 0)
        return TPauseState::Running;
    return DropletCount > 0 ? TPauseState::Halted : TPauseState::Empty;
}

void RunMotion(MotionHost& host)
{
    TLab& lab = host.Lab();
    const DepthGuard depth(lab);
    Voltage = lab.PlateVoltage().Volts();
    StopRequested = false;
    bool removalPending = false;
    int removalSlot = 0;

    do {
        lab.CountPass();
        // Steady slow motion: the messages of a frame's wait, then the real time since the last
        // frame, slowed down. Otherwise the simulated time per pass grows with the droplets.
        // Read once: the wait handles messages, and a switch of the pace there applies next pass.
        const int slowMotion = lab.SlowMotion();
        const bool steady = slowMotion > 0;
        long double dt = 0;
        if (steady) {
            dt = host.WaitForFrame() / slowMotion;
        } else {
            host.ProcessMessages();
            dt = SpeedFactor * 1e-8L * (DropletCount + 1);
        }
        lab.Clock().Advance(dt);

        // DropletCount is read afresh for every droplet: drawing the lines handles messages, and a
        // handler may spray or clear in the middle of a pass.
        for (int i = 1; i <= DropletCount; ++i) {
            const double radius = Droplets[i].Radius;
            TStepResult step = steady ? ExactStep(Droplets[i], Voltage, dt) : StepDroplet(Droplets[i], Voltage, dt);
            if (lab.BrownianMotion())
                step = BrownianStep(Droplets[i], dt, lab.ExtraRandom());
            // The source switched on irradiates all the time, a short exposure for what is left of it.
            const long double irradiated = lab.IonisingSource() ? dt : std::min(dt, lab.ExposureLeft());
            if (irradiated > 0) {
                const bool changed = steady ? IoniseSpan(Droplets[i], irradiated, lab.ExtraRandom()) != 0
                                            : IoniseStep(Droplets[i], irradiated, lab.ExtraRandom()) != 0;
                if (changed)
                    lab.DriftWatch().Forget(Droplets.Identity(i)); // its drift before the change says nothing now
            }
            const TDroplet& d = Droplets[i];
            if (d.Row != d.PrevRow || d.Col != d.PrevCol) {
                if (host.LinesOn()) {
                    host.DrawScaleLines(true);
                    if (i > DropletCount)
                        break; // cleared inside the message handling: the droplet is gone
                }
                const int n = PixelRadius(radius);
                host.EraseDroplet(Droplets[i].PrevCol, Droplets[i].PrevRow, n);
                host.DrawDroplet(Droplets[i].Col, Droplets[i].Row, n, static_cast<double>(step.Distance));
                host.PresentView();
                Droplets[i].PrevCol = Droplets[i].Col; // where it was drawn; only Brownian motion moves it sideways
            }
            if (step.LeftLens) {
                removalPending = true;
                removalSlot = i; // a later slot that also left replaces it
            }
        }

        if (lab.Irradiating())
            lab.CountIrradiatedPass();
        lab.CountDownExposure(dt);
        if (lab.BrownianMotion())
            lab.DriftWatch().Observe(Droplets, DropletCount, lab.Clock().Seconds());

        if (removalPending) {
            removalPending = false;
            if (removalSlot >= 1 && removalSlot <= DropletCount)
                RemoveLeavingDroplet(host, removalSlot);
        }
    } while (!StopRequested && DropletCount != 0);

    // Show the final state, so that the last removed droplet does not stay on the screen.
    host.PresentView();
}
