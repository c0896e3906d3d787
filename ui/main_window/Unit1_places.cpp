// SPDX-License-Identifier: GPL-3.0-or-later
// Where the measuring windows open: in the room the fit left beside or below the layout, so that
// the lens, the voltage column and the command column stay in view.
#include "ui/main_window/Unit1.h"

#include "ui/log/measurement_log_window.h"
#include "ui/main_window/screen_fit.h"
#include "ui/tools/tools_window.h"
#include "ui/main_window/window_places.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

TWindowPlaces TForm1::MeasuringWindowPlaces()
{
    // One pixel in from the edges: at a fractional scale the frame, rounded, may be a pixel larger.
    const QRect screenArea = (screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024)).adjusted(1, 1, -1, -1);
    const QRect window(mapToGlobal(QPoint(0, 0)), size());
    const QRect layout = QRect(mapToGlobal(LayoutArea().topLeft()), kLayoutSize).intersected(window);
    // The window manager's frame of a tool window: as it framed one, or a generous guess (a title
    // bar as high as this window's, borders, a grip below) before it has.
    const int titleBar = std::max(geometry().top() - frameGeometry().top(), 20);
    const QMargins frame = m_toolFrame.value_or(QMargins(2, titleBar + 4, 2, 8));
    // Both windows are placed from the tools' real size, whichever opens first.
    CreateTools();
    const int roomWidth = screenArea.right() - layout.right() - frame.left() - frame.right();
    const QSize toolsWide = m_tools->SizeFor(true, 0);
    const QSize toolsTall = m_tools->SizeFor(false, std::max(roomWidth, kNarrowestRoom));
    TWindowPlaces places = PlaceMeasuringWindows(screenArea, layout, toolsTall, toolsWide, TMeasurementLogWindow::kOpeningSize, frame);
    m_tools->SetWide(places.Where == TWindowPlaces::Room::Below);
    return places;
}

void TForm1::PutInPlace(QWidget* which, const TWindowPlaces& places)
{
    const QRect place = which == m_tools.get() ? places.Tools : places.Log;
    if (which == m_log.get())
        m_log->ArrangeFor(place.width()); // narrow first: the wide arrangement would not fit
    which->setGeometry(place);
}

void TForm1::PlaceMeasuringWindow(QWidget* which)
{
    // Each window is placed when it first opens; after that it stays where the user left it.
    if (which->property("placed").toBool())
        return;
    which->setProperty("placed", true);
    PutInPlace(which, MeasuringWindowPlaces());
    // Once the window manager has framed it, the frame is known: placed again if the guess was off.
    QTimer::singleShot(300, which, [this, which] {
        const QWindow* handle = which->windowHandle();
        if (!handle || !which->isVisible() || m_toolFrame)
            return;
        const QMargins frame = handle->frameMargins();
        if (frame.isNull())
            return;
        m_toolFrame = frame;
        const TWindowPlaces again = MeasuringWindowPlaces();
        for (QWidget* placed : {static_cast<QWidget*>(m_tools.get()), static_cast<QWidget*>(m_log.get())})
            if (placed && placed->property("placed").toBool())
                PutInPlace(placed, again);
    });
}
