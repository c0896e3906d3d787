// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the controls. Any of them may run inside the motion loop's event handling.
#include "ui/main_window/Unit1.h"
#include "model/speed_scale.h"
#include "ui/shared/outside_text.h"
#include "ui/shared/texts.h"

#include "model/droplet_dynamics.h"
#include "model/droplet_hit.h"
#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/motion_loop.h"
#include "model/charge_witness.h"
#include "model/reading_snapshot.h"
#include "model/voltage_scale.h"
#include "assets/pictures.h"
#include "ui/main_window/form_motion_host.h"
#include "ui/log/measurement_log_window.h"
#include "ui/program/teacher_choices.h"
#include "ui/tools/tools_window.h"
#include "ui/main_window/paint_box.h"
#include "ui/main_window/info_panel.h"
#include "ui/main_window/panel.h"
#include "ui/main_window/radius_popup.h"
#include "ui/main_window/up_down.h"
#include "view/magnifier_view.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

#include <cmath>

void TForm1::TrackBar1Change()
{
    UpDown1->SetPosition(static_cast<qint16>(VoltsAtSliderPosition(TrackBar1->value())));
    m_lab.SetWholeVolts(VoltsAtSliderPosition(TrackBar1->value())); // the lab tells ShowPlateVoltage
}

void TForm1::ShowPlateVoltage()
{
    const TPlateVoltage& voltage = m_lab.PlateVoltage();
    if (const int position = SliderPositionForVolts(voltage.WholeVolts()); TrackBar1->value() != position)
        TrackBar1->setValue(position); // its handler finds the lab at these volts already
    if (voltage.Reversed() != m_reversedShown) {
        m_reversedShown = voltage.Reversed();
        m_apparatus = ApparatusPicture(m_reversedShown, Texts::tr("Volt"));
        Image1->setPixmap(QPixmap::fromImage(m_apparatus));
    }
    UpdateVoltage();
}

void TForm1::UpdateVoltage()
{
    Voltage = m_lab.PlateVoltage().Volts();
    // The source shows the size of the voltage; the plates' colours and signs show its polarity.
    Edit2->setText(NumberText(m_lab.PlateVoltage().Reversed() ? -Voltage : Voltage));
    // At 0 V black bars cover both plates.
    Panel5->setVisible(Voltage == 0);
    Panel6->setVisible(Voltage == 0);
    if (m_tools)
        m_tools->ShowVoltage(m_lab.PlateVoltage());
    QAccessibleValueChangeEvent changed(TrackBar1, static_cast<double>(std::fabs(Voltage)));
    QAccessible::updateAccessibility(&changed);
}

void TForm1::StepVoltageFine(int tenths)
{
    m_lab.StepTenths(tenths);
}

void TForm1::SetVoltageAtScaleEnd(bool top)
{
    m_lab.ToScaleEnd(top);
}

void TForm1::UpDown1Click()
{
    TrackBar1->setValue(SliderPositionForVolts(UpDown1->Position()));
    TrackBar1->setFocus(); // the arrow keys go on where the arrow buttons left off
}

void TForm1::TrackBar2Change()
{
    SpeedFactor = SpeedFactorAt(TrackBar2->value());
    UpdateSpeedText();
}

void TForm1::Button2Click()
{
    Panel2->hide();
    if (!MaySpray(DropletCount))
        return;
    const bool start = DropletCount == 0 || LoopHalted;
    SprayDroplets(m_lab.PlateVoltage().Reversed());
    if (start) {
        RunMotion(*m_motionHost); // returns when the loop ends
        HidePopupOfRemovedDroplet(); // its droplet may have left in the last pass
    }
}

void TForm1::Button1Click()
{
    CopyBackground(m_apparatus);
    PresentView(); // the empty lens shows at once
    const long long passes = m_lab.MotionPasses();
    if (RadioButton2->isChecked())
        DrawScaleLines(true); // handles pending events: a spray may run here
    Panel2->hide();
    while (DropletCount > 0)
        RemoveDroplet(DropletCount);
    UpdateMark();
    // A loop that ran inside the events above and was paused has drawn droplets that have just
    // left the table: wiped again, or they would stay on the lens as pictures of nothing.
    if (m_lab.MotionPasses() != passes) {
        CopyBackground(m_apparatus);
        if (RadioButton2->isChecked())
            PaintScaleLines(true);
        PresentView();
    }
    StopRequested = true;
    LoopHalted = true;
}

void TForm1::EndeClick()
{
    if (!MayEnd())
        return;
    m_endConfirmed = true;
    StopRequested = true;
    close();
}

void TForm1::RadioButton1Click()
{
    DrawScaleLines(false);
}

void TForm1::RadioButton2Click()
{
    DrawScaleLines(true);
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    int hit = DropletUnder(x, y);
    if (hit == 0)
        hit = DropletNear(x, y);
    if (hit > 0)
        ShowRadiusOf(hit);
    if (hit > 0) {
        m_popupDroplet = m_selectedDroplet = Droplets.Identity(hit);
        m_pickedByKey = false;
        UpdateMark();
        // With the radius hidden, the click selects the droplet but hands no radius to the log.
        m_measurements.SetSnapshot(SnapshotOf(Droplets[hit], Droplets.Identity(hit), m_lab, m_showRadius),
                                   WitnessOf(Droplets[hit], m_lab));
    }
}

void TForm1::ShowRadiusOf(int slot)
{
    const TDroplet& d = Droplets[slot];
    Panel2->ShowFor(PaintBox1->pos(), d.Col, d.Row,
                    m_showRadius ? NumberText(d.Radius / 1e-6L) + QStringLiteral(" µm") : QStringLiteral("r = ?"));
}

