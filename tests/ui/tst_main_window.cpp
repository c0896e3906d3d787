// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its layout, its start state, the voltage controls and the keyboard.
#include "form_fixture.h"
#include "ui/main_window/panel.h"
#include "ui/main_window/up_down.h"
#include "view/magnifier_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <QScopeGuard>

// Drives the main window as a user would, by keys, clicks and direct settings, and checks what the
// controls, the painted pixels and the program's shared values then show. The tests reach the
// window through form() and the count of end requests through m_fixture, and read shared state
// such as Voltage, SpeedFactor and StopRequested directly. One voltage is held in several places
// (slider, up-down, display and Voltage), so the voltage tests check that these agree. Several
// tests count from the start state of 95 V and so depend on getting a window in that state,
// whatever ran before.
class TestMainWindow : public TFormTest {
    Q_OBJECT
public:
    TestMainWindow() : TFormTest(false) {}

private:

private slots:
    // Qt Test runs the private slots as tests, in this order. A slot with the suffix _data is not
    // a test itself: it fills the table for the slot of the same name, which then runs once for
    // each row.
    void layout_data();
    void layout();
    void captionsAndWindow();
    void startState();
    void keyboardMovesTheVoltage_data();
    void keyboardMovesTheVoltage();
    void barsShowExactlyAtZeroVolts();
    void upDownSteps_data();
    void upDownSteps();
    void speedSlider();
    void displaysAreReadOnly();
    void lensShowsTheViewBitmap();
    void drawingNeverCoversThePopupOrThePanel();
    void closeRequestsTheEndOnce();
    void labOutlivesItsWindow();
    void describedColoursUnderADarkTheme();
};

// Each row's name is also the object name by which layout() finds the control, so a renamed
// control needs its row renamed too.
void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
    struct Row {
        const char* name;
        const char* parent;
        QRect geometry;
        bool visible;
    };
    // Positions are relative to the parent, not to the window: TrackBar1 at (1,0) in Panel4 at
    // (24,32) in Panel1 at (756,8) lies at (781,40) in LayoutArea. The last value is what
    // isVisible() reports, so everything inside the hidden Panel2 and Panel10 is listed as false.
    const Row rows[] = {
        {"Image1", "LayoutArea", {8, 8, 740, 641}, true},
        {"PaintBox1", "LayoutArea", {55, 107, 440, 440}, true},
        {"Panel1", "LayoutArea", {756, 8, 89, 641}, true},
        {"Label2", "Panel1", {8, 8, 70, 16}, true},
        {"Panel4", "Panel1", {24, 32, 43, 601}, true},
        {"TrackBar1", "Panel4", {1, 0, 41, 521}, true},
        {"UpDown1", "Panel1", {38, 558, 17, 65}, true},
        {"Edit2", "LayoutArea", {646, 299, 49, 22}, true},
        {"Panel2", "LayoutArea", {200, 112, 129, 49}, false},
        {"Label1", "Panel2", {8, 4, 98, 16}, false},
        {"Edit1", "Panel2", {32, 23, 57, 22}, false},
        {"Button4", "Panel2", {112, 0, 17, 17}, false},
        {"Panel3", "LayoutArea", {853, 8, 153, 641}, true},
        {"Button2", "Panel3", {30, 24, 99, 25}, true},
        {"Button1", "Panel3", {30, 72, 99, 25}, true},
        {"Ende", "Panel3", {30, 168, 99, 25}, true},
        {"Button5", "Panel3", {30, 120, 99, 25}, true},
        {"Panel8", "Panel3", {0, 232, 153, 73}, true},
        {"RadioButton1", "Panel8", {16, 16, 97, 17}, true},
        {"RadioButton2", "Panel8", {16, 40, 89, 17}, true},
        {"Panel9", "Panel3", {0, 304, 153, 105}, true},
        {"Label3", "Panel9", {24, 17, 96, 32}, true},
        {"TrackBar2", "Panel9", {12, 60, 129, 29}, true},
        {"Panel7", "Panel3", {0, 408, 153, 105}, true},
        {"Memo1", "Panel7", {12, 8, 133, 81}, true},
        {"Button9", "Panel3", {30, 528, 99, 25}, true}, // "Protokoll", the measurement log
        {"Button10", "Panel3", {30, 568, 99, 25}, true}, // "Werkzeuge", the measuring tools
        {"Panel5", "LayoutArea", {29, 30, 484, 19}, false},
        {"Panel6", "LayoutArea", {29, 608, 484, 18}, false},
        {"Panel10", "LayoutArea", {8, 8, 998, 641}, false},
        {"Image2", "Panel10", {16, 72, 746, 534}, false},
        {"Label4", "Panel10", {872, 616, 119, 13}, false},
        {"Label5", "Panel10", {208, 24, 365, 24}, false},
        {"Image3", "Panel10", {16, 72, 746, 253}, false},
        {"Image4", "Panel10", {16, 72, 746, 234}, false},
        {"GroupBox1", "Panel10", {792, 72, 185, 257}, false},
        {"Button3", "GroupBox1", {32, 200, 121, 41}, false},
        {"Button6", "GroupBox1", {32, 48, 121, 25}, false},
        {"Button7", "GroupBox1", {32, 88, 121, 25}, false},
        {"Button8", "GroupBox1", {32, 128, 121, 25}, false},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.parent) << row.geometry << row.visible;
}

