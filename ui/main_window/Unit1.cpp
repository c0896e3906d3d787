// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up, its wiring and how it ends.
#include "ui/main_window/Unit1.h"
#include "model/speed_scale.h"
#include "ui/shared/texts.h"

#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/motion_loop.h"
#include "model/runtime_random.h"
#include "model/voltage_scale.h"
#include "ui/main_window/accessible_slider.h"
#include "ui/main_window/track_bar.h"
#include "ui/program/teacher_choices.h"
#include "ui/main_window/form_motion_host.h"
#include "storage/log_recovery.h"
#include "storage/recovery_keeper.h"
#include "ui/log/measurement_log_window.h"
#include "ui/tools/tools_window.h"
#include "ui/main_window/xray_indicator.h"
#include "ui/shared/outside_text.h"
#include "ui/main_window/paint_box.h"
#include "ui/main_window/up_down.h"
#include "view/magnifier_view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <utility>

TForm1::TForm1()
    : TForm1(nullptr, std::make_unique<TExperiment>())
{
}

TForm1::TForm1(TExperiment& experiment)
    : TForm1(&experiment, nullptr)
{
}

TForm1::TForm1(TExperiment* handedIn, std::unique_ptr<TExperiment> own)
    : RequestEnd([] { QCoreApplication::exit(0); })
    , m_ownExperiment(std::move(own))
    , m_lab(handedIn ? handedIn->Lab : m_ownExperiment->Lab)
    , m_measurements(handedIn ? handedIn->Log : m_ownExperiment->Log)
    , m_motionHost(std::make_unique<TFormMotionHost>(*this))
{
    TAccessibleSlider::Install();
    CreateControls();
    SetUpAccessibility();
    ConnectHandlers();
    FormCreate();
    m_lab.SetWholeVolts(VoltsAtSliderPosition(TrackBar1->value())); // the slider's start, before anyone listens
    m_voltageShown = m_lab.OnVoltageChanged([this] { ShowPlateVoltage(); });
    XrayIndicator->WatchedDroplet = [this] { return m_selectedDroplet; };
    XrayIndicator->ExposureEnded = [this](const TChargeChanges& changes) {
        // A droplet with a new charge soon leaves the lens: the droplets stop where they are, as
        // the pause button stops them, until the pupil has read the message and goes on.
        const bool changed = changes.WatchedChanged.value_or(false);
        const bool held = changed && PauseState(m_lab) == TPauseState::Running;
        if (held) {
            StopRequested = true;
            LoopHalted = true;
        }
        m_exposedDroplet = changed ? m_selectedDroplet : 0;
        if (m_tools)
            m_tools->ShowExposureResult(changes, held);
    };
    m_exposureClearing = m_measurements.Observe(m_exposureClearer);
    static_cast<TTrackBar*>(TrackBar1)->SetLab(&m_lab); // what a screen reader hears with the slider
    m_recoveryKeeping = m_measurements.Observe(m_recoveryKeeper);
    // The teacher's remembered choices (none: the original program).
    m_choices = LoadTeacherChoices();
    const TTeacherChoices& choices = m_choices;
    m_showRadius = choices.ShowRadius;
    // The speed slider sets the pace only of the original loop.
    const auto showPace = [this] { TrackBar2->setEnabled(m_lab.SlowMotion() == 0); };
    m_paceShown = m_lab.OnPaceChanged(showPace);
    m_lab.SetSlowMotion(choices.SlowMotion);
    showPace();
}

TForm1::~TForm1()
{
    m_log.reset(); // its table stops observing the log first
    m_recoveryKeeping.End();
    m_exposureClearing.End();
    if (ViewSurface == PaintBox1)
        ViewSurface = nullptr;
}

void TForm1::ClearExposureResultOnNewRow()
{
    const std::vector<TMeasurement>& rows = m_measurements.Rows();
    if (m_exposedDroplet == 0 || rows.empty() || rows.back().Droplet != m_exposedDroplet ||
        rows.back().AfterXrays == TChargeAfterXrays::NotIrradiated)
        return;
    m_exposedDroplet = 0;
    if (m_tools)
        m_tools->HideExposureResult(); // the row says it now
}

void TForm1::ConnectHandlers()
{
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(UpDown1, &TUpDown::Click, this, &TForm1::UpDown1Click);
    connect(TrackBar2, &QSlider::valueChanged, this, &TForm1::TrackBar2Change);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Ende, &QPushButton::clicked, this, &TForm1::EndeClick);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // A radio handler runs only when its button becomes checked.
    // The lab holds the choice first: the handlers may run a motion loop that asks it.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_lab.SetScaleLines(false);
            RadioButton1Click();
        }
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            m_lab.SetScaleLines(true);
            RadioButton2Click();
        }
    });
    // The user's choice of the scale lines holds at the next start (clicked: by the user, not at start).
    for (auto [button, lines] : {std::pair{RadioButton1, false}, std::pair{RadioButton2, true}})
        connect(button, &QRadioButton::clicked, this, [this, lines = lines] {
            if (!RememberScaleLines(lines))
                TellChoiceNotKept();
        });
    connect(PaintBox1, &TPaintBox::MouseDown, this, &TForm1::PaintBox1MouseDown);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
}

