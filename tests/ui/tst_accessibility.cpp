// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen reader: the voltage keys after any click, the Tab order, the focus mark,
// the radio buttons' state, the names a screen reader reads, and picking a droplet by key.
#include "form_fixture.h"
#include "ui/main_window/focus_mark.h"
#include "ui/log/measurement_log_window.h"
#include "ui/main_window/panel.h"
#include "ui/main_window/screen_fit.h"
#include "ui/tools/tools_window.h"
#include "ui/main_window/up_down.h"
#include "ui/main_window/voltage_keys.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QStyleOptionButton>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <map>

namespace {

// WCAG relative luminance and contrast ratio.
double Luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestAccessibility : public TFormTest {
    Q_OBJECT
public:
    TestAccessibility() : TFormTest(true) {}

private:

private slots:
    void voltageKeysAfterAnyClick_data();
    void voltageKeysAfterAnyClick();
    void voltageKeysInEveryWindow_data();
    void voltageKeysInEveryWindow();
    void toolControlsKeepOrPassKeys();
    void tabFollowsTheScreen();
    void focusIsClearlyMarked();
    void radioStateIsVisible();
    void screenReaderNamesEveryControl();
    void slidersSayTheirValue();
    void infoPagesHaveText();
    void keyPicksTheNextDroplet();
    void smallWindowScrolls();
};

void TestAccessibility::voltageKeysAfterAnyClick_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("Sprühen") << "Sprühen";
    QTest::newRow("Löschen") << "Löschen";
    QTest::newRow("Info, Schließen") << "Info";
    QTest::newRow("mit Linien") << "mit Linien";
    QTest::newRow("popup x") << "x";
    QTest::newRow("arrow up") << "▲";
    QTest::newRow("Protokoll") << "Protokoll";
}

// Regression: after a click on "Sprühen", End left 95 V and Up selected the display's text.
void TestAccessibility::voltageKeysAfterAnyClick()
{
    QFETCH(QString, click);
    const auto press = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    for (int i = 0; i < 21; ++i) // a spray then only hides the popup: no motion loop in this test
        AddDropletAt(100 + 10 * i, 200, 0.5e-6L);
    if (click == QStringLiteral("Sprühen"))
        press(form().Button2);
    else if (click == QStringLiteral("Löschen"))
        press(form().Button1);
    else if (click == QStringLiteral("Info")) {
        press(form().Button5);
        press(form().Button7);
        press(form().Button3);
    } else if (click == QStringLiteral("mit Linien"))
        press(form().RadioButton2);
    else if (click == QStringLiteral("x")) {
        QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(100, 200));
        QVERIFY(form().Panel2->isVisible());
        press(form().Button4);
    } else if (click == QStringLiteral("▲"))
        press(form().UpDown1->findChildren<QToolButton*>().first());
    else
        press(form().Button9);
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().TrackBar1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(form().Edit2->text(), QStringLiteral("0"));
    QVERIFY(form().Panel5->isVisible()); // black bars at 0 V
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(form().Edit2->text(), QStringLiteral("1"));
}

// Which focused controls keep the voltage keys for themselves; the rest hand them to the voltage.
// (Real clicks into the tool windows are driven from outside, in the voltage_keys process test.)
void TestAccessibility::voltageKeysInEveryWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("toVoltage"); // false: the control uses the key itself
    QTest::newRow("Sprühen, tabbed to") << "Button2" << true;
    QTest::newRow("Info, tabbed to") << "Button5" << true;
    QTest::newRow("radio button") << "RadioButton1" << false;
    QTest::newRow("speed slider, while in use") << "TrackBar2" << false;
}

void TestAccessibility::voltageKeysInEveryWindow()
{
    QFETCH(QString, control);
    QFETCH(bool, toVoltage);
    auto* target = form().findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    const int speed = form().TrackBar2->value();
    QTest::keyClick(target, Qt::Key_Up);
    QCOMPARE(form().Edit2->text(), toVoltage ? QStringLiteral("96") : QStringLiteral("95"));
    QCOMPARE(form().TrackBar2->value() != speed, control == QStringLiteral("TrackBar2"));
    // A button clicked while the speed slider holds the keys gives them back to the voltage.
    QTest::mouseClick(form().Button5, Qt::LeftButton);
    QTest::mouseClick(form().Button3, Qt::LeftButton);
    if (control == QStringLiteral("TrackBar2"))
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().TrackBar1));
}

