// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_record.h"
#include "model/listeners.h"

#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <functional>

class TLab;

// A sign on the apparatus, between the upper plate and the lens, while X-rays reach the droplets:
// the source switched on, or a short exposure with the time it still lasts. Hidden otherwise, so
// the apparatus looks as it always did. When a short exposure is over it tells what it changed.
class TXrayIndicator : public QLabel {
    Q_OBJECT
public:
    TXrayIndicator(TLab& lab, QWidget* parent);

    std::function<std::uint64_t()> WatchedDroplet;              // the droplet clicked last, 0: none
    std::function<void(const TChargeChanges&)> ExposureEnded;   // after each short exposure

private:
    void Follow(); // the lab's state into the sign; stops following once the X-rays are off

    TLab& m_lab;
    QTimer m_ticker;
    TChargeRecord m_beforeExposure;
    bool m_exposing = false;
    TSubscription m_irradiation; // ends with the sign
};
