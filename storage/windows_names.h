// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Whether Windows takes a file of this name (the last part of a path) for a device: CON, PRN, AUX,
// NUL, COM1…9, LPT1…9, in any case, with or without an extension and trailing spaces or dots
// ("nul.zerbanik", "Con ."). Such a name opens the device wherever the folder is, never a file.
bool IsWindowsDeviceName(std::string_view name);