// In the tool windows: buttons and check boxes hand the keys on, tables and spin boxes keep them.
void TestAccessibility::toolControlsKeepOrPassKeys()
{
    QTest::mouseClick(form().Button10, Qt::LeftButton);
    QTest::mouseClick(form().Button9, Qt::LeftButton);
    const TMeasurementLogWindow& log = *form().MeasurementLog();
    QVERIFY(!TVoltageKeys::UsesKeys(form().Tools()->StartStopButton));
    QVERIFY(!TVoltageKeys::UsesKeys(form().Tools()->ShowRadiusBox));
    QVERIFY(!TVoltageKeys::UsesKeys(log.ExportButton));
    QVERIFY(TVoltageKeys::UsesKeys(log.Table));
    QVERIFY(TVoltageKeys::UsesKeys(log.FallGapsBox));
}

void TestAccessibility::tabFollowsTheScreen()
{
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().TrackBar1));
    const std::initializer_list<QWidget*> expected{form().Button2, form().Button1, form().Button5, form().Ende,
                                                   form().RadioButton1, form().TrackBar2, form().Button9,
                                                   form().Button10, form().TrackBar1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next->objectName());
    }
}

void TestAccessibility::focusIsClearlyMarked()
{
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form().TrackBar1));
    auto* mark = form().findChild<TFocusMark*>();
    QVERIFY(mark);
    QVERIFY(!mark->isVisible()); // the window at start looks as it always did
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(mark->isVisible());
    const QRect button(form().Button2->mapTo(&form(), QPoint(0, 0)), form().Button2->size());
    QCOMPARE(mark->geometry(), button.adjusted(-3, -3, 3, 3));
    // The band against what lies around it: the dark grey panels and the silver popup.
    const QImage shot = form().grab().toImage();
    const QColor band = shot.pixelColor(button.left() - 2, button.center().y());
    const QColor edge = shot.pixelColor(button.left() - 3, button.center().y());
    const QColor panel = shot.pixelColor(button.left() - 6, button.center().y());
    QCOMPARE(band, QColor(TFocusMark::kBand));
    QCOMPARE(edge, QColor(Qt::black));
    QVERIFY2(Contrast(band, panel) >= 3, qPrintable(QString::number(Contrast(band, panel))));
    QVERIFY(Contrast(edge, QColor(192, 192, 192)) >= 3);
    // A click hides it again.
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!mark->isVisible());
}

// Regression: the checked "ohne Linien" showed a light grey dot on white, 1.3 : 1.
void TestAccessibility::radioStateIsVisible()
{
    QRadioButton* radio = form().RadioButton2;
    const auto centre = [&] {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        return radio->grab().toImage().pixelColor(indicator.center());
    };
    const QColor unchecked = centre();
    radio->setChecked(true);
    const QColor checked = centre();
    QVERIFY2(Contrast(checked, unchecked) >= 3,
             qPrintable(QStringLiteral("%1 against %2").arg(checked.name(), unchecked.name())));
    // The caption keeps its colour, place and size.
    QCOMPARE(radio->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(radio->geometry(), QRect(16, 40, 89, 17));
}

void TestAccessibility::screenReaderNamesEveryControl()
{
    form().Panel2->show(); // the popup and the info panel too
    form().Panel10->show();
    QStringList unnamed;
    int interactive = 0;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node)
            return;
        switch (node->role()) {
        case QAccessible::PushButton:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
        case QAccessible::ScrollBar:
        case QAccessible::Graphic:
            ++interactive;
            if (node->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << (node->object() ? node->object()->objectName() + QLatin1Char(' ') +
                                                 QLatin1String(node->object()->metaObject()->className())
                                           : QStringLiteral("?"));
            break;
        default:
            break;
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&form()));
    QVERIFY(interactive > 20);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    QCOMPARE(name(form().TrackBar1), QStringLiteral("Spannung"));
    QCOMPARE(name(form().TrackBar2), QStringLiteral("Simulationsgeschwindigkeit"));
    QCOMPARE(name(form().Edit2), QStringLiteral("Spannung in Volt"));
    QCOMPARE(name(form().Edit1), QStringLiteral("Tröpfchenradius"));
    QVERIFY(!QAccessible::queryAccessibleInterface(form().Image1)->text(QAccessible::Description).isEmpty());
}

