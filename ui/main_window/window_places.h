// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the two measuring windows go on the screen: in the room the window fit leaves beside the
// layout (the tools above, the log below them) or below it (the tools left, the log right), never
// over the layout. All rectangles are client areas in the screen's logical pixels; the window
// manager's frame adds `frame` around each.
struct TWindowPlaces {
    enum class Room { Beside, Below, None };
    Room Where = Room::None;
    QRect Tools;
    QRect Log;
};

// The narrowest room beside the layout, and the lowest below it, that take both windows.
inline constexpr int kNarrowestRoom = 320;
inline constexpr int kLowestRoom = 250;

// screen: the available area; layout: where the main window's layout lies, clipped to the window;
// tools: the tools window's size for the room beside (its height matters) or below (its width).
// Without room: each window at its wished size, the tools in the screen's top right corner, the
// log in its bottom right corner, both cut to the screen.
TWindowPlaces PlaceMeasuringWindows(const QRect& screen, const QRect& layout, QSize toolsBeside, QSize toolsBelow,
                                    QSize logWished, QMargins frame);
