// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <optional>

// The window's layout in logical pixels: the controls end at 1006 x 649, with an 8-pixel margin.
inline constexpr QSize kLayoutSize(1014, 657);

// How much to scale the whole window so that the layout fills a screen's available area (less a
// title bar) in width or height, whichever it reaches first: larger on a projector, smaller on a
// small screen, never below kSmallestScale. Rounded down to hundredths so that it always fits.
inline constexpr double kSmallestScale = 0.6;
double FitScale(QSize available, int titleBar = 32);

// "--scale FACTOR" or "--scale=FACTOR" among the arguments (0.5 … 4), removed from them; none when
// absent. A factor out of range or not a number is reported and ignored.
std::optional<double> TakeScaleArgument(int& argc, char** argv);
