// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_motion_host.h"

#include "ui/Unit1.h"
#include "view/magnifier_view.h"
#include "view/message_pump.h"

#include <QRadioButton>
#include <QSlider>

// Passes the motion loop's calls on to the form's controls or to free functions of the same name,
// where the leading :: keeps a member from calling itself.
void TFormMotionHost::ProcessMessages()
{
    // Comes before the pump, so it has taken effect when the waiting events are handled.
    m_form.HidePopupOfRemovedDroplet();
    ::ProcessMessages();
}

int TFormMotionHost::VoltageSliderPosition() const
{
    return m_form.TrackBar1->value();
}

bool TFormMotionHost::LinesOn() const
{
    return m_form.RadioButton2->isChecked();
}

void TFormMotionHost::DrawScaleLines(bool on)
{
    ::DrawScaleLines(on);
}

void TFormMotionHost::EraseDroplet(std::int32_t col, std::int32_t row, int pixelRadius)
{
    ::EraseDroplet(col, row, pixelRadius);
}

void TFormMotionHost::DrawDroplet(std::int32_t col, std::int32_t row, int pixelRadius, double distance)
{
    ::DrawDroplet(col, row, pixelRadius, distance);
}

void TFormMotionHost::PresentView()
{
    ::PresentView();
}
