// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/motion_host.h"

#include <QElapsedTimer>
#include <QTimer>

class TForm1;

// The window as the motion loop sees it: event handling, the lab's state, the "mit Linien"
// radio button and the drawing into the magnifier view.
class TFormMotionHost : public MotionHost {
public:
    explicit TFormMotionHost(TForm1& form)
        : m_form(form)
    {
    }

    void ProcessMessages() override;
    long double WaitForFrame() override;
    TLab& Lab() override;
    bool LinesOn() const override;
    void DrawScaleLines(bool on) override;
    void EraseDroplet(std::int32_t col, std::int32_t row, int pixelRadius) override;
    void DrawDroplet(std::int32_t col, std::int32_t row, int pixelRadius, double distance) override;
    void PresentView() override;

    // The screen's pace for the steady slow motion.
    static constexpr qint64 kFrameNanoseconds = 1'000'000'000 / 60;

private:
    TForm1& m_form;
    QElapsedTimer m_clock;   // monotonic
    qint64 m_lastFrame = -1; // when the last frame of any loop began, ns of m_clock
    QTimer m_wake;           // ends the idle wait at the next frame
};
