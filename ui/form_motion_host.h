// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/motion_host.h"

class TForm1;

// The window as the motion loop sees it: event handling, the voltage slider, the "mit Linien"
// radio button and the drawing into the magnifier view.
class TFormMotionHost : public MotionHost {
public:
    explicit TFormMotionHost(TForm1& form)
        : m_form(form)
    {
    }

    void ProcessMessages() override;
    int VoltageSliderPosition() const override;
    bool LinesOn() const override;
    void DrawScaleLines(bool on) override;
    void EraseDroplet(std::int32_t col, std::int32_t row, int pixelRadius) override;
    void DrawDroplet(std::int32_t col, std::int32_t row, int pixelRadius, double distance) override;
    void PresentView() override;

private:
    TForm1& m_form;
};
