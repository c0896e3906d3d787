// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/drift_watch.h"
#include "model/extra_physics.h"
#include "model/listeners.h"
#include "model/plate_voltage.h"
#include "model/simulated_clock.h"

#include <functional>

// What the pupil and the teacher have set in the lab: the plate voltage with its tenths and
// polarity, the pace of the steady slow motion, the X-ray source, Brownian motion and a short
// exposure; and what runs in it: the simulated clock with the pupil's stopwatch, the extra
// effects' random stream, the motion loops. One object for the whole run; windows change it only
// through these functions, the motion loop reads it, and whoever shows a part of it listens.
// Untouched, it is the original program: the slider's volts, the original pace, no extra physics.
class TLab {
public:
    TLab() = default;
    TLab(const TLab&) = delete; // the stopwatch reads this lab's clock
    TLab& operator=(const TLab&) = delete;

    const TPlateVoltage& PlateVoltage() const { return m_voltage; }
    // Every change of the plate voltage goes through here and reaches the droplets' `Voltage` at
    // once; listeners hear of real changes only.
    void SetWholeVolts(int volts) { ChangeVoltage([volts](TPlateVoltage& v) { v.SetWholeVolts(volts); }); }
    void StepTenths(int tenths) { ChangeVoltage([tenths](TPlateVoltage& v) { v.StepTenths(tenths); }); }
    void SetTenths(int tenths) { ChangeVoltage([tenths](TPlateVoltage& v) { v.SetTenths(tenths); }); }
    void SetReversed(bool reversed) { ChangeVoltage([reversed](TPlateVoltage& v) { v.SetReversed(reversed); }); }
    void ToScaleEnd(bool top) { ChangeVoltage([top](TPlateVoltage& v) { v.ToScaleEnd(top); }); }
    // Told after the plate voltage changed, in the order they were added, while the subscription lives.
    [[nodiscard]] TSubscription OnVoltageChanged(std::function<void()> listener) { return m_voltageListeners.Add(std::move(listener)); }

    // The steady slow motion: 1 s in the experiment takes SlowMotion() s on the screen; 0 is the
    // original pace, as fast as the machine runs.
    int SlowMotion() const { return m_slowMotion; }
    void SetSlowMotion(int slowMotion);
    // Told after the pace changed.
    [[nodiscard]] TSubscription OnPaceChanged(std::function<void()> listener) { return m_paceListeners.Add(std::move(listener)); }

    // The lens's scale lines are shown: the motion loop draws them again where a droplet passed.
    bool ScaleLines() const { return m_scaleLines; }
    void SetScaleLines(bool on) { m_scaleLines = on; }

    bool IonisingSource() const { return m_ionisingSource; } // droplets gain or lose single charges
    void SetIonisingSource(bool on);
    bool BrownianMotion() const { return m_brownianMotion; } // molecules jostle the droplets
    void SetBrownianMotion(bool on);
    // How far each droplet has drifted since the voltage last changed, while Brownian motion is on:
    // the motion loop feeds it, a click reads it.
    TDriftWatch& DriftWatch() { return m_driftWatch; }
    const TDriftWatch& DriftWatch() const { return m_driftWatch; }

    // A short exposure to the X-ray source with the source switched off: the simulated seconds it
    // still irradiates. The motion loop counts it down.
    long double ExposureLeft() const { return m_exposureLeft; }
    void StartExposure(long double seconds = kExposureSeconds);
    void CountDownExposure(long double dt);
    // Told when the source is switched or an exposure starts (not as it counts down), so that
    // whoever shows the X-rays at work can follow them until they stop.
    [[nodiscard]] TSubscription OnIrradiationChanged(std::function<void()> listener)
    {
        return m_irradiationListeners.Add(std::move(listener));
    }
    bool Irradiating() const { return m_ionisingSource || m_exposureLeft > 0; }
    // The motion passes in which the X-rays acted, counted after their ionisation: a reading that
    // sees a higher count than an earlier one of the same droplet had X-rays between them.
    long long IrradiatedPasses() const { return m_irradiatedPasses; }
    void CountIrradiatedPass() { ++m_irradiatedPasses; }

    // Simulated time, advanced by the motion loop, and the stopwatch that reads it.
    const TSimulatedClock& Clock() const { return m_clock; }
    TSimulatedClock& Clock() { return m_clock; }
    TStopwatch& Stopwatch() { return m_stopwatch; }
    const TStopwatch& Stopwatch() const { return m_stopwatch; }
    // The X-ray source's and Brownian motion's own random stream (never the spray's).
    TExtraRandom& ExtraRandom() { return m_extraRandom; }

    // The motion loops over the droplet table: how many run right now (nested ones included), and
    // how many passes they have started since the lab was set up. RunMotion counts them.
    int MotionDepth() const { return m_motionDepth; }
    long long MotionPasses() const { return m_motionPasses; }
    void EnterMotion() { ++m_motionDepth; }
    void LeaveMotion() { --m_motionDepth; }
    void CountPass() { ++m_motionPasses; }

private:
    void ChangeVoltage(const std::function<void(TPlateVoltage&)>& change);

    TPlateVoltage m_voltage;
    TListeners m_voltageListeners;
    TListeners m_irradiationListeners;
    TListeners m_paceListeners;
    int m_slowMotion = 0;
    bool m_scaleLines = false;
    bool m_ionisingSource = false;
    bool m_brownianMotion = false;
    long double m_exposureLeft = 0;
    TDriftWatch m_driftWatch;
    TSimulatedClock m_clock;
    TStopwatch m_stopwatch{m_clock};
    TExtraRandom m_extraRandom;
    int m_motionDepth = 0;
    long long m_motionPasses = 0;
    long long m_irradiatedPasses = 0;
};
