// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/magnifier_view.h"

#include "model/rounding.h"
#include "view/message_pump.h"

#include <QPainter>

#include <algorithm>
#include <array>

QImage ViewBitmap;
ViewSurfaceTarget* ViewSurface = nullptr;

namespace {

// The bitmap's pen, kept between calls; every operation sets what it needs before drawing.
struct PenState {
    int width = 1;
    QRgb colour = qRgb(0, 0, 0);
};
PenState g_pen;

struct ScaleLine {
    int fromX;
    int toX;
    int y;
};
// 50 pixels (10 µm) apart, the middle one through the lens centre, shorter toward top and bottom.
constexpr std::array<ScaleLine, 7> kScaleLines{{
    {100, 340, 70}, {75, 365, 120}, {55, 385, 170}, {40, 400, 220},
    {55, 385, 270}, {75, 365, 320}, {100, 340, 370},
}};

// A circle through the bounding rectangle (col-c, row-c, col+c, row+c): outlined with the pen and
// filled with the white brush. It is centred on the pixel (col,row).
void DrawCircle(QPainter& painter, int col, int row, int c)
{
    QPen pen{QColor::fromRgb(g_pen.colour)};
    pen.setWidth(g_pen.width);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(col + 0.5, row + 0.5), c, c);
}

} // namespace

void CreateViewBitmap(int width, int height)
{
    ViewBitmap = QImage(width, height, QImage::Format_RGB32);
    ViewBitmap.fill(Qt::white);
}

void CopyBackground(const QImage& apparatusPicture)
{
    QPainter painter(&ViewBitmap);
    painter.drawImage(-kViewOriginInPicture, apparatusPicture);
}

void PresentView()
{
    if (ViewSurface)
        ViewSurface->ShowViewBitmap(ViewBitmap.rect());
}

void EraseDroplet(int col, int row, int n)
{
    g_pen = {3, LensGrey};
    {
        QPainter painter(&ViewBitmap);
        for (int c = n; c >= 1; --c)
            DrawCircle(painter, col, row, c);
    }
    if (ViewBitmap.valid(col, row))
        ViewBitmap.setPixel(col, row, LensGrey);
}

void DrawDroplet(int col, int row, int n, double distance)
{
    g_pen.width = 3;
    const int k = RoundToInt(160.0L / n);
    QRgb last = g_pen.colour;
    {
        QPainter painter(&ViewBitmap);
        for (int c = n; c >= 1; --c) {
            const int g0 = 245 - c * k;
            int g = g0;
            if (distance > 4e-5) {
                // Fades linearly to white between 40.0 and 42.2 µm from the lens centre.
                g = RoundToInt((255.0L - g0) / 11 * 5000000.0L * (static_cast<long double>(distance) - 4e-5L)) + g0;
            }
            g = std::clamp(g, 0, 255); // beyond 42.2 µm the level would exceed white
            g_pen.colour = qRgb(g, g, g);
            last = g_pen.colour;
            DrawCircle(painter, col, row, c);
        }
    }
    if (ViewBitmap.valid(col, row))
        ViewBitmap.setPixel(col, row, last);
}

void PaintScaleLines(bool on)
{
    g_pen = {1, on ? qRgb(0, 0, 0) : LensGrey};
    QPainter painter(&ViewBitmap);
    painter.setPen(QPen(QColor::fromRgb(g_pen.colour), g_pen.width));
    for (const ScaleLine& line : kScaleLines) // move-to/line-to: the end pixel stays unpainted
        painter.drawLine(line.fromX, line.y, line.toX - 1, line.y);
}

void DrawScaleLines(bool on)
{
    PaintScaleLines(on);
    ProcessMessages();
    PresentView();
}
