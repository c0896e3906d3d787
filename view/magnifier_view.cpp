// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/magnifier_view.h"

#include "model/rounding.h"
#include "view/background_timer.h"
#include "view/message_pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

QImage ViewBitmap;
ViewSurfaceTarget* ViewSurface = nullptr;

namespace {

// The colour of the last pen used on the bitmap, kept between calls: a droplet without rings
// (pixel radius 0) shows it at its centre.
QRgb g_penColour = qRgb(0, 0, 0);

// What changed in ViewBitmap since the last flush, in tiles of 8 x 8 pixels: one 64-bit mask of
// tile columns per tile row (a 440-pixel view has 55 of each). Marking is a few bit operations,
// however often the loop draws; the region for the screen is built once per flush.
constexpr int kTile = 8;
constexpr int kMaxTiles = 64;
std::array<std::uint64_t, kMaxTiles> g_dirtyTiles{};
bool g_anyDirty = false;

QRegion TakeDirtyRegion()
{
    QRegion region;
    if (!g_anyDirty)
        return region;
    for (int ty = 0; ty < kMaxTiles; ++ty) {
        std::uint64_t mask = g_dirtyTiles[static_cast<std::size_t>(ty)];
        g_dirtyTiles[static_cast<std::size_t>(ty)] = 0;
        while (mask != 0) {
            const int first = std::countr_zero(mask);
            const int length = std::countr_one(mask >> first);
            region += QRect(first * kTile, ty * kTile, length * kTile, kTile).intersected(ViewBitmap.rect());
            mask = length + first >= 64 ? 0 : mask & ~(((std::uint64_t{1} << length) - 1) << first);
        }
    }
    g_anyDirty = false;
    return region;
}

// When the screen last showed ViewBitmap.
QElapsedTimer g_sinceFlush;
QPointer<BackgroundTimer> g_flushTimer;

void MarkDirty(const QRect& area)
{
    const QRect inside = area.intersected(ViewBitmap.rect());
    if (inside.isEmpty())
        return;
    const int firstColumn = inside.left() / kTile;
    const int lastColumn = std::min(inside.right() / kTile, kMaxTiles - 1);
    const std::uint64_t columns = (lastColumn - firstColumn + 1 >= 64 ? ~std::uint64_t{0}
                                                                      : (std::uint64_t{1} << (lastColumn - firstColumn + 1)) - 1)
                                  << firstColumn;
    for (int ty = inside.top() / kTile; ty <= std::min(inside.bottom() / kTile, kMaxTiles - 1); ++ty)
        g_dirtyTiles[static_cast<std::size_t>(ty)] |= columns;
    g_anyDirty = true;
}

// The area a droplet's rings cover: radius n plus half the 3-pixel pen, and a pixel for rounding.
QRect DropletArea(int col, int row, int n)
{
    const int reach = std::max(n, 0) + 3;
    return {col - reach, row - reach, 2 * reach + 1, 2 * reach + 1};
}

void ScheduleFlush(int delayMs)
{
    if (!g_flushTimer)
        g_flushTimer = new BackgroundTimer([] { FlushView(); }, QCoreApplication::instance());
    g_flushTimer->Start(delayMs);
}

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

// A circle through the bounding rectangle (col-c, row-c, col+c, row+c), centred on the pixel
// (col,row): outlined with the 3-pixel pen, filled with the white brush. Stroking a wide pen is
// slow, and the motion loop draws thousands of rings a second, so each radius is rasterised once
// by QPainter into a stamp of pixel offsets; a droplet's rings are then combined into one stamp.
struct RingStamp {
    std::vector<QPoint> outline;
    std::vector<QPoint> inside;
};

RingStamp MakeRingStamp(int c)
{
    const int half = c + 3; // the pen reaches 1.5 pixels beyond the radius
    QImage canvas(2 * half + 1, 2 * half + 1, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        QPen pen(QColor(Qt::red));
        pen.setWidth(3);
        painter.setPen(pen);
        painter.setBrush(QColor(Qt::blue));
        painter.drawEllipse(QPointF(half + 0.5, half + 0.5), c, c);
    }
    RingStamp stamp;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb p = canvas.pixel(x, y);
            if (p == qRgb(255, 0, 0))
                stamp.outline.emplace_back(x - half, y - half);
            else if (p == qRgb(0, 0, 255))
                stamp.inside.emplace_back(x - half, y - half);
        }
    return stamp;
}

const RingStamp& Stamp(int c)
{
    static std::vector<RingStamp> stamps;
    while (static_cast<int>(stamps.size()) <= c)
        stamps.push_back(MakeRingStamp(static_cast<int>(stamps.size())));
    return stamps[static_cast<std::size_t>(c)];
}

// Everything a droplet of pixel radius n >= 1 leaves in the picture, each pixel once. Its rings,
// drawn from the outside in, each filled white and then outlined, overlap: about three writes per
// pixel, of which only the last shows. ring[i] says which one that is for offsets[i]: 0 for a
// white fill, c for the outline of ring c. The centre pixel, set last, shows ring 1.
struct DropletStamp {
    std::vector<QPoint> offsets;
    std::vector<int> ring;
};

DropletStamp MakeDropletStamp(int n)
{
    const int half = n + 3; // as far as the outermost ring's pen reaches
    const int side = 2 * half + 1;
    std::vector<int> shown(static_cast<std::size_t>(side * side), -1);
    const auto at = [&](QPoint offset) -> int& {
        return shown[static_cast<std::size_t>((offset.y() + half) * side + offset.x() + half)];
    };
    for (int c = n; c >= 1; --c) {
        for (const QPoint& offset : Stamp(c).inside)
            at(offset) = 0;
        for (const QPoint& offset : Stamp(c).outline)
            at(offset) = c;
    }
    at(QPoint(0, 0)) = 1;
    DropletStamp stamp;
    for (int y = -half; y <= half; ++y)
        for (int x = -half; x <= half; ++x)
            if (const int ring = at(QPoint(x, y)); ring >= 0) {
                stamp.offsets.emplace_back(x, y);
                stamp.ring.push_back(ring);
            }
    return stamp;
}