void TestAccessibility::slidersSayTheirValue()
{
    QAccessibleInterface* voltage = QAccessible::queryAccessibleInterface(form().TrackBar1);
    QCOMPARE(voltage->text(QAccessible::Value), QStringLiteral("95 V"));
    QCOMPARE(voltage->valueInterface()->currentValue().toDouble(), 95.0);
    voltage->valueInterface()->setCurrentValue(168); // a screen reader can set it
    QCOMPARE(form().Edit2->text(), QStringLiteral("168"));
    QAccessibleInterface* speed = QAccessible::queryAccessibleInterface(form().TrackBar2);
    QCOMPARE(speed->text(QAccessible::Value), QStringLiteral("2,0-fach"));
    form().TrackBar2->setValue(35);
    QCOMPARE(speed->text(QAccessible::Value), QStringLiteral("3,5-fach"));
    QVERIFY(form().TrackBar2->toolTip().contains(QStringLiteral("3,5-fach")));
}

void TestAccessibility::infoPagesHaveText()
{
    const auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    const QString informationen = description(form().Image2);
    QVERIFY2(informationen.contains(QStringLiteral("Schwebe")), qPrintable(informationen));
    QVERIFY2(informationen.contains(QStringLiteral("q gleich vier Drittel mal pi")), qPrintable(informationen));
    QVERIFY(description(form().Image3).contains(QStringLiteral("Radius")));
    QVERIFY2(description(form().Image4).contains(QStringLiteral("875,3")), qPrintable(description(form().Image4)));
}

void TestAccessibility::keyPicksTheNextDroplet()
{
    AddDropletAt(139, 200, 0.73e-6L);
    AddDropletAt(300, 250, 0.5e-6L);
    QTest::mouseClick(form().Button9, Qt::LeftButton); // the log gets the reading as from a click
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    QVERIFY(form().Panel2->isVisible());
    QCOMPARE(form().Edit1->text(), QStringLiteral("0,73 µm"));
    QCOMPARE(form().Panel2->pos(), QPoint(139 + 66, 200 + 85)); // where a click puts it
    QVERIFY(form().MeasurementLog()->AddButton->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    QCOMPARE(form().Edit1->text(), QStringLiteral("0,5 µm"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N); // and round again
    QCOMPARE(form().Edit1->text(), QStringLiteral("0,73 µm"));
    QVERIFY(form().PaintBox1->toolTip().contains(QStringLiteral("Taste N")));
}

// Regression: a 700 x 500 window cut off the buttons and the slider with no way to reach them.
void TestAccessibility::smallWindowScrolls()
{
    auto* scrollArea = form().findChild<QScrollArea*>(QStringLiteral("ScrollArea"));
    QVERIFY(scrollArea);
    QScrollBar* across = scrollArea->horizontalScrollBar();
    QScrollBar* down = scrollArea->verticalScrollBar();
    QVERIFY(!across->isVisible() && !down->isVisible()); // the full layout needs none
    form().showNormal();
    form().resize(700, 500);
    QTRY_COMPARE(form().size(), QSize(700, 500));
    // The bars' ranges follow the new size once the scroll area has laid itself out.
    QTRY_VERIFY(across->isVisible() && down->isVisible() &&
                across->maximum() == kLayoutSize.width() - (700 - down->width()) &&
                down->maximum() == kLayoutSize.height() - (500 - across->height()));
    const QRect view(0, 0, 700 - down->width(), 500 - across->height());
    const auto visible = [&](QWidget* w) { return view.contains(QRect(w->mapTo(&form(), QPoint(0, 0)), w->size())); };
    QVERIFY(!visible(form().Button10));
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    QVERIFY(visible(form().Button10)); // the last control of the command column
    QVERIFY(visible(form().Button9));
    QCOMPARE(across->mapTo(&form(), QPoint(0, across->height() - 1)).y(), 499); // the bars stay at the window's edges
    // The popup still stands beside its droplet.
    AddDropletAt(300, 400, 0.5e-6L);
    QTest::mouseClick(form().PaintBox1, Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(form().Panel2->mapTo(&form(), QPoint(0, 0)) + form().ScrollOffset(), QPoint(300 - 86, 400 + 85));
    QCOMPARE(form().Panel2->pos() - form().PaintBox1->pos(), QPoint(300 - 86 - 55, 400 + 85 - 107));
    across->setValue(0);
    down->setValue(0);
    QCOMPARE(form().Button10->geometry(), QRect(30, 568, 99, 25));
    QCOMPARE(form().Panel3->pos(), QPoint(853, 8)); // all back at their places
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
