// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <charconv>

// Works out the window's scale, either from the screen's free area or from a text, which is
// refused with a reason when unusable.
double FitScale(QSize available, int titleBar)
{
    if (available.width() <= 0 || available.height() <= titleBar)
        return 1.0;
    const double width = available.width();
    const double height = available.height() - titleBar;
    const double beside = std::min(width / (kLayoutSize.width() + kToolRoomBeside), height / kLayoutSize.height());
    const double below = std::min(width / kLayoutSize.width(), height / (kLayoutSize.height() + kToolRoomBelow));
    // With 1920 x 1080 and a title bar of 32, beside gives min(1920/1414, 1048/657) = 1.357 and
    // below 1.061, so the result is 1.35.
    return std::max(1.0, std::floor(std::max(beside, below) * 100) / 100);
}

TScaleArgument ScaleFromText(const std::string& value)
{
    TScaleArgument taken;
    // from_chars: the same in every locale ("1.5", never "1,5").
    double factor = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), factor);
    // The end check refuses trailing text such as "1.5x"; isfinite refuses "nan", which would pass
    // both range comparisons below.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !std::isfinite(factor))
        taken.Why = TScaleArgument::Problem::NotANumber;
    else if (factor < 1)
        taken.Why = TScaleArgument::Problem::BelowOne;
    else if (factor > kLargestScale)
        taken.Why = TScaleArgument::Problem::AboveLargest;
    else
        taken.Factor = factor;
    return taken;
}