void TestMainWindow::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    // The search goes through all levels below the window, so the parent has to be checked
    // separately. A name that is not found gives null, which must be caught before the pointer is
    // used.
    auto* control = form().findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->isVisible(), visible);
}

void TestMainWindow::captionsAndWindow()
{
    QCOMPARE(form().windowTitle(), QStringLiteral("Zerbanik-Versuch    Schwebemethode"));
    // The state is a set of flags, so the one bit is tested instead of comparing the whole value.
    QVERIFY(form().windowState() & Qt::WindowMaximized);
    QCOMPARE(form().palette().color(QPalette::Window), QColor(60, 60, 60));
    QCOMPARE(form().Button2->text(), QStringLiteral("Sprühen"));
    QCOMPARE(form().Button1->text(), QStringLiteral("Löschen"));
    QCOMPARE(form().Button3->text(), QStringLiteral("Schließen"));
    QCOMPARE(form().GroupBox1->title(), QStringLiteral("Infobox"));
    QCOMPARE(form().Label5->text(), QStringLiteral("Der Zerbanik-Versuch   -   Schwebemethode"));
    QCOMPARE(form().Memo1->toPlainText().split(QLatin1Char('\n')),
             QStringList({"Hinweis:", "Der Tröpchenradius ", "wird angezeigt, wenn ", "das Öltröpchen ange-", "klickt wird."}));
    // Windowed controls lie above the pictures and the view: the popup and the info panel cover it.
    const QObjectList& children = form().LayoutWidget()->children();
    // Qt paints sibling widgets in the order of this list, later ones on top, so a higher index
    // means lying above.
    QVERIFY(children.indexOf(form().Panel2) > children.indexOf(static_cast<QObject*>(form().PaintBox1)));
    QVERIFY(children.indexOf(form().Panel10) > children.indexOf(form().Panel3));
    QCOMPARE(form().Label2->font().pixelSize(), 13);
    QVERIFY(form().Label2->font().bold());
    // QFontInfo tells the font really in use, where QFont would only repeat the one asked for. A
    // machine without this font therefore fails here and not in some pixel comparison.
    QCOMPARE(QFontInfo(form().Label2->font()).family(), QStringLiteral("Liberation Sans"));
}

void TestMainWindow::startState()
{
    QCOMPARE(form().Edit2->text(), QStringLiteral("95"));
    QCOMPARE(form().UpDown1->Position(), 95);
    // The slider runs against the voltage: its value is 500 minus the volts, here 500 - 95 = 405.
    QCOMPARE(form().TrackBar1->value(), 405);
    QCOMPARE(Voltage, 95.0L);
    QCOMPARE(SpeedFactor, 2.0L);
    QVERIFY(form().RadioButton1->isChecked());
    QVERIFY(!form().RadioButton2->isChecked());
    QCOMPARE(DropletCount, 0);
    QVERIFY(!StopRequested);
    // The window system gives focus some time after the window is shown, so this is asked again
    // until it holds.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().TrackBar1));
    // The lens is empty: the view shows exactly the apparatus under it.
    const QImage shown = form().PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(220, 220), LensGrey);
    // Images are equal only if size and format match as well as the pixels, which is why the grab
    // was converted first.
    QCOMPARE(shown, ViewBitmap);
}

// The expected displays all start from 95 V: an arrow key moves by 1 V, a page key by 2 V, and
// Home and End go to the ends of the range.
void TestMainWindow::keyboardMovesTheVoltage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("display");
    QTest::newRow("up arrow: +1 V") << int(Qt::Key_Up) << "96";
    QTest::newRow("down arrow: -1 V") << int(Qt::Key_Down) << "94";
    QTest::newRow("page up: +2 V") << int(Qt::Key_PageUp) << "97";
    QTest::newRow("page down: -2 V") << int(Qt::Key_PageDown) << "93";
    QTest::newRow("home: 500 V") << int(Qt::Key_Home) << "500";
    QTest::newRow("end: 0 V") << int(Qt::Key_End) << "0";
}

