// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/windows_names.h"

#include <algorithm>
#include <cctype>
#include <string>

bool IsWindowsDeviceName(std::string_view name)
{
    // The stem before the first dot, without the spaces Windows drops at its end.
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::toupper(c); });
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" || stem == "CONOUT$")
        return true;
    // COM1 … COM9 and LPT1 … LPT9, also with the superscript digits ¹ ² ³ Windows counts as well.
    for (const char* prefix : {"COM", "LPT"}) {
        if (stem.rfind(prefix, 0) != 0)
            continue;
        const std::string rest = stem.substr(3);
        if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '9')
            return true;
        if (rest == "\xC2\xB9" || rest == "\xC2\xB2" || rest == "\xC2\xB3")
            return true;
    }
    return false;
}
