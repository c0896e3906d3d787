// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing into the lens picture, checked by its pixels.
#include "assets/pictures.h"
#include "view/magnifier_view.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

constexpr std::uint64_t kRecordedLensHash = 5494241449543811883ull; // recorded before the faster drawing

int Grey(int x, int y)
{
    const QRgb p = ViewBitmap.pixel(x, y);
    Q_ASSERT(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
    return qRed(p);
}

// Keeps what it was shown, as a screen would, and counts the flushes.
class ScreenSurface : public ViewSurfaceTarget {
public:
    int flushes = 0;
    QRegion shown; // everything copied since it was last cleared
    QImage screen{440, 440, QImage::Format_RGB32};
    void ShowViewBitmap(const QRegion& area) override
    {
        ++flushes;
        shown += area;
        QPainter painter(&screen);
        for (const QRect& r : area)
            painter.drawImage(r, ViewBitmap, r);
    }
};

} // namespace

class TestMagnifierView : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        CreateViewBitmap(440, 440);
        ViewBitmap.fill(LensGrey);
    }
    void ringGreys_data();
    void ringGreys();
    void fadingNearTheEdge_data();
    void fadingNearTheEdge();
    void eraseLeavesNoWhite();
    void linesOffOnAFreshLensChangeNothing();
    void sameLensPictureBitForBit();
    void linesOnPaintSevenLines();
    void backgroundIsTheLens_data();
    void backgroundIsTheLens();
    void apparatusGeometry_data();
    void apparatusGeometry();
    void presentShowsTheWholeBitmap();
    void redrawnLinesSendOnlyWhatChanged();
};

void TestMagnifierView::ringGreys_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("greys"); // outermost ring first; the last is also the centre pixel
    QTest::newRow("n=1") << 1 << QList<int>{85};
    QTest::newRow("n=2") << 2 << QList<int>{85, 165};
    QTest::newRow("n=3") << 3 << QList<int>{86, 139, 192};
    QTest::newRow("n=4") << 4 << QList<int>{85, 125, 165, 205};
    QTest::newRow("n=5") << 5 << QList<int>{85, 117, 149, 181, 213};
}

void TestMagnifierView::ringGreys()
{
    QFETCH(int, n);
    QFETCH(QList<int>, greys);
    const int col = 200, row = 150;
    DrawDroplet(col, row, n, 30e-6);
    // Each 3-pixel ring c shows outside the next smaller one, one pixel beyond its radius, in all
    // four directions.
    for (int c = n; c >= 1; --c) {
        const int expected = greys[n - c];
        QCOMPARE(Grey(col + c + 1, row), expected);
        QCOMPARE(Grey(col - c - 1, row), expected);
        QCOMPARE(Grey(col, row + c + 1), expected);
        QCOMPARE(Grey(col, row - c - 1), expected);
    }
    QCOMPARE(Grey(col, row), greys.last());
    QCOMPARE(Grey(col + n + 3, row), 240); // nothing drawn beyond the outer ring
    QCOMPARE(Grey(col, row - n - 3), 240);
}

void TestMagnifierView::fadingNearTheEdge_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::newRow("30 µm: base greys") << 30e-6 << 85 << 165;
    QTest::newRow("40 µm: still base") << 40e-6 << 85 << 165;
    QTest::newRow("41.1 µm: halfway to white") << 41.1e-6 << 170 << 210;
    QTest::newRow("42.2 µm: white") << 42.2e-6 << 255 << 255;
    // Mended fault: beyond 42.2 µm the level must stay white instead of wrapping round to dark.
    QTest::newRow("43 µm: clamped white") << 43e-6 << 255 << 255;
}

void TestMagnifierView::fadingNearTheEdge()
{
    QFETCH(double, distance);
    QFETCH(int, outer);
    QFETCH(int, inner);
    DrawDroplet(220, 220, 2, distance);
    QCOMPARE(Grey(223, 220), outer);
    QCOMPARE(Grey(221, 220), inner);
    QCOMPARE(Grey(220, 220), inner);
}