void TestMainWindow::keyboardMovesTheVoltage()
{
    QFETCH(int, key);
    QFETCH(QString, display);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().TrackBar1));
    // The key goes to whatever widget has the focus, so the test also proves that the slider takes
    // keys without being clicked first.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(form().Edit2->text(), display);
    QCOMPARE(static_cast<int>(Voltage), display.toInt());
    QCOMPARE(form().UpDown1->Position(), display.toInt());
    // After the up arrow, for example, the display reads 96 and the slider must stand at 500 - 96
    // = 404.
    QCOMPARE(form().TrackBar1->value(), 500 - display.toInt());
}

void TestMainWindow::barsShowExactlyAtZeroVolts()
{
    QTest::keyClick(form().TrackBar1, Qt::Key_End);
    QCOMPARE(form().Edit2->text(), QStringLiteral("0"));
    QVERIFY(form().Panel5->isVisible());
    QVERIFY(form().Panel6->isVisible());
    const QImage window = form().grab().toImage();
    // The point lies 200 px right and 5 px down from the corner of Panel5 at (29,30), well inside
    // its 484 x 19 px. The next check does the same for Panel6 at (29,608).
    QCOMPARE(window.pixelColor(29 + 200, 30 + 5), QColor(Qt::black)); // the red plate is covered
    QCOMPARE(window.pixelColor(29 + 200, 608 + 5), QColor(Qt::black));
    QTest::keyClick(form().TrackBar1, Qt::Key_Up);
    QCOMPARE(form().Edit2->text(), QStringLiteral("1"));
    QVERIFY(!form().Panel5->isVisible());
    QVERIFY(!form().Panel6->isVisible());
    const QImage after = form().grab().toImage();
    // With the bars gone the same two points show the plates beneath, red above and blue below,
    // which proves that the black came from the bars.
    QCOMPARE(after.pixelColor(29 + 200, 30 + 5), QColor(254, 73, 73));
    QCOMPARE(after.pixelColor(29 + 200, 608 + 5), QColor(73, 73, 254));
}

void TestMainWindow::upDownSteps_data()
{
    QTest::addColumn<int>("startVolts");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("volts");
    QTest::addColumn<int>("clicks"); // click handlers run
    QTest::newRow("up at 95") << 95 << true << 96 << 1;
    QTest::newRow("down at 95") << 95 << false << 94 << 1;
    // At either end of the range the button changes nothing and must not report a click either,
    // hence the count of 0.
    QTest::newRow("up at 500: limit") << 500 << true << 500 << 0;
    QTest::newRow("down at 0: limit") << 0 << false << 0 << 0;
    QTest::newRow("up at 0") << 0 << true << 1 << 1;
}

void TestMainWindow::upDownSteps()
{
    QFETCH(int, startVolts);
    QFETCH(bool, up);
    QFETCH(int, volts);
    QFETCH(int, clicks);
    form().TrackBar1->setValue(500 - startVolts);
    // The spy is made after the starting voltage is set, so it counts only what the button press
    // below causes.
    QSignalSpy spy(form().UpDown1, &TUpDown::Click);
    QTest::mouseClick(up ? form().UpDown1->UpButton() : form().UpDown1->DownButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), clicks);
    QCOMPARE(form().UpDown1->Position(), volts);
    QCOMPARE(form().TrackBar1->value(), 500 - volts);
    QCOMPARE(form().Edit2->text(), QString::number(volts));
    // The bars belong to 0 V alone: they stay for "down at 0" and must be gone after "up at 0".
    QCOMPARE(form().Panel5->isVisible(), volts == 0);
}

void TestMainWindow::speedSlider()
{
    form().TrackBar2->setFocus();
    // End and Home take the slider to its two limits, so these checks pin the whole range of the
    // speed factor, 0.1 to 6.
    QTest::keyClick(form().TrackBar2, Qt::Key_End);
    QCOMPARE(SpeedFactor, 6.0L);
    QTest::keyClick(form().TrackBar2, Qt::Key_Home);
    QCOMPARE(SpeedFactor, 0.1L);
}

// Mended fault: a voltage typed into the display would show a voltage that is not applied.
void TestMainWindow::displaysAreReadOnly()
{
    QVERIFY(form().Edit2->isReadOnly());
    QVERIFY(form().Edit1->isReadOnly());
    QVERIFY(form().Memo1->isReadOnly());
    // The keys are sent straight to the field, so only its read-only state can keep the 95 V of
    // the start.
    QTest::keyClicks(form().Edit2, QStringLiteral("300"));
    QCOMPARE(form().Edit2->text(), QStringLiteral("95"));
}

// Mended fault: a repaint of the view must show the droplets that exist, not an empty lens.
void TestMainWindow::lensShowsTheViewBitmap()
{
    // (220,220) is the middle of the 440 x 440 view. startState() finds LensGrey there while the
    // lens is empty, so another grey at this pixel shows that the droplet survived the repaint.
    DrawDroplet(220, 220, 3, 0);
    form().Button5->click(); // the info panel covers the lens ...
    form().Button3->click(); // ... and goes again
    QApplication::processEvents();
    const QImage shown = form().PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(220, 220), qRgb(192, 192, 192));
}

