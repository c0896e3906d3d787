// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_slider.h"

#include "model/voltage_scale.h"
#include "ui/shown_numbers.h"

#include "ui/track_bar.h"

#include <cmath>

namespace {

// Lets accessibility tools read and set a TTrackBar in volts or as a speed factor instead of raw
// positions. Install registers Factory with Qt, which then gets a TAccessibleSlider for a track
// bar it asks about; the Scale chosen by ScaleOf converts both ways and words the value.
const TAccessibleSlider::Scale kVoltage{
    0, kHighestVolts, [](int position) { return static_cast<double>(VoltsAtSliderPosition(position)); },
    [](double volts) { return SliderPositionForVolts(static_cast<int>(std::lround(volts))); },
    [](double volts) { return FixedNumberText(volts, 0) + QStringLiteral(" V"); }};

// Position 20 reads as 2.0; setting 2.04 gives 20.4, rounded to 20. The limits must match the
// slider's range of 1 to 60.
const TAccessibleSlider::Scale kSpeed{
    0.1, 6.0, [](int position) { return position / 10.0; },
    [](double factor) { return static_cast<int>(std::lround(factor * 10)); },
    [](double factor) { return FixedNumberText(factor, 1) + QStringLiteral("-fach"); }};

// A null answer lets Qt try its other factories. The class name check is what makes the cast to
// TTrackBar valid.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className != QLatin1String("TTrackBar") || !object)
        return nullptr;
    auto* slider = static_cast<TTrackBar*>(object);
    return new TAccessibleSlider(slider, TAccessibleSlider::ScaleOf(slider->SetsQuantity()));
}

} // namespace

TAccessibleSlider::TAccessibleSlider(QSlider* slider, Scale scale)
    : QAccessibleWidget(slider, QAccessible::Slider)
    , m_scale(std::move(scale))
{
}

QSlider* TAccessibleSlider::Slider() const
{
    return static_cast<QSlider*>(widget());
}

QString TAccessibleSlider::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return m_scale.text(currentValue().toDouble());
    return QAccessibleWidget::text(t);
}

// Qt asks here for the value interface; without this branch it would not reach the volts or
// factors.
void* TAccessibleSlider::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TAccessibleSlider::currentValue() const
{
    return m_scale.value(Slider()->value());
}

// QSlider limits the position to its range: a speed of 9.0 asks for 90 and gets 60.
void TAccessibleSlider::setCurrentValue(const QVariant& value)
{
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
    // Voltage falls as the position rises, so the difference is turned round to come out positive.
    return m_scale.value(1) - m_scale.value(0) < 0 ? m_scale.value(0) - m_scale.value(1) : m_scale.value(1) - m_scale.value(0);
}

const TAccessibleSlider::Scale& TAccessibleSlider::ScaleOf(TTrackBar::Quantity quantity)
{
    return quantity == TTrackBar::Quantity::Voltage ? kVoltage : kSpeed;
}

void TAccessibleSlider::Install()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(&Factory);
        installed = true;
    }
}
