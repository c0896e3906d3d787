// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/window_places.h"

#include <algorithm>

namespace {

// Places the tools and log windows around the layout. Room beside it is tried first, then room
// below; failing both, the windows go to the screen's right-hand corners, where they may cover the
// layout. The split is reckoned with outer sizes, frames included, and Client then takes the frame
// off.
constexpr int kGap = 6; // between the layout and a window, and between the two windows

// The client area of a window whose frame fills `outer`.
QRect Client(const QRect& outer, QMargins frame)
{
    return outer.marginsRemoved(frame);
}

} // namespace

TWindowPlaces PlaceMeasuringWindows(const QRect& screen, const QRect& layout, QSize toolsBeside, QSize toolsBelow,
                                    QSize logWished, QMargins frame)
{
    TWindowPlaces places;
    const int frameHeight = frame.top() + frame.bottom();
    const int frameWidth = frame.left() + frame.right();
    // QRect's right() is the last pixel inside, hence the + 1: a layout ending at pixel 1013 gives
    // a room starting at 1020.
    const QRect beside(QPoint(layout.right() + 1 + kGap, screen.top()), screen.bottomRight());
    const QRect below(QPoint(screen.left(), layout.bottom() + 1 + kGap), screen.bottomRight());
    if (beside.width() >= kNarrowestRoom) {
        places.Where = TWindowPlaces::Room::Beside;
        // The tools as high as they need, at most half the room; the log takes the rest.
        const int toolsOuter = std::min(toolsBeside.height() + frameHeight, beside.height() / 2);
        places.Tools = Client(QRect(beside.left(), beside.top(), beside.width(), toolsOuter), frame);
        const QRect logOuter(QPoint(beside.left(), beside.top() + toolsOuter + kGap), beside.bottomRight());
        places.Log = Client(logOuter, frame);
    } else if (below.height() >= kLowestRoom) {
        places.Where = TWindowPlaces::Room::Below;
        // Here the width is shared: in a room 1200 wide the tools get at most 600, frame included.
        const int toolsOuter = std::min(toolsBelow.width() + frameWidth, below.width() / 2);
        places.Tools = Client(QRect(below.left(), below.top(), toolsOuter, below.height()), frame);
        const QRect logOuter(QPoint(below.left() + toolsOuter + kGap, below.top()), below.bottomRight());
        places.Log = Client(logOuter, frame);
    } else {
        // The largest client area whose frame still fits on the screen.
        const QSize most = screen.size() - QSize(frameWidth, frameHeight);
        const QSize tools = toolsBeside.boundedTo(most);
        const QSize log = logWished.boundedTo(most);
        // Counted back from the last pixel: with right() 1919, a frame of 4 and a width of 300 the
        // left edge is 1616, so the frame ends exactly at 1919.
        places.Tools = QRect(QPoint(screen.right() - frame.right() - tools.width() + 1, screen.top() + frame.top()), tools);
        places.Log = QRect(QPoint(screen.right() - frame.right() - log.width() + 1, screen.bottom() - frame.bottom() - log.height() + 1), log);
    }
    return places;
}
