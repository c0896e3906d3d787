// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>
#include <string>

// The window's layout in logical pixels: the controls end at 1006 x 649, with an 8-pixel margin.
inline constexpr QSize kLayoutSize(1014, 657);

// Room the measuring windows (log and tools) take beside the layout, or below it, in logical pixels
// with their title bars: the fit keeps it free so that they never need to cover the experiment.
inline constexpr int kToolRoomBeside = 400;
inline constexpr int kToolRoomBelow = 330;

// How much to scale the whole window so that the layout, with the measuring windows' room beside
// or below it (whichever allows the larger factor), fills a screen's available area (less a title
// bar): larger on a projector, never below 1 (a smaller screen scrolls). Rounded down to
// hundredths so that it always fits.
double FitScale(QSize available, int titleBar = 32);

// The value of "--scale": a factor from 1 to 4, or why it is refused.
struct TScaleArgument {
    enum class Problem { None, NotANumber, BelowOne, AboveLargest };
    std::optional<double> Factor; // none when refused
    Problem Why = Problem::None;  // the command line words it in the chosen language
};
inline constexpr double kLargestScale = 4;
TScaleArgument ScaleFromText(const std::string& value);
