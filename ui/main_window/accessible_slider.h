// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include <functional>

#include "ui/main_window/track_bar.h"

// What a screen reader gets of a slider whose position is not the quantity it sets: the voltage
// slider runs from 500 V at position 0 to 0 V at 500, the speed slider shows tenths as "2,0-fach".
// Value and its text come from the window; setting a value moves the slider.
class TAccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    struct Scale {
        double minimum;
        double maximum;
        std::function<double(int position)> value;
        std::function<int(double value)> position;
        std::function<QString(double value)> text; // "95 V", "2,0-fach"
    };
    TAccessibleSlider(QSlider* slider, Scale scale);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Registers the factory that gives the window's sliders (TTrackBar) this interface; before
    // the first slider is made, so that no other interface is made for one and kept.
    static void Install();
    static const Scale& SpeedScale();

private:
    QSlider* Slider() const;
    Scale m_scale;
};