const DropletStamp& StampOfDroplet(int n)
{
    static std::vector<DropletStamp> stamps(1); // none for n = 0
    while (static_cast<int>(stamps.size()) <= n)
        stamps.push_back(MakeDropletStamp(static_cast<int>(stamps.size())));
    return stamps[static_cast<std::size_t>(n)];
}

// Puts a droplet of pixel radius n >= 1 at (col,row): colourOfRing[0] for the white fill,
// colourOfRing[c] for ring c.
void SetDropletPixels(int col, int row, int n, const QRgb* colourOfRing)
{
    const DropletStamp& stamp = StampOfDroplet(n);
    const int width = ViewBitmap.width();
    const int height = ViewBitmap.height();
    // One pointer for all pixels: scanLine() on a non-const image checks for sharing every time.
    QRgb* const pixels = reinterpret_cast<QRgb*>(ViewBitmap.bits());
    const qsizetype stride = ViewBitmap.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (std::size_t i = 0; i < stamp.offsets.size(); ++i) {
        const int x = col + stamp.offsets[i].x();
        const int y = row + stamp.offsets[i].y();
        if (x >= 0 && x < width && y >= 0 && y < height)
            pixels[y * stride + x] = colourOfRing[stamp.ring[i]];
    }
}

} // namespace

void CreateViewBitmap(int width, int height)
{
    ViewBitmap = QImage(width, height, QImage::Format_RGB32);
    ViewBitmap.fill(Qt::white);
    MarkDirty(ViewBitmap.rect());
}

void CopyBackground(const QImage& apparatusPicture)
{
    QPainter painter(&ViewBitmap);
    painter.drawImage(-kViewOriginInPicture, apparatusPicture);
    MarkDirty(ViewBitmap.rect());
}

void FlushView()
{
    if (!ViewSurface)
        return;
    if (g_flushTimer)
        g_flushTimer->Stop();
    const QRegion area = TakeDirtyRegion();
    g_sinceFlush.start();
    if (!area.isEmpty())
        ViewSurface->ShowViewBitmap(area);
}

void PresentView()
{
    if (!ViewSurface)
        return;
    const qint64 sinceFlush = g_sinceFlush.isValid() ? g_sinceFlush.elapsed() : kFlushIntervalMs;
    if (sinceFlush >= kFlushIntervalMs)
        FlushView();
    else
        ScheduleFlush(static_cast<int>(kFlushIntervalMs - sinceFlush));
}

void EraseDroplet(int col, int row, int n)
{
    g_penColour = LensGrey;
    if (n >= 1) {
        QVarLengthArray<QRgb, 16> colourOfRing(n + 1, LensGrey);
        colourOfRing[0] = qRgb(255, 255, 255);
        SetDropletPixels(col, row, n, colourOfRing.constData());
    } else if (ViewBitmap.valid(col, row)) {
        ViewBitmap.setPixel(col, row, LensGrey);
    }
    MarkDirty(DropletArea(col, row, n));
}

void DrawDroplet(int col, int row, int n, double distance)
{
    if (n < 1) {
        if (ViewBitmap.valid(col, row))
            ViewBitmap.setPixel(col, row, g_penColour); // no ring: the centre in the pen's last colour
        MarkDirty(DropletArea(col, row, n));
        return;
    }
    QVarLengthArray<QRgb, 16> colourOfRing(n + 1);
    colourOfRing[0] = qRgb(255, 255, 255);
    const int k = RoundToInt(160.0L / n); // grey step between rings
    for (int c = n; c >= 1; --c) {
        const int g0 = 245 - c * k;
        int g = g0;
        if (distance > 4e-5) {
            // Fades linearly to white between 40.0 and 42.2 µm from the lens centre.
            g = RoundToInt((255.0L - g0) / 11 * 5000000.0L * (static_cast<long double>(distance) - 4e-5L)) + g0;
        }
        g = std::clamp(g, 0, 255); // beyond 42.2 µm the level would exceed white
        colourOfRing[c] = qRgb(g, g, g);
    }
    g_penColour = colourOfRing[1]; // the innermost ring is drawn last
    SetDropletPixels(col, row, n, colourOfRing.constData());
    MarkDirty(DropletArea(col, row, n));
}

void PaintScaleLines(bool on)
{
    g_penColour = on ? qRgb(0, 0, 0) : LensGrey;
    const QRgb colour = g_penColour;
    // One pixel wide and horizontal, so a line is a run of pixels in one row: from its start up to
    // the pixel before its end (move-to/line-to leaves the end pixel unpainted). The loop draws the
    // lines before every redraw, mostly over themselves: only the stretch that differs is written
    // and marked, so that unchanged lines are not sent to the screen again.
    for (const ScaleLine& line : kScaleLines) {
        QRgb* const row = reinterpret_cast<QRgb*>(ViewBitmap.scanLine(line.y));
        QRgb differs = 0;
        for (int x = line.fromX; x < line.toX; ++x)
            differs |= row[x] ^ colour;
        if (differs == 0)
            continue;
        int first = line.fromX;
        while (row[first] == colour)
            ++first;
        int last = line.toX - 1;
        while (row[last] == colour)
            --last;
        std::fill(row + first, row + last + 1, colour);
        MarkDirty(QRect(first, line.y, last - first + 1, 1));
    }
}

void DrawScaleLines(bool on)
{
    PaintScaleLines(on);
    ProcessMessages();
    PresentView();
}
