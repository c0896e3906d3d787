// SPDX-License-Identifier: GPL-3.0-or-later
// The lens and what lies over it: the radius popup leaves no trace when it closes, keeps clear of a
// droplet that wanders sideways, the mark says which droplet the popup and the log mean, and a
// clear command never leaves droplets on the lens that are no longer in the table.
#include "form_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>
#include "assets/pictures.h"
#include "model/droplet_dynamics.h"
#include "ui/log/measurement_log_window.h"
#include "ui/main_window/panel.h"
#include "view/magnifier_view.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QWindow>

class TestLensPopup : public TFormTest {
    Q_OBJECT
public:
    TestLensPopup() : TFormTest(true) {}

private:
    // The lens as the screen shows it now, in device pixels.
    QImage LensOnScreen()
    {
        QCoreApplication::processEvents();
        const QPoint topLeft = form().PaintBox1->mapTo(&form(), QPoint(0, 0));
        return form().screen()->grabWindow(form().winId(), topLeft.x(), topLeft.y(), 440, 440).toImage();
    }

private slots:
    void closedPopupLeavesNoTrace();
    void popupKeepsClearOfAWanderingDroplet();
    void markSaysWhichDroplet();
    void clearAfterAPausedLoopLeavesNoPictures();
    void partsShowAsTheWholeDoes();
};

// Run at scale 1 and at a fractional scale, where a device pixel on the popup's edge belongs half to
// the popup and half to the lens.
void TestLensPopup::closedPopupLeavesNoTrace()
{
    AddDropletAt(300, 250, 0.6e-6L);
    AddDropletAt(263, 190, 0.5e-6L);
    for (int i = 1; i <= 2; ++i)
        DrawDroplet(Droplets[i].Col, Droplets[i].Row, static_cast<int>(PixelRadius(Droplets[i])), 1);
    PresentView();
    // The screen shows what was drawn once two looks agree (a busy machine presents late).
    QImage before = LensOnScreen();
    QTRY_VERIFY_WITH_TIMEOUT(std::exchange(before, LensOnScreen()) == before, 20000);
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(300, 250));
    QVERIFY(form().Panel2->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(LensOnScreen() != before, 20000); // the popup shows over the lens
    // Moved by a click on the other droplet, a little up and left, then closed.
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(263, 190));
    QTest::qWait(100);
    QTest::mouseClick(form().Button4, Qt::LeftButton);
    const auto differing = [&] {
        const QImage after = LensOnScreen();
        int count = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                count += after.pixel(x, y) != before.pixel(x, y);
        return count;
    };
    // Waited for, so that a late repaint is not taken for a trace; a real trace stays.
    QTRY_VERIFY2_WITH_TIMEOUT(differing() == 0,
                              qPrintable(QStringLiteral("%1 pixels of the closed popup stay on the lens").arg(differing())),
                              5000);
}

void TestLensPopup::popupKeepsClearOfAWanderingDroplet()
{
    AddDropletAt(300, 250, 0.6e-6L);
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(300, 250));
    const QPoint shown = form().Panel2->pos();
    QCOMPARE(shown, QPoint(300 - 86, 250 + 85));
    const auto covered = [this] {
        const TDroplet& d = Droplets[1];
        const int r = static_cast<int>(PixelRadius(d));
        const QRect disc(form().PaintBox1->pos() + QPoint(d.Col - r, d.Row - r), QSize(2 * r + 1, 2 * r + 1));
        return form().Panel2->geometry().intersects(disc);
    };
    // Rising or sinking, it never meets the popup, which stays where it was shown.
    Droplets[1].Row = 180;
    form().HidePopupOfRemovedDroplet();
    QCOMPARE(form().Panel2->pos(), shown);
    // Sideways, under the popup: the popup moves beside it again.
    Droplets[1].Col = 280;
    Droplets[1].Row = 250;
    QVERIFY(covered());
    form().HidePopupOfRemovedDroplet();
    QVERIFY(!covered());
    QCOMPARE(form().Panel2->pos(), QPoint(280 - 86, 250 + 85));
    QCOMPARE(form().Edit1->text(), QStringLiteral("0,6 µm")); // still its droplet's radius
}