void TestMainWindow::drawingNeverCoversThePopupOrThePanel()
{
    // The view itself begins at (55,107), so the popup's corner is at 200 - 55 = 145 and 112 - 107
    // = 5 in view pixels, and its 129 x 49 px give the far edges.
    form().Panel2->show(); // at (200,112) in the window: view pixels (145..273, 5..53)
    DrawDroplet(200, 30, 5, 0); // under the popup
    DrawDroplet(120, 30, 5, 0); // beside it
    FlushView();
    QImage window = form().grab().toImage();
    // Both checks look 6 px left of a droplet's centre. Here that is x = 249 in the window, inside
    // the popup, which must show its own grey; for the second droplet it is x = 169, left of the
    // popup's edge at 200, where the ring must appear.
    QCOMPARE(window.pixelColor(55 + 200 - 6, 107 + 30), QColor(192, 192, 192));
    QCOMPARE(window.pixelColor(55 + 120 - 6, 107 + 30), QColor(85, 85, 85)); // its outer ring
    form().Button5->click();
    DrawDroplet(220, 220, 5, 0);
    FlushView();
    window = form().grab().toImage();
    // The centre is checked and not the ring, because the ring has the same grey as the panel and
    // could not be told from it.
    QCOMPARE(window.pixelColor(55 + 220, 107 + 220), QColor(85, 85, 85)); // the info panel's dark grey
}

void TestMainWindow::closeRequestsTheEndOnce()
{
    // close() returns false when the window refuses the close event; the request to end is only
    // noted.
    QVERIFY(!form().close()); // the window stays until control returns to the main loop
    QVERIFY(form().isVisible());
    QVERIFY(StopRequested); // a running loop would end after its pass
    QCOMPARE(m_fixture.endRequests, 1);
    // Cleared before each further way of ending, so that the next check proves that this way sets
    // it again. The count of requests is not cleared and goes on from 1 to 3.
    StopRequested = false;
    QTest::mouseClick(form().Ende, Qt::LeftButton);
    QVERIFY(StopRequested);
    QCOMPARE(m_fixture.endRequests, 2);
    // Ctrl+Q, as every program that ends has it, ends as "Ende" does.
    StopRequested = false;
    QTest::keyClick(&form(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(StopRequested);
    QCOMPARE(m_fixture.endRequests, 3);
}

// The experiment belongs to the program, not to a window: a main window built on it and destroyed
// stops listening to its lab (a voltage, pace or X-ray change called the dead window: SIGSEGV).
void TestMainWindow::labOutlivesItsWindow()
{
    m_fixture.Close(); // this window alone
    // Declared outside the block below, so that the experiment is still alive when the window is
    // destroyed at the block's end.
    TExperiment experiment;
    {
        TForm1 window(experiment);
        window.ShowAtStart();
        QVERIFY2(QTest::qWaitForWindowExposed(&window), qPrintable(DesktopState()));
        // First shows that the window does listen to this lab; without that, the calls after its
        // end would prove nothing.
        experiment.Lab.SetWholeVolts(120);
        QCOMPARE(window.Edit2->text(), QStringLiteral("120"));
    }
    // From here on no window exists. Each of these calls changes something a window may listen to,
    // so a connection left behind would call into a destroyed object.
    experiment.Lab.SetWholeVolts(250);
    experiment.Lab.SetSlowMotion(5);
    experiment.Lab.SetIonisingSource(true);
    experiment.Lab.StartExposure();
    QCOMPARE(static_cast<double>(Voltage), 250.0); // the droplets still follow the lab
}

// Regression: under a dark desktop theme the main window's buttons were black text on dark grey
// (about 3 : 1). The described window keeps its colours whatever the theme: pixel for pixel.
void TestMainWindow::describedColoursUnderADarkTheme()
{
    const QImage light = form().grab().toImage();
    const QPalette before = QApplication::palette();
    // A failed check leaves the function at once, so the palette is put back by the guard;
    // otherwise the dark one would stay for the tests that follow.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    // The two colours given are those for buttons and for the window background; Qt derives the
    // others from them, and the text colours are then set to white.
    QPalette dark(QColor(45, 45, 45), QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    // The window is closed and opened again so that it is built under the dark palette, as it
    // would be on a dark desktop.
    m_fixture.Close();
    m_fixture.Open();
    QVERIFY(form().Button2->palette().color(QPalette::Button).lightness() > 200);
    // The whole window is compared with the picture taken under the first palette, so a single
    // control that follows the theme is enough to fail.
    QCOMPARE(form().grab().toImage(), light);
}

// The class with Q_OBJECT stands in a source file and not in a header, so the .moc include that
// follows is needed for the program to link.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
