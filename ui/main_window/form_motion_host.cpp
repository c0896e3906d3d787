// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/form_motion_host.h"

#include "ui/main_window/Unit1.h"
#include "view/magnifier_view.h"
#include "view/message_pump.h"

#include "model/steady_pace.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QSlider>

void TFormMotionHost::ProcessMessages()
{
    m_form.HidePopupOfRemovedDroplet();
    ::ProcessMessages();
}

long double TFormMotionHost::WaitForFrame()
{
    if (!m_clock.isValid()) {
        m_clock.start();
        m_wake.setSingleShot(true);
        m_wake.setTimerType(Qt::PreciseTimer);
    }
    ProcessMessages();
    // The first frame of a run, or the first after a stall (a dialog open inside the loop, a
    // pause): one frame's time, so that the experiment takes up where it stood.
    const qint64 start = m_clock.nsecsElapsed();
    if (m_lastFrame < 0 || (start - m_lastFrame) * 1e-9L > kLongestFrameSeconds)
        m_lastFrame = start - kFrameNanoseconds;
    // Idle until the frame is due: the event loop sleeps until the timer or an event wakes it.
    const qint64 due = m_lastFrame + kFrameNanoseconds;
    for (qint64 now = m_clock.nsecsElapsed(); now < due; now = m_clock.nsecsElapsed()) {
        m_wake.start(static_cast<int>((due - now + 999'999) / 1'000'000));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
    }
    const qint64 now = m_clock.nsecsElapsed();
    const long double elapsed = (now - m_lastFrame) * 1e-9L;
    m_lastFrame = now;
    return elapsed;
}

TLab& TFormMotionHost::Lab()
{
    return m_form.Lab();
}

bool TFormMotionHost::LinesOn() const
{
    return m_form.Lab().ScaleLines();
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
