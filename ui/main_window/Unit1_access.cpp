// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen-reader access to the window: which controls take the focus and in what
// order, the focus mark, the names a screen reader reads, and the key that picks a droplet.
#include "ui/main_window/Unit1.h"
#include "model/speed_scale.h"
#include "ui/shared/texts.h"

#include "assets/pictures.h"
#include "model/droplet_table.h"
#include "ui/main_window/accessible_slider.h"
#include "ui/main_window/focus_mark.h"
#include "ui/log/measurement_log_window.h"
#include "ui/main_window/paint_box.h"
#include "ui/main_window/panel.h"
#include "ui/main_window/up_down.h"
#include "ui/main_window/voltage_keys.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QToolButton>

void TForm1::SetUpAccessibility()
{
    // A click on a button must not take the keyboard away from the voltage slider: the voltage
    // keys then work after any click. Tab still reaches every button.
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button1, Button5, Ende, RadioButton1, RadioButton2,
                                                      Button9, Button10, Button4, Button6, Button7, Button8, Button3})
        w->setFocusPolicy(Qt::TabFocus);
    // The read-only displays are for reading, not for typing: Tab passes them by.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Memo1})
        w->setFocusPolicy(Qt::NoFocus);
    // Tab in the order of the screen: the voltage column, then the command column top to bottom,
    // then the info panel's buttons and the popup's close button.
    const std::initializer_list<QWidget*> order{TrackBar1, Button2, Button1, Button5, Ende, RadioButton1, RadioButton2,
                                                TrackBar2, Button9, Button10, Button6, Button7, Button8, Button3, Button4};
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
    m_focusMark = new TFocusMark(m_layoutArea);
    new TVoltageKeys(this, TrackBar1, TrackBar2, [this](int tenths) { StepVoltageFine(tenths); },
                     [this](bool top) { SetVoltageAtScaleEnd(top); }); // owned by this window

    // What a screen reader says.
    TrackBar1->setAccessibleName(Texts::tr("Spannung"));
    TrackBar2->setAccessibleName(Texts::tr("Simulationsgeschwindigkeit"));
    UpDown1->setAccessibleName(Texts::tr("Spannung in Schritten von 1 V"));
    const QList<QToolButton*> arrows = UpDown1->findChildren<QToolButton*>();
    for (QToolButton* arrow : arrows)
        arrow->setAccessibleName(arrow->arrowType() == Qt::UpArrow ? Texts::tr("Spannung um 1 V erhöhen")
                                                                    : Texts::tr("Spannung um 1 V senken"));
    Edit2->setAccessibleName(Texts::tr("Spannung in Volt"));
    Edit1->setAccessibleName(Texts::tr("Tröpfchenradius"));
    Memo1->setAccessibleName(Texts::tr("Hinweis"));
    for (QScrollBar* bar : Memo1->findChildren<QScrollBar*>())
        bar->setAccessibleName(bar->orientation() == Qt::Vertical ? Texts::tr("Hinweis senkrecht verschieben")
                                                                   : Texts::tr("Hinweis waagrecht verschieben"));
    Button4->setAccessibleName(Texts::tr("Tröpfchenradius schließen"));
    PaintBox1->setAccessibleName(Texts::tr("Lupe"));
    PaintBox1->setAccessibleDescription(
        Texts::tr("Blick durch die Lupe in den Kondensator: die Öltröpfchen als dunkle Scheibchen. "
                       "Taste N wählt das nächste Tröpfchen und zeigt seinen Radius."));
    PaintBox1->setToolTip(Texts::tr("Klicke ein Tröpfchen an, um seinen Radius zu sehen – oder wähle mit der Taste N "
                                         "das nächste."));
    Image1->setAccessibleName(Texts::tr("Versuchsaufbau"));
    Image1->setAccessibleDescription(
        Texts::tr("Ein Plattenkondensator mit roter Platte oben und blauer Platte unten, beide mit einer "
                       "Spannungsquelle verbunden, deren Anzeige die Spannung in Volt zeigt. Davor eine Lupe, durch "
                       "die man die Öltröpfchen zwischen den Platten sieht."));
    const std::pair<QLabel*, InfoPage> pages[] = {
        {Image2, InfoPage::Informationen}, {Image3, InfoPage::Anleitung}, {Image4, InfoPage::Konstanten}};
    const QString titles[] = {Texts::tr("Informationen"), Texts::tr("Anleitung"), Texts::tr("Konstanten")};
    for (int i = 0; i < 3; ++i) {
        pages[i].first->setAccessibleName(titles[i]);
        pages[i].first->setAccessibleDescription(InfoPageText(pages[i].second));
    }
    UpdateSpeedText();

    // The whole task without a mouse: N picks the next droplet as a click on it would.
    auto* pick = new QShortcut(QKeySequence(Qt::Key_N), this);
    connect(pick, &QShortcut::activated, this, &TForm1::PickNextDroplet);
    // Ctrl+Q ends the program as "Ende" does, from any of its windows (asking first where a log is unsaved).
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, this, &TForm1::EndeClick);
    // The class's results for the teacher from any of the program's windows, without a control of
    // their own in this window; not where the lab's preset keeps them from the log.
    auto* classResults = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    classResults->setContext(Qt::ApplicationShortcut);
    connect(classResults, &QShortcut::activated, this, [this] {
        if (!m_log)
            CreateLog();
        if (m_log->ClassAction->isEnabled())
            m_log->ShowClassResults();
    });
}

void TForm1::UpdateSpeedText()
{
    const QString text = TAccessibleSlider::SpeedScale().text(static_cast<double>(SpeedFactorAt(TrackBar2->value())));
    TrackBar2->setToolTip(Texts::tr("Simulationsgeschwindigkeit: %1").arg(text));
    QAccessibleValueChangeEvent event(TrackBar2, static_cast<double>(SpeedFactorAt(TrackBar2->value())));
    QAccessible::updateAccessibility(&event);
}

void TForm1::PickNextDroplet()
{
    if (DropletCount == 0)
        return;
    m_keyboardPick = m_keyboardPick % DropletCount + 1;
    const TDroplet& d = Droplets[m_keyboardPick];
    PaintBox1MouseDown(Qt::LeftButton, Qt::NoModifier, d.Col, d.Row);
    m_pickedByKey = true; // after the click's handler, which counts as a mouse pick
    UpdateMark();
}
