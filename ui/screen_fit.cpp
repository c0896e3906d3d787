// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

double FitScale(QSize available, int titleBar)
{
    if (available.width() <= 0 || available.height() <= titleBar)
        return 1.0;
    const double across = static_cast<double>(available.width()) / kLayoutSize.width();
    const double down = static_cast<double>(available.height() - titleBar) / kLayoutSize.height();
    return std::max(kSmallestScale, std::floor(std::min(across, down) * 100) / 100);
}

std::optional<double> TakeScaleArgument(int& argc, char** argv)
{
    std::optional<double> scale;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            value = argv[++i];
        else if (std::strncmp(argv[i], "--scale=", 8) == 0)
            value = argv[i] + 8;
        else {
            argv[kept++] = argv[i];
            continue;
        }
        char* end = nullptr;
        const double factor = std::strtod(value, &end);
        if (end != value && *end == '\0' && factor >= 0.5 && factor <= 4)
            scale = factor;
        else
            std::fprintf(stderr, "zerbanik: --scale wants a factor from 0.5 to 4, not \"%s\"; ignored\n", value);
    }
    argc = kept;
    argv[argc] = nullptr;
    return scale;
}
