// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// What the program takes from the desktop session before the application object exists.

// The XDG base directories hold absolute paths only; a relative one is invalid and ignored (the
// default under the home folder applies), so files never land below the current folder.
void IgnoreRelativeXdgPaths();

// Whether a window can be shown at all: a display of X11 or Wayland, or a platform chosen by hand
// (QT_QPA_PLATFORM or -platform). Without one Qt would abort.
bool HasDisplay(const QStringList& arguments);