void TestMagnifierView::eraseLeavesNoWhite()
{
    DrawDroplet(100, 100, 5, 0);
    EraseDroplet(100, 100, 7);
    for (int y = 80; y <= 120; ++y)
        for (int x = 80; x <= 120; ++x)
            QCOMPARE(ViewBitmap.pixel(x, y), LensGrey);
    // Seven 3-pixel rings reach about 8 pixels out: a white canvas shows how far.
    ViewBitmap.fill(Qt::black);
    EraseDroplet(100, 100, 7);
    QCOMPARE(ViewBitmap.pixel(100 + 8, 100), LensGrey);
    QCOMPARE(ViewBitmap.pixel(100 + 10, 100), qRgb(0, 0, 0));
    for (int x = 92; x <= 108; ++x)
        QVERIFY(ViewBitmap.pixel(x, 100) != qRgb(255, 255, 255));
}

void TestMagnifierView::linesOffOnAFreshLensChangeNothing()
{
    CopyBackground(ApparatusPicture());
    const QImage before = ViewBitmap.copy();
    DrawScaleLines(false);
    QCOMPARE(ViewBitmap, before);
}

// A fixed sequence of everything that draws into the lens (lines on and off, droplets of every
// pixel radius near the centre and fading at the edge, erasing, clipping at the picture's border),
// fingerprinted. Recorded before the drawing was made faster: no pixel may differ.
void TestMagnifierView::sameLensPictureBitForBit()
{
    CopyBackground(ApparatusPicture());
    for (int round = 0; round < 3; ++round) {
        DrawScaleLines(round != 1);
        for (int n = 0; n <= 5; ++n) {
            const int col = 40 + 70 * n;
            for (int row = 60; row < 380; row += 7) {
                EraseDroplet(col, row - 7, n);
                DrawDroplet(col, row, n, (row % 3) * 1.5e-5 + 2.8e-5); // inside and beyond 40 µm
            }
            DrawDroplet(n * 3, 438 - n, n, 4.1e-5); // cut by the picture's edges
            EraseDroplet(437, n, n + 2);
        }
    }
    DrawScaleLines(true);
    std::uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < ViewBitmap.height(); ++y)
        for (int x = 0; x < ViewBitmap.width(); ++x) {
            hash ^= ViewBitmap.pixel(x, y) & 0xffffffu;
            hash *= 1099511628211ull;
        }
    QCOMPARE(hash, kRecordedLensHash);
}

void TestMagnifierView::linesOnPaintSevenLines()
{
    DrawScaleLines(true);
    struct Line { int from, to, y; };
    for (Line l : {Line{100, 340, 70}, Line{75, 365, 120}, Line{55, 385, 170}, Line{40, 400, 220},
                   Line{55, 385, 270}, Line{75, 365, 320}, Line{100, 340, 370}}) {
        QCOMPARE(ViewBitmap.pixel(l.from, l.y), qRgb(0, 0, 0));
        QCOMPARE(ViewBitmap.pixel(l.to - 1, l.y), qRgb(0, 0, 0));
        QCOMPARE(ViewBitmap.pixel(l.to, l.y), LensGrey); // line-to leaves its end pixel
        QCOMPARE(ViewBitmap.pixel(l.from - 1, l.y), LensGrey);
        QCOMPARE(ViewBitmap.pixel(l.from, l.y + 1), LensGrey); // one pixel wide
    }
    DrawScaleLines(false);
    QCOMPARE(ViewBitmap.pixel(220, 220), LensGrey);
}

void TestMagnifierView::backgroundIsTheLens_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("centre") << QPoint(220, 220);
    QTest::newRow("217 left") << QPoint(3, 220);
    QTest::newRow("217 right") << QPoint(437, 220);
    QTest::newRow("217 up") << QPoint(220, 3);
    QTest::newRow("217 down") << QPoint(220, 437);
    QTest::newRow("217 diagonal") << QPoint(220 + 153, 220 + 153);
    QTest::newRow("217 other diagonal") << QPoint(220 - 153, 220 - 153);
}

void TestMagnifierView::backgroundIsTheLens()
{
    QFETCH(QPoint, pixel);
    ViewBitmap.fill(Qt::black);
    CopyBackground(ApparatusPicture());
    QCOMPARE(ViewBitmap.pixel(pixel), LensGrey);
}

