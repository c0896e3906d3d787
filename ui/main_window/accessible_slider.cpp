// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/accessible_slider.h"
#include "model/speed_scale.h"
#include "ui/shared/texts.h"

#include "model/lab_state.h"
#include "model/voltage_scale.h"
#include "ui/shared/shown_numbers.h"

#include "ui/main_window/track_bar.h"

#include <cmath>

namespace {

// The value is the plate voltage's size, with its tenths; the text gives its sign too ("−95,3 V"
// with the polarity reversed). Setting a value sets the slider's whole volts; the tenths stay.
TAccessibleSlider::Scale VoltageScale(const TTrackBar* slider)
{
    // Answers for any position without moving the slider: it works on a copy of the lab's voltage,
    // so only the copy gets the new whole volts. Without a lab it starts from a default voltage.
    const auto voltageAt = [slider](int position) {
        TPlateVoltage voltage = slider->Lab() ? slider->Lab()->PlateVoltage() : TPlateVoltage();
        voltage.SetWholeVolts(VoltsAtSliderPosition(position));
        return voltage;
    };
    // Value and range carry no sign. Going back to a position, 95.3 gives 95 whole volts; the 1e-9
    // keeps a result such as 94.9999999999 from falling to 94.
    return {0, kHighestVolts,
            [voltageAt](int position) { return static_cast<double>(std::fabs(voltageAt(position).Volts())); },
            [](double volts) { return SliderPositionForVolts(static_cast<int>(std::floor(std::fabs(volts) + 1e-9))); },
            [voltageAt, slider](double volts) {
                // Sign and number of decimals come from the present voltage, not from the value
                // passed in: without tenths, 95 reads "95 V".
                const TPlateVoltage voltage = voltageAt(slider->value());
                return FixedNumberText(voltage.Reversed() ? -volts : volts, voltage.Tenths() != 0 ? 1 : 0) +
                       QStringLiteral(" V");
            }};
}

// One scale serves every speed slider, as it depends on the position alone; the voltage scale is
// made per slider because it reads that slider's lab.
const TAccessibleSlider::Scale kSpeed{
    static_cast<double>(SpeedFactorAt(kSlowestSpeedPosition)), static_cast<double>(SpeedFactorAt(kFastestSpeedPosition)),
    [](int position) { return static_cast<double>(SpeedFactorAt(position)); }, &SpeedSliderPosition,
    //: After the speed factor, read by a screen reader: "2,0-fach" (two times as fast).
    [](double factor) { return FixedNumberText(factor, 1) + Texts::tr("-fach"); }};

// Qt asks with the class name of the object and then of its base classes; null leaves the object
// to other factories. The name check is what makes the cast below valid, so it must match the
// class's real name.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className != QLatin1String("TTrackBar") || !object)
        return nullptr;
    auto* slider = static_cast<TTrackBar*>(object);
    // Qt's accessibility cache takes over the new interface and deletes it.
    return new TAccessibleSlider(slider, slider->SetsQuantity() == TTrackBar::Quantity::Voltage ? VoltageScale(slider)
                                                                                                 : TAccessibleSlider::SpeedScale());
}

} // namespace

TAccessibleSlider::TAccessibleSlider(QSlider* slider, Scale scale)
    : QAccessibleWidget(slider, QAccessible::Slider)
    , m_scale(std::move(scale))
{
}

QSlider* TAccessibleSlider::Slider() const
{
    // Valid because the constructor accepts nothing but a QSlider.
    return static_cast<QSlider*>(widget());
}

QString TAccessibleSlider::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return m_scale.text(currentValue().toDouble());
    return QAccessibleWidget::text(t);
}

void* TAccessibleSlider::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as void*, so the cast to the value base must happen here: that base lies
    // at another address than the object's start.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TAccessibleSlider::currentValue() const
{
    return m_scale.value(Slider()->value());
}

void TAccessibleSlider::setCurrentValue(const QVariant& value)
{
    // Goes through the slider, which clamps to its range and signals the change as for a user's
    // move.
    Slider()->setValue(m_scale.position(value.toDouble()));
}

QVariant TAccessibleSlider::maximumValue() const
{
    return m_scale.maximum;
}

QVariant TAccessibleSlider::minimumValue() const
{
    return m_scale.minimum;
}

QVariant TAccessibleSlider::minimumStepSize() const
{
    // The distance between positions 0 and 1, made positive because volts fall as the position
    // rises: 500 to 499 gives 1.
    return m_scale.value(1) - m_scale.value(0) < 0 ? m_scale.value(0) - m_scale.value(1) : m_scale.value(1) - m_scale.value(0);
}

const TAccessibleSlider::Scale& TAccessibleSlider::SpeedScale()
{
    return kSpeed;
}

void TAccessibleSlider::Install()
{
    // Repeated calls register nothing more.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(&Factory);
        installed = true;
    }
}
