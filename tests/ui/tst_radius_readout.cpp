// SPDX-License-Identifier: GPL-3.0-or-later
// Clicking a droplet shows its radius in the popup; the info panel and its pages.
#include "form_fixture.h"
#include "ui/main_window/panel.h"
#include "view/magnifier_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

class TestRadiusReadout : public TFormTest {
    Q_OBJECT
public:
    TestRadiusReadout() : TFormTest(true) {}

private:
    void clickView(int x, int y) { QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(x, y)); }

private slots:
    void hitTest_data();
    void hitTest();
    void highestSlotWins();
    void missChangesNothing();
    void emptyTableDoesNothing();
    void anyButtonCounts();
    void popupPlace_data();
    void popupPlace();
    void radiusText_data();
    void radiusText();
    void nearClickPicksTheNearest_data();
    void nearClickPicksTheNearest();
    void followsTheUserLocale_data();
    void followsTheUserLocale();
    void closeButton();
    void infoPages();
};

void TestRadiusReadout::hitTest_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("hit");
    // R = 2 for 0.50 µm, 1 for 0.30 µm, 5 for 1.09 µm.
    QTest::newRow("R=2, at distance R") << 0.5e-6 << QPoint(2, 0) << true;
    QTest::newRow("R=2, one pixel farther") << 0.5e-6 << QPoint(3, 0) << false;
    QTest::newRow("R=2, above at R") << 0.5e-6 << QPoint(0, -2) << true;
    QTest::newRow("R=1, centre") << 0.3e-6 << QPoint(0, 0) << true;
    QTest::newRow("R=1, right") << 0.3e-6 << QPoint(1, 0) << true;
    QTest::newRow("R=1, left") << 0.3e-6 << QPoint(-1, 0) << true;
    QTest::newRow("R=1, above") << 0.3e-6 << QPoint(0, -1) << true;
    QTest::newRow("R=1, below") << 0.3e-6 << QPoint(0, 1) << true;
    QTest::newRow("R=1, diagonal") << 0.3e-6 << QPoint(1, 1) << false;
    QTest::newRow("R=1, two right") << 0.3e-6 << QPoint(2, 0) << false;
    QTest::newRow("R=5, (3,4) at R") << 1.09e-6 << QPoint(3, 4) << true;
    QTest::newRow("R=5, (4,4) beyond") << 1.09e-6 << QPoint(4, 4) << false;
}

void TestRadiusReadout::hitTest()
{
    QFETCH(double, radius);
    QFETCH(QPoint, offset);
    QFETCH(bool, hit);
    // A near click picks a droplet too, so a marker droplet (0.35 µm, slot 1) lies under the
    // pointer: an exact hit on the tested droplet (slot 2, the higher) wins over it, a miss does not.
    AddDropletAt(200 + offset.x(), 200 + offset.y(), 0.35e-6L);
    AddDropletAt(200, 200, radius);
    clickView(200 + offset.x(), 200 + offset.y());
    QVERIFY(form().Panel2->isVisible());
    QCOMPARE(form().Edit1->text() != QStringLiteral("0,35 µm"), hit);
}

void TestRadiusReadout::nearClickPicksTheNearest_data()
{
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("picked"); // empty: none
    // A: 0.50 µm (R = 2) at (200,200); B: 1.09 µm (R = 5) at (230,200).
    QTest::newRow("1 px beyond A's edge") << QPoint(203, 200) << "0,5 µm";
    QTest::newRow("6 px beyond A's edge") << QPoint(200, 208) << "0,5 µm";
    QTest::newRow("7 px beyond A's edge") << QPoint(200, 209) << "";
    QTest::newRow("between: nearer to B's edge") << QPoint(222, 200) << "1,09 µm";
    QTest::newRow("between: nearer to A's edge") << QPoint(206, 200) << "0,5 µm";
}

// A click on a whiteboard or on a moving droplet is rarely exact: the nearest droplet whose edge
// is within 6 pixels is picked.
void TestRadiusReadout::nearClickPicksTheNearest()
{
    QFETCH(QPoint, click);
    QFETCH(QString, picked);
    AddDropletAt(200, 200, 0.5e-6L);
    AddDropletAt(230, 200, 1.09e-6L);
    clickView(click.x(), click.y());
    QCOMPARE(form().Panel2->isVisible(), !picked.isEmpty());
    if (!picked.isEmpty())
        QCOMPARE(form().Edit1->text(), picked);
}

void TestRadiusReadout::highestSlotWins()
{
    AddDropletAt(200, 200, 0.5e-6L);
    AddDropletAt(201, 200, 0.73e-6L); // overlaps the first
    clickView(200, 200);
    QCOMPARE(form().Edit1->text(), QStringLiteral("0,73 µm"));
}

void TestRadiusReadout::missChangesNothing()
{
    AddDropletAt(200, 200, 0.5e-6L);
    clickView(200, 200);
    QVERIFY(form().Panel2->isVisible());
    const QString text = form().Edit1->text();
    const QPoint place = form().Panel2->pos();
    clickView(300, 300);
    QVERIFY(form().Panel2->isVisible());
    QCOMPARE(form().Edit1->text(), text);
    QCOMPARE(form().Panel2->pos(), place);
    form().Panel2->hide();
    clickView(300, 300);
    QVERIFY(!form().Panel2->isVisible());
}

void TestRadiusReadout::emptyTableDoesNothing()
{
    const QString text = form().Edit1->text();
    clickView(220, 220);
    QVERIFY(!form().Panel2->isVisible());
    QCOMPARE(form().Edit1->text(), text);
}