void TestMagnifierView::apparatusGeometry_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    const QColor red(254, 73, 73), blue(73, 73, 254), white(254, 254, 254);
    QTest::newRow("frame") << QPoint(0, 0) << white;
    QTest::newRow("frame bottom right") << QPoint(739, 639) << white;
    QTest::newRow("background") << QPoint(1, 1) << QColor(85, 85, 85);
    QTest::newRow("red plate top left") << QPoint(21, 22) << red;
    QTest::newRow("red plate bottom right") << QPoint(504, 40) << red;
    QTest::newRow("above red plate") << QPoint(21, 21) << QColor(85, 85, 85);
    QTest::newRow("blue plate top left") << QPoint(21, 600) << blue;
    QTest::newRow("blue plate bottom right") << QPoint(504, 617) << blue;
    QTest::newRow("between plates") << QPoint(30, 60) << QColor(193, 193, 193);
    QTest::newRow("lens centre") << QPoint(267, 319) << QColor(240, 240, 240);
    QTest::newRow("lens left end") << QPoint(47, 319) << QColor(240, 240, 240);
    QTest::newRow("lens right end") << QPoint(486, 319) << QColor(240, 240, 240);
    QTest::newRow("lens top") << QPoint(267, 101) << QColor(240, 240, 240);
    QTest::newRow("lens bottom") << QPoint(267, 536) << QColor(240, 240, 240);
    QTest::newRow("display field") << QPoint(640, 292) << QColor(255, 255, 255);
    QTest::newRow("display field outline") << QPoint(633, 287) << QColor(0, 0, 0);
    QTest::newRow("source box") << QPoint(700, 265) << QColor(191, 191, 191);
}

void TestMagnifierView::apparatusGeometry()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage picture = ApparatusPicture();
    QCOMPARE(picture.size(), QSize(740, 640));
    QCOMPARE(picture.pixelColor(pixel), colour);
}

// The screen shows the whole ViewBitmap within one flush interval of a presentation, and
// presentations in quick succession cost one flush.
void TestMagnifierView::presentShowsTheWholeBitmap()
{
    ScreenSurface surface;
    surface.screen.fill(Qt::black);
    ViewSurface = &surface;
    CopyBackground(ApparatusPicture());
    QTest::qWait(2 * kFlushIntervalMs);
    PresentView(); // long after the last flush: at once
    QCOMPARE(surface.flushes, 1);
    QCOMPARE(surface.screen, ViewBitmap);

    for (int i = 0; i < 50; ++i) {
        EraseDroplet(100 + i, 100 + i, 5);
        DrawDroplet(101 + i, 101 + i, 5, 0);
        PresentView();
    }
    EraseDroplet(300, 300, 7); // changed, not presented: shown with the next flush all the same
    DrawScaleLines(true);      // handles events and presents
    QVERIFY(surface.flushes <= 2);
    // Due after one flush interval; a busy machine may run the timer late, so wait generously.
    QTRY_COMPARE_WITH_TIMEOUT(surface.screen, ViewBitmap, 5000);
    QVERIFY(surface.flushes <= 3);
    ViewSurface = nullptr;
}

// The loop draws the lines before every redraw, mostly over themselves: that sends nothing to the
// screen, while a line cut by a droplet's erasing is shown whole again.
void TestMagnifierView::redrawnLinesSendOnlyWhatChanged()
{
    ScreenSurface surface;
    ViewSurface = &surface;
    PaintScaleLines(true);
    FlushView();
    QCOMPARE(surface.screen, ViewBitmap);

    surface.shown = QRegion();
    PaintScaleLines(true);
    FlushView();
    QVERIFY(surface.shown.isEmpty());

    EraseDroplet(220, 220, 5); // across the middle line
    FlushView();
    QCOMPARE(surface.screen.pixel(220, 220), LensGrey);
    surface.shown = QRegion();
    PaintScaleLines(true);
    FlushView();
    QCOMPARE(surface.screen, ViewBitmap);
    QCOMPARE(surface.screen.pixel(220, 220), qRgb(0, 0, 0));
    QVERIFY(surface.shown.boundingRect().width() <= 24); // the gap's tiles, not the 360-pixel line
    ViewSurface = nullptr;
}

QTEST_MAIN(TestMagnifierView)
#include "tst_magnifier_view.moc"