void TForm1::FormCreate()
{
    Randomize();
    m_lab.ExtraRandom().SeedFromClock(); // its own generator: the spray's draws stay as they are
    StopRequested = false;
    DropletCount = 0;
    CreateViewBitmap(PaintBox1->width(), PaintBox1->height());
    ViewSurface = PaintBox1;
    CopyBackground(m_apparatus);
    SpeedFactor = SpeedFactorAt(TrackBar2->value());
}

void TForm1::FormActivate()
{
    UpDown1->SetPosition(VoltsAtSliderPosition(TrackBar1->value()));
    Voltage = m_lab.PlateVoltage().Volts();
    Edit2->setText(NumberText(m_lab.PlateVoltage().Reversed() ? -Voltage : Voltage));
    if (m_choices.ScaleLines)
        RadioButton2->setChecked(true); // as the user left it last time
}

void TForm1::ShowAtStart()
{
    setGeometry(66, 209, 1066, 780);
    showMaximized();
    TrackBar1->setFocus();
    activateWindow();
    // Where the platform never reports the window as active, the start-up still completes.
    QTimer::singleShot(0, this, [this] {
        if (!m_activated) {
            m_activated = true;
            FormActivate();
        }
    });
}

bool TForm1::event(QEvent* event)
{
    // Activation runs once, at start: switching to another program and back does not repeat it.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        FormActivate();
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The window stays as it is; the program ends when control returns to the main event loop,
    // that is after a running motion loop has finished its pass.
    event->ignore();
    if (!m_endConfirmed) {
        if (m_askingToEnd || !MayEnd())
            return;
        m_endConfirmed = true;
    }
    StopRequested = true;
    // A clean end: the log was exported, is empty, or the user let it go.
    if (m_copyKeeper && !m_endBySignal)
        m_copyKeeper->Remove(); // after what waits to be written
    RequestEnd();
}

bool TForm1::MayEnd()
{
    if (!m_measurements.HasUnsavedRows())
        return true;
    // The question runs its own event loop: a running motion loop waits below it and goes on
    // unchanged after "Abbrechen".
    m_askingToEnd = true;
    // A log with a file is named with it. One whose file this run has not written (opened from a
    // group's file or the class's folder) is saved only where the user then chooses: no button and
    // no Enter overwrites a file unasked.
    const bool hasFile = !m_measurements.FilePath().empty();
    const bool ownFile = hasFile && m_log && m_log->FileWrittenHere();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zerbanik"),
                    hasFile ? Texts::tr("Das Messprotokoll enthält Änderungen, die nicht gespeichert sind.")
                            : Texts::tr("Das Messprotokoll ist nicht gespeichert."),
                    QMessageBox::NoButton, this);
    // Saving comes first: a log saved to a file before is saved there again, one never saved asks
    // who measured and where (as Ctrl+S does). Exporting stays for those who want a table.
    QString informative = hasFile ? Texts::tr("Beim Beenden gehen die Änderungen verloren, die nicht in „%1“ gespeichert sind.")
                                        .arg(OutsidePath(QFile::decodeName(QByteArray::fromStdString(m_measurements.FilePath()))))
                                  : Texts::tr("Beim Beenden gehen die Messungen verloren, die nicht gespeichert sind.");
    if (hasFile && !ownFile)
        //: The quit question for a log opened from a file this run has not written (a group's, the class's folder).
        informative += QLatin1Char('\n') + Texts::tr("Die Datei wurde geöffnet, nicht hier gespeichert: „Speichern unter…“ fragt, wohin.");
    box.setInformativeText(informative);
    QPushButton* saveButton = box.addButton(ownFile ? Texts::tr("Speichern")
                                                    : hasFile ? Texts::tr("Speichern &unter…") : Texts::tr("&Speichern…"),
                                            QMessageBox::AcceptRole);
    QPushButton* exportButton = box.addButton(Texts::tr("Exportieren…"), QMessageBox::AcceptRole);
    QPushButton* discardButton = box.addButton(Texts::tr("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box.addButton(Texts::tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.setEscapeButton(cancelButton);
    box.setObjectName(QStringLiteral("UnsavedLogQuestion"));
    box.exec();
    m_askingToEnd = false;
    if (box.clickedButton() == discardButton)
        return true;
    if (box.clickedButton() == exportButton || box.clickedButton() == saveButton) {
        if (!m_log)
            CreateLog();
        // Written beside the experiment; the end follows once the log is saved whole (not when a
        // reading was taken meanwhile, or the writing failed: then the window says so).
        const auto endOnceSaved = [this](bool saved) {
            if (saved && !m_measurements.HasUnsavedRows())
                EndeClick(); // asks nothing now: the log is saved
        };
        if (box.clickedButton() == exportButton)
            m_log->ExportBeside(endOnceSaved);
        else
            m_log->SaveBeside(hasFile && !ownFile, endOnceSaved);
    }
    return false;
}
