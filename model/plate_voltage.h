// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/voltage_scale.h"

inline constexpr int kTenthsPerVolt = 10;

// The plate voltage as the pupil sets it: the slider's whole volts, a fine adjustment in tenths of
// a volt, the polarity, and whether the latest change was a fine step. Untouched (0 tenths, upper
// plate positive) the plate voltage is exactly the slider's whole volts, and the droplets, the
// pictures and the readings are those of the slider alone. Every rule of the voltage is here.
class TPlateVoltage {
public:
    int WholeVolts() const { return m_wholeVolts; }
    int Tenths() const { return m_tenths; } // 0 … 9; none at the highest voltage (500,0 V is the top)
    bool Reversed() const { return m_reversed; } // the upper plate negative: the force on q reversed
    bool LastStepFine() const { return m_lastStepFine; }

    // The signed plate voltage, with the tenths and the polarity.
    long double Volts() const;
    // The smallest step of the latest change, in volts: how closely a balance was found.
    double StepInUse() const { return m_lastStepFine ? 1.0 / kTenthsPerVolt : 1.0; }

    // The slider moved: a whole-volt step that keeps the tenths (none at the top). A step to the
    // volts already set changes nothing, as a slider that did not move.
    void SetWholeVolts(int volts);
    // A fine step of `tenths` tenths of a volt, carried over into the whole volts (95,9 V + 0,1 V =
    // 96,0 V) and held within 0 … the highest voltage.
    void StepTenths(int tenths);
    // The tenths chosen as such (0 … 9, none at the top): a fine step.
    void SetTenths(int tenths);
    void SetReversed(bool reversed) { m_reversed = reversed; }
    // End and Home: exactly 0,0 V or the top, 500,0 V, whatever tenths were set before.
    void ToScaleEnd(bool top);

    friend bool operator==(const TPlateVoltage&, const TPlateVoltage&) = default;

private:
    int TenthsAllowed(int tenths) const;

    int m_wholeVolts = 0;
    int m_tenths = 0;
    bool m_reversed = false;
    bool m_lastStepFine = false;
};
