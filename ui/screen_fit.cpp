// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Finds the factor by which the window is enlarged, from the screen's free area or from the
// command line. The two functions share no state.
double FitScale(QSize available, int titleBar)
{
    if (available.width() <= 0 || available.height() <= titleBar)
        return 1.0;
    const double width = available.width();
    const double height = available.height() - titleBar;
    // The extra room is added to the width or to the height, and the arrangement that allows the
    // larger factor wins. Rounding down, 1.599 to 1.59, keeps the result within the area unless
    // the lower limit of 1 applies.
    const double beside = std::min(width / (kLayoutSize.width() + kToolRoomBeside), height / kLayoutSize.height());
    const double below = std::min(width / kLayoutSize.width(), height / (kLayoutSize.height() + kToolRoomBelow));
    return std::max(1.0, std::floor(std::max(beside, below) * 100) / 100);
}

TScaleArgument TakeScaleArgument(int& argc, char** argv)
{
    TScaleArgument taken;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        // A last "--scale" without a value gets "", which strtod cannot read, so it ends in the
        // error below.
        if (std::strcmp(argv[i], "--scale") == 0)
            value = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(argv[i], "--scale=", 8) == 0)
            value = argv[i] + 8;
        else {
            argv[kept++] = argv[i];
            continue;
        }
        char* end = nullptr;
        const double factor = std::strtod(value, &end);
        // NaN would pass both range checks below, as its comparisons are false, and end up as the
        // factor.
        if (end == value || *end != '\0' || !std::isfinite(factor))
            taken.Error = std::string("--scale erwartet eine Zahl von 1 bis 4, nicht \"") + value + "\".";
        else if (factor < 1)
            taken.Error = std::string("--scale ") + value +
                          ": kleiner als 1 geht nicht – Qt zeichnet das Fenster dann unvollständig. "
                          "Auf einem kleinen Bildschirm erscheinen bei 1 Rollbalken.";
        else if (factor > kLargestScale)
            taken.Error = std::string("--scale ") + value + ": höchstens 4.";
        else
            taken.Factor = factor;
    }
    argc = kept;
    argv[argc] = nullptr;
    return taken;
}