void TForm1::Button4Click()
{
    Panel2->hide();
    UpdateMark();
    if (RadioButton2->isChecked())
        DrawScaleLines(true);
    TrackBar1->setFocus();
}

void TForm1::Button5Click()
{
    Panel10->show();
}

void TForm1::Button6Click()
{
    Panel10->ShowPage(Image2);
}

void TForm1::Button7Click()
{
    Panel10->ShowPage(Image3);
}

void TForm1::Button8Click()
{
    Panel10->ShowPage(Image4);
}

void TForm1::Button9Click()
{
    if (!m_log)
        CreateLog();
    PlaceMeasuringWindow(m_log.get());
    m_log->show();
    UpdateMark();
    m_log->raise();
    m_log->activateWindow();
    m_log->FocusTakeButton(); // a keyboard user takes the reading with Space
}

void TForm1::Button10Click()
{
    CreateTools();
    PlaceMeasuringWindow(m_tools.get());
    m_tools->show();
    m_tools->raise();
    m_tools->activateWindow();
}

void TForm1::TellChoiceNotKept()
{
    if (m_toldChoiceNotKept)
        return; // once a run: every further choice fails the same way
    m_toldChoiceNotKept = true;
    // Opened, not executed: the motion loop may be running below this handler.
    auto* box = new QMessageBox(QMessageBox::Warning, Texts::tr("Einstellung nicht gespeichert"),
                                Texts::tr("Die Wahl kann nicht in „%1“ gespeichert werden. Sie gilt nur, bis das "
                                          "Programm endet.").arg(OutsidePath(TeacherChoicesFile())),
                                QMessageBox::Ok, m_tools ? static_cast<QWidget*>(m_tools.get()) : this);
    box->setObjectName(QStringLiteral("ChoiceNotKeptMessage"));
    ShowPlainly(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::CreateTools()
{
    if (m_tools)
        return;
    m_tools = std::make_unique<TToolsWindow>(this, m_lab);
    m_tools->setWindowIcon(windowIcon());
    m_tools->ShowRadiusBox->setChecked(m_showRadius);
    if (m_choices.XRaySourceOff)
        m_tools->LockXRaySourceOff();
    if (m_choices.PaceFixed)
        m_tools->LockPace();
    if (m_choices.RadiusFixed)
        m_tools->LockShowRadius();
    connect(m_tools.get(), &TToolsWindow::ShowRadiusChanged, this, [this](bool show) { m_showRadius = show; });
    connect(m_tools->ShowRadiusBox, &QCheckBox::clicked, this, [this](bool show) {
        if (!RememberShowRadius(show))
            TellChoiceNotKept();
    });
    connect(m_tools.get(), &TToolsWindow::PaceChosen, this, [this](int slowMotion) {
        if (!RememberSlowMotion(slowMotion))
            TellChoiceNotKept();
    });
    connect(m_tools.get(), &TToolsWindow::PauseClicked, this, &TForm1::PauseOrResume);
    connect(m_tools.get(), &TToolsWindow::Tick, this, &TForm1::UpdateMark);
    // The stopwatch keys, on this window: Qt counts a tool window as part of its main window,
    // so they work while either is active (the same keys on both would be ambiguous).
    for (auto [key, slot] : {std::pair{Qt::Key_S, &TToolsWindow::StartStop},
                             std::pair{Qt::Key_R, &TToolsWindow::ResetStopwatch}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, m_tools.get(), [this, slot = slot] {
            if (m_tools->isVisible())
                (m_tools.get()->*slot)();
        });
    }
}

void TForm1::PauseOrResume()
{
    const TPauseState state = PauseState(m_lab);
    if (state == TPauseState::Running) {
        // Like the clear command, without clearing: every loop ends after its pass, the droplets
        // stay where they are, and the next spray starts a new loop.
        StopRequested = true;
        LoopHalted = true;
    } else if (state == TPauseState::Halted) {
        LoopHalted = false;
        RunMotion(*m_motionHost); // returns when the loop ends, as after a spray
        HidePopupOfRemovedDroplet();
    }
}

void TForm1::UpdateMark()
{
    // Marked while a measuring window is open, or while the popup shows a droplet picked with N:
    // then the popup and the log say which droplet they mean. (A click alone marks nothing.)
    const bool measuring = (m_tools && m_tools->isVisible()) || (m_log && m_log->isVisible());
    const bool pickedByKey = Panel2->isVisible() && m_popupDroplet == m_selectedDroplet && m_pickedByKey;
    const int slot = (measuring || pickedByKey) && m_selectedDroplet != 0 ? SlotOfDroplet(m_selectedDroplet) : 0;
    if (slot == 0)
        PaintBox1->SetMark(std::nullopt);
    else
        PaintBox1->SetMark(QPoint(Droplets[slot].Col, Droplets[slot].Row), PixelRadius(Droplets[slot]) + 4);
}

void TForm1::HidePopupOfRemovedDroplet()
{
    if (m_popupDroplet != 0) {
        if (const int slot = SlotOfDroplet(m_popupDroplet); slot == 0) {
            m_popupDroplet = 0;
            Panel2->hide();
        } else {
            // A droplet that wanders sideways (Brownian motion) must not slip under its popup: the
            // popup moves to the side of where the droplet is now. One that only rises or sinks
            // never meets it.
            const TDroplet& d = Droplets[slot];
            Panel2->KeepClearOf(PaintBox1->pos(), d.Col, d.Row, static_cast<int>(PixelRadius(d)) + 2);
        }
    }
    UpdateMark();
}

void TForm1::Button3Click()
{
    Panel10->hide();
    Panel10->ShowPage(nullptr);
    TrackBar1->setFocus();
}