void TestRadiusReadout::anyButtonCounts()
{
    AddDropletAt(150, 150, 0.5e-6L);
    QTest::mouseClick(form().PaintBox1, Qt::RightButton, Qt::ShiftModifier, QPoint(150, 150));
    QVERIFY(form().Panel2->isVisible());
}

void TestRadiusReadout::popupPlace_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("column 139: to its right") << 139 << 200 << QPoint(205, 285);
    QTest::newRow("column 140: to its left") << 140 << 200 << QPoint(54, 285);
    QTest::newRow("column 90, row 181") << 90 << 181 << QPoint(156, 266);
    QTest::newRow("column 340, row 260") << 340 << 260 << QPoint(254, 345);
}

void TestRadiusReadout::popupPlace()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QPoint, place);
    AddDropletAt(col, row, 0.5e-6L);
    QCOMPARE(Droplets[1].Col, col);
    clickView(col, row);
    QCOMPARE(form().Panel2->pos(), place);
    // On the screen: the popup lies above the view, beside the droplet.
    const QImage window = form().grab().toImage();
    QCOMPARE(window.pixelColor(place + QPoint(60, 1)), QColor(192, 192, 192));
}

void TestRadiusReadout::radiusText_data()
{
    QTest::addColumn<int>("step"); // as sprayed: radius = step * 0.01 µm + 0.30 µm
    QTest::addColumn<QString>("text");
    QTest::newRow("0.73 µm") << 43 << "0,73 µm";
    QTest::newRow("0.30 µm") << 0 << "0,3 µm";
    QTest::newRow("1.00 µm") << 70 << "1 µm";
    QTest::newRow("1.09 µm") << 79 << "1,09 µm";
}

void TestRadiusReadout::radiusText()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    AddDropletAt(220, 220, static_cast<double>(step * 1e-8L + 3e-7L));
    clickView(220, 220);
    QCOMPARE(form().Edit1->text(), text);
    QCOMPARE(form().Edit2->text(), QStringLiteral("95"));
}

void TestRadiusReadout::followsTheUserLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << QByteArray("de_DE.UTF-8") << "0,73 µm";
    QTest::newRow("C") << QByteArray("C") << "0.73 µm";
    // Regression: a two-byte separator was cut ("0.7�3").
    QTest::newRow("ps") << QByteArray("ps_AF.UTF-8") << "0٫73 µm";
}

// Run by CTest once for each row, under that row's LC_ALL; the other rows skip.
void TestRadiusReadout::followsTheUserLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    if (qgetenv("LC_ALL") != locale)
        QSKIP("runs under its own LC_ALL");
    QLocale::setDefault(QLocale::system());
    AddDropletAt(220, 220, static_cast<double>(43 * 1e-8L + 3e-7L));
    clickView(220, 220);
    QCOMPARE(form().Edit1->text(), text);
}

void TestRadiusReadout::closeButton()
{
    AddDropletAt(220, 220, 0.5e-6L);
    clickView(220, 220);
    QVERIFY(form().Panel2->isVisible());
    QTest::mouseClick(form().Button4, Qt::LeftButton);
    QVERIFY(!form().Panel2->isVisible());

    // With the lines on, closing draws them again and presents the view.
    QTest::mouseClick(form().RadioButton2, Qt::LeftButton);
    clickView(220, 220);
    EraseDroplet(220, 220, 30); // wipes part of the lines
    QCOMPARE(ViewBitmap.pixel(200, 220), LensGrey);
    QTest::mouseClick(form().Button4, Qt::LeftButton);
    QCOMPARE(ViewBitmap.pixel(200, 220), qRgb(0, 0, 0));
    const QImage shown = form().PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(200, 220), qRgb(0, 0, 0));
}

void TestRadiusReadout::infoPages()
{
    auto pagesShown = [this] {
        return QList<bool>{form().Image2->isVisible(), form().Image3->isVisible(), form().Image4->isVisible()};
    };
    QTest::mouseClick(form().Button5, Qt::LeftButton);
    QVERIFY(form().Panel10->isVisible());
    QCOMPARE(pagesShown(), (QList<bool>{false, false, false}));
    // The panel covers the view and both control columns.
    QVERIFY(form().Panel10->geometry().contains(form().Panel1->geometry()));
    QVERIFY(form().Panel10->geometry().contains(form().Panel3->geometry()));
    QVERIFY(form().Panel10->geometry().contains(form().PaintBox1->geometry()));

    QTest::mouseClick(form().Button7, Qt::LeftButton);
    QCOMPARE(pagesShown(), (QList<bool>{false, true, false}));
    QTest::mouseClick(form().Button6, Qt::LeftButton);
    QCOMPARE(pagesShown(), (QList<bool>{true, false, false}));
    QTest::mouseClick(form().Button8, Qt::LeftButton);
    QCOMPARE(pagesShown(), (QList<bool>{false, false, true}));
    // The constants page is shorter than its control: the rest shows the panel's dark grey.
    const QImage panel = form().Panel10->grab().toImage();
    QCOMPARE(panel.pixelColor(16 + 10, 72 + 10), QColor(Qt::white));
    QCOMPARE(panel.pixelColor(16 + 10, 72 + 200), QColor(85, 85, 85));

    QTest::mouseClick(form().Button3, Qt::LeftButton);
    QVERIFY(!form().Panel10->isVisible());
    QTest::mouseClick(form().Button5, Qt::LeftButton);
    QCOMPARE(pagesShown(), (QList<bool>{false, false, false}));
}

QTEST_MAIN(TestRadiusReadout)
#include "tst_radius_readout.moc"
