// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

// The off-screen picture of the lens: 440 x 440 view pixels, lens centre at (220,220), one pixel
// per 0.2 µm. Everything the lens shows is drawn here first and then presented on the screen.
extern QImage ViewBitmap;

// Where PresentView shows ViewBitmap: the on-screen view (a widget that paints ViewBitmap).
class ViewSurfaceTarget {
public:
    virtual ~ViewSurfaceTarget() = default;
    // Brings the given part of ViewBitmap onto the screen now.
    virtual void ShowViewBitmap(const QRegion& area) = 0;
};
extern ViewSurfaceTarget* ViewSurface;

// The colour of the empty lens in the apparatus picture.
inline constexpr QRgb LensGrey = qRgb(240, 240, 240);

// The view's top-left corner in the apparatus picture.
inline constexpr QPoint kViewOriginInPicture{47, 99};

void CreateViewBitmap(int width, int height);

// Copies the part of the apparatus picture under the view (the empty lens with its rim).
void CopyBackground(const QImage& apparatusPicture);

// Shows the whole of ViewBitmap on ViewSurface within one display frame. Only the parts changed
// since the last flush are copied, and flushes are spaced at least kFlushIntervalMs apart: a
// presentation soon after a flush is shown by a timer, which hands the flush to the event handling
// that follows its due time.
void PresentView();
inline constexpr int kFlushIntervalMs = 8;

// Brings every change of ViewBitmap onto ViewSurface now.
void FlushView();

// Paints over a droplet of pixel radius n at (col,row) with LensGrey.
void EraseDroplet(int col, int row, int n);

// Draws a droplet of pixel radius n (1 .. 5) as a disc dark at the rim and light in the middle,
// fading toward white beyond 40 µm from the lens centre (distance in metres).
void DrawDroplet(int col, int row, int n, double distance);

// Draws the seven scale lines in black (on) or paints them over in LensGrey (off), then handles
// pending messages and presents the view.
void DrawScaleLines(bool on);

// The drawing part of DrawScaleLines alone.
void PaintScaleLines(bool on);