void TestLensPopup::markSaysWhichDroplet()
{
    AddDropletAt(150, 200, 0.5e-6L);
    AddDropletAt(300, 250, 0.6e-6L);
    // A click with nothing else open: the window as it always was, no mark.
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(300, 250));
    QVERIFY(!form().PaintBox1->Mark());
    // Picked with N: the popup could belong to any of them, so its droplet is marked.
    form().PickNextDroplet();
    QCOMPARE(form().PaintBox1->Mark(), std::optional<QPoint>(QPoint(150, 200)));
    form().Button4Click();
    QVERIFY(!form().PaintBox1->Mark());
    // With the log open, the droplet its snapshot comes from.
    form().Button9Click();
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(300, 250));
    QCOMPARE(form().PaintBox1->Mark(), std::optional<QPoint>(QPoint(300, 250)));
    form().MeasurementLog()->close();
    QVERIFY(!form().PaintBox1->Mark());
}

// Regression: paused with the lines on, "Löschen" handles events while it redraws them; a "Weiter"
// handled there ran the droplets again, a "Pause" stopped them, and the clear then emptied the
// table under their pictures: they stayed frozen on the lens, with "Pause" greyed out.
void TestLensPopup::clearAfterAPausedLoopLeavesNoPictures()
{
    form().RadioButton2->setChecked(true); // the lines on
    form().TrackBar1->setValue(0);          // 500 V: the droplet rises fast
    AddDropletAt(220, 300, 0.3e-6L, 20);
    LoopHalted = true; // paused: droplets in the table, no loop running
    CopyBackground(ApparatusPicture());
    PaintScaleLines(true);
    const QImage clean = ViewBitmap; // the empty lens with its lines
    const long long passes = form().Lab().MotionPasses();
    SafetyStop safety;
    QTimer::singleShot(0, &form(), &TForm1::PauseOrResume);  // "Weiter", inside the clear's redraw
    QTimer::singleShot(150, &form(), &TForm1::PauseOrResume); // "Pause", inside the loop
    form().Button1Click();
    QVERIFY(!safety.fired);
    QVERIFY(form().Lab().MotionPasses() > passes + 100); // the loop did run inside the clear
    QCOMPARE(DropletCount, 0);
    QVERIFY(ViewBitmap == clean);
}

// Run at scale 1 and at the fit of a 1920 x 1080 screen (1.35): a part of the lens repainted alone
// shows what a repaint of the whole shows (a droplet leaving through the top was once seen to leave
// a notch in the ring), and the seven scale lines have one weight (every other one was drawn thicker).
void TestLensPopup::partsShowAsTheWholeDoes()
{
    CopyBackground(ApparatusPicture());
    PaintScaleLines(true);
    form().PaintBox1->repaint();
    QImage whole = LensOnScreen();
    QTRY_VERIFY_WITH_TIMEOUT(std::exchange(whole, LensOnScreen()) == whole, 20000);
    // A droplet rising up and across to the top of the lens and leaving there, each step shown
    // alone as the loop shows it: the lines first, its old place wiped, its new one drawn.
    const QImage clean = ViewBitmap;
    int col = 200, row = 60;
    DrawDroplet(col, row, 4, 3e-5);
    FlushView();
    for (; row > 9; --row, col += row % 3 == 0) {
        PaintScaleLines(true);
        EraseDroplet(col, row, 4);
        DrawDroplet(col + (row % 3 == 1), row - 1, 4, 4e-5);
        FlushView();
        QCoreApplication::processEvents();
    }
    EraseDroplet(col, row, 6); // gone: wiped with a margin, as a droplet that leaves is
    EraseDroplet(col, row + 1, 6);
    PaintScaleLines(true);
    FlushView();
    QVERIFY(ViewBitmap == clean);
    const auto differing = [&] {
        const QImage now = LensOnScreen();
        int count = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                count += std::abs(qGray(now.pixel(x, y)) - qGray(whole.pixel(x, y))) > 8; // smoothing rounds either way
        return count;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(differing() == 0,
                              qPrintable(QStringLiteral("%1 pixels differ from the whole lens").arg(differing())), 5000);
    // Each line's ink across a column through the lens centre: its darkness summed over the rows
    // around it, in device pixels.
    const double scale = whole.height() / 440.0;
    const int x = static_cast<int>(220 * scale);
    std::vector<double> inks;
    for (const int y : {70, 120, 170, 220, 270, 320, 370}) {
        double ink = 0;
        for (int row = static_cast<int>((y - 2) * scale); row <= static_cast<int>((y + 3) * scale); ++row)
            ink += 255 - qGray(whole.pixel(x, row)) - (255 - qGray(LensGrey));
        inks.push_back(ink);
    }
    const auto [least, most] = std::minmax_element(inks.begin(), inks.end());
    QVERIFY2(*least > 0 && *most / *least < 1.25,
             qPrintable(QStringLiteral("the lines' ink from %1 to %2").arg(*least).arg(*most)));
}

QTEST_MAIN(TestLensPopup)
#include "tst_lens_popup.moc"
