// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>

class QSvgRenderer;

// The pictures drawn from the program's SVG files. Where Qt's SVG module is not at hand (the Windows
// build), the same pictures come as PNGs rendered by these functions on the building machine.

// The apparatus picture as drawn, with the unit "Volt" under the voltmeter.
QImage ApparatusDrawing(bool reversed);

// The force diagram of the info panel, on white, into `area` of `page`.
void DrawForceDiagram(QImage& page, const QRectF& area);

// An SVG picture rendered into a transparent square of size × size pixels, as icons are drawn.
QImage SquareImageOf(QSvgRenderer& svg, int size);
