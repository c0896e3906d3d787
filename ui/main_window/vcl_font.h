// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The window's font family. The layout was made for "MS Sans Serif"; where it is missing (always,
// on Linux) Liberation Sans stands in, then DejaVu Sans.
void InstallFontSubstitutes();

// "MS Sans Serif" at a character height in pixels.
QFont FormFont(int pixelHeight, bool bold = false);

class QLabel;

// Shrinks a one-line label's font until its caption fits its fixed width: the stand-in fonts run
// wider than the original one, and the layout's sizes stay as they are.
void FitCaptionToWidth(QLabel* label);

// Sets a control's font and its text colour.
void SetFont(QWidget* widget, int pixelHeight, bool bold, QColor colour);
