// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The apparatus picture, 740 x 640: capacitor, magnifying glass and voltage source.
QImage ApparatusPicture();
