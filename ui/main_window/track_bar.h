// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

class TLab;

// The window's sliders. A class of their own, so that a screen reader gets the quantity a slider
// sets ("95 V", "2,0-fach") rather than its position: Qt looks for an accessible interface by the
// most derived class first, and the interface for this one is TAccessibleSlider.
class TTrackBar : public QSlider {
    Q_OBJECT
public:
    enum class Quantity { Voltage, Speed };
    TTrackBar(Quantity quantity, Qt::Orientation orientation, QWidget* parent)
        : QSlider(orientation, parent)
        , m_quantity(quantity)
    {
    }
    Quantity SetsQuantity() const { return m_quantity; }
    // The voltage slider's lab, whose tenths and polarity the slider's value is read with.
    const TLab* Lab() const { return m_lab; }
    void SetLab(const TLab* lab) { m_lab = lab; }

private:
    Quantity m_quantity;
    const TLab* m_lab = nullptr;
};
