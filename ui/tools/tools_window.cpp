// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/tools_window.h"
#include "ui/shared/texts.h"

#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/fall_advice.h"
#include "model/motion_loop.h"
#include "model/physical_constants.h"
#include "model/lab_state.h"
#include "model/simulated_clock.h"
#include "model/steady_pace.h"
#include "ui/shared/shown_numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Builds the tools window's controls, lays them out and joins them to the lab. The Create methods
// make the widgets, Arrange places all but the stopwatch group, and ConnectControls copies the
// lab's state into the controls before it connects them, so a starting value is not taken for a
// user's choice. After that a control's handler writes to m_lab directly or emits a signal. The
// Lock methods work on the finished window and leave a control visible but greyed out. While the
// window is shown, m_ticker calls Refresh every 40 ms, 25 times a second; hiding the window stops
// it.
constexpr int kTickMs = 40;

// The help for the fall method, with the constants the simulation itself uses.
QString FallMethodText()
{
    // <nobr>: a formula or a value with its unit never breaks across lines ("m/" and "s²").
    return Texts::tr("Bei 0 V sinkt ein Tröpfchen gleichförmig. Miss die Zeit t für n Linienabstände "
                          "(„mit Linien“: <nobr>%1 µm</nobr> je Abstand): <nobr>v = n · %1 µm / t</nobr>.<br>"
                          "Stokes: <nobr>r = √(9·η·v / (2·ρ<sub>Öl</sub>·g))</nobr> mit <nobr>η = %2·10⁻⁵ Pa·s</nobr>, "
                          "<nobr>ρ<sub>Öl</sub> = %3 kg/m³</nobr>, <nobr>g = %4 m/s²</nobr>.")
        .arg(FixedNumberText(kScaleLineGap * 1e6L, 0), FixedNumberText(kAirViscosity * 1e5L, 1),
             FixedNumberText(kOilDensity, 1), FixedNumberText(kGravity, 2));
}

} // namespace

// The order of the calls matters. Arrange places widgets that the Create methods and the KeyHint
// lines have made, SetWide needs the layouts and the m_clockBox that Arrange stores, and
// ConnectControls needs every control to exist. The ticker is only set up here; showEvent starts
// it.
TToolsWindow::TToolsWindow(QWidget* mainWindow, TLab& lab)
    : QWidget(mainWindow, Qt::Tool)
    , m_lab(lab)
{
    setWindowTitle(Texts::tr("Messwerkzeuge"));
    QGroupBox* clockBox = CreateStopwatchPart();
    QGroupBox* fallBox = CreateFallMethodPart();
    CreateTeacherSwitches();
    QGroupBox* proofBox = CreateLabPart();
    QGroupBox* voltageBox = CreateVoltagePart();
    KeyHint = new QLabel(Texts::tr("Spannung aus jedem Fenster: ↑ ↓ 1 V, Umschalt+↑ ↓ 0,1 V, "
                                       "Bild ↑ ↓ 2 V, Pos1 500 V, Ende 0 V"), this);
    KeyHint->setWordWrap(true);
    KeyHint->setAccessibleName(Texts::tr("Tasten für die Spannung"));

    Arrange(clockBox, fallBox, proofBox, voltageBox);
    // Arrange has not put the stopwatch group into a layout yet; this call does, above the
    // scrolled part. Without it the group would lie unplaced in the window.
    SetWide(false);
    ConnectControls();
    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this, &TToolsWindow::Refresh);
    // Has to run before the first Refresh, because PaceText reads its elapsed time, which is
    // undefined for a timer that was never started.
    m_wall.start();
    Refresh();
    // Comes after Refresh, so that the size hint already counts the text of PaceLabel, which is
    // empty until then.
    resize(sizeHint());
}

QGroupBox* TToolsWindow::CreateStopwatchPart()
{
    auto* clockBox = new QGroupBox(Texts::tr("Stoppuhr"), this);
    StopwatchDisplay = new QLabel(TimeText(0), clockBox);
    StopwatchDisplay->setAccessibleName(Texts::tr("Stoppuhr"));
    StopwatchDisplay->setAlignment(Qt::AlignCenter);
    QFont big = StopwatchDisplay->font();
    big.setPixelSize(26);
    big.setBold(true);
    StopwatchDisplay->setFont(big);
    StartStopButton = new QPushButton(Texts::tr("Start/Stopp (S)"), clockBox);
    ResetButton = new QPushButton(Texts::tr("Zurücksetzen (R)"), clockBox);
    StartStopButton->setToolTip(Texts::tr("Startet oder hält die Stoppuhr an (Taste S). Sie misst die Zeit im Versuch."));
    ResetButton->setToolTip(Texts::tr("Hält die Stoppuhr an und setzt sie auf null (Taste R)."));
    PaceLabel = new QLabel(clockBox);
    PaceLabel->setWordWrap(true);
    auto* clockButtons = new QHBoxLayout;
    clockButtons->addWidget(StartStopButton);
    clockButtons->addWidget(ResetButton);
    auto* clockTop = new QHBoxLayout;
    clockTop->addWidget(StopwatchDisplay);
    clockTop->addWidget(PaceLabel, 1);
    // The pace: as fast as the machine runs (the original), or a steady slow motion.
    // Named by what they do, fastest first; the original pace last: on most machines it is the slowest.
    PaceBox = new QComboBox(clockBox);
    // Each item carries its slow-motion factor as item data. The rest of the class finds and reads
    // a pace by this data, never by its position, so the items can change their order or wording
    // freely.
    for (int k : kSlowMotionChoices) {
        if (k == 1)
            PaceBox->addItem(Texts::tr("Echtzeit (1 s = 1 s)"), k);
        else if (k == kSlowMotionForAClass)
            PaceBox->addItem(Texts::tr("%1-mal langsamer (für die Klasse)").arg(k), k);
        else if (k == kSlowMotionForFalls)
            PaceBox->addItem(Texts::tr("%1-mal langsamer (Fallmethode)").arg(k), k);
        else
            PaceBox->addItem(Texts::tr("%1-mal langsamer").arg(k), k);
    }
    // The data 0 means no steady pace. PaceText looks this item up by that 0 to write the measured
    // pace into its tool tip.
    PaceBox->addItem(Texts::tr("so schnell der Rechner kann"), 0);
    PaceBox->setAccessibleName(Texts::tr("Tempo"));
    PaceBox->setFocusPolicy(Qt::TabFocus); // a choice with the mouse leaves the arrow keys with the voltage
    PaceBox->setToolTip(Texts::tr("Eine gleichmäßige Zeitlupe läuft auf jedem Rechner gleich schnell und lässt den "
                                       "Prozessor ruhen; die Simulationsgeschwindigkeit gilt dann nicht."));
    auto* paceLabel = new QLabel(Texts::tr("&Tempo:"), clockBox);
    paceLabel->setBuddy(PaceBox);
    auto* paceRow = new QHBoxLayout;
    paceRow->addWidget(paceLabel);
    paceRow->addWidget(PaceBox, 1);
    auto* clockLayout = new QVBoxLayout(clockBox);
    clockLayout->addLayout(clockTop);
    clockLayout->addLayout(clockButtons);
    clockLayout->addLayout(paceRow);
    return clockBox;
}

QGroupBox* TToolsWindow::CreateFallMethodPart()
{
    auto* fallBox = new QGroupBox(Texts::tr("Fallmethode"), this);
    FallMethodHelp = new QLabel(FallMethodText(), fallBox);
    FallMethodHelp->setWordWrap(true);
    // Set outright instead of leaving QLabel to guess from the text, so the <nobr> and <sub> tags
    // take effect in every translation.
    FallMethodHelp->setTextFormat(Qt::RichText);
    (new QVBoxLayout(fallBox))->addWidget(FallMethodHelp);
    return fallBox;
}

void TToolsWindow::CreateTeacherSwitches()
{
    ShowRadiusBox = new QCheckBox(Texts::tr("Radius beim Anklicken anzeigen"), this);
    // The toggled signal is connected only later, in ConnectControls, so this first tick emits no
    // ShowRadiusChanged.
    ShowRadiusBox->setChecked(true);
    ShowRadiusBox->setToolTip(Texts::tr("Aus: Ein Klick wählt das Tröpfchen, zeigt aber „r = ?“ – "
                                             "den Radius finden die Schülerinnen und Schüler mit der Fallmethode."));
    // Only the starting text: Refresh switches it between "Pause" and "Weiter" and greys the
    // button out when there is nothing to pause.
    PauseButton = new QPushButton(Texts::tr("Pause"), this);
    PauseButton->setToolTip(Texts::tr("Hält die Tröpfchen an, wo sie sind, und lässt sie weiterlaufen."));
}

QGroupBox* TToolsWindow::CreateLabPart()
{
    // The two switches side by side; what they do is in their tooltips and read by a screen reader.
    auto* proofBox = new QGroupBox(Texts::tr("Wie im echten Labor"), this);
    IonisingSourceBox = new QCheckBox(Texts::tr("Röntgenquelle"), proofBox);
    IonisingSourceBox->setToolTip(
        Texts::tr("Röntgenstrahlung ändert die Ladung der Tröpfchen ab und zu um genau eine Elementarladung. "
                       "Ein schwebendes Tröpfchen beginnt plötzlich zu steigen oder zu sinken. Stelle es neu ein "
                       "und vergleiche: U₁/U₂ = n₂/n₁ – dasselbe Tröpfchen, zwei ganzzahlige Ladungen."));
    BrownianMotionBox = new QCheckBox(Texts::tr("brownsche Bewegung"), proofBox);
    BrownianMotionBox->setToolTip(
        Texts::tr("Luftmoleküle stoßen die Tröpfchen zufällig an: Sie zittern, kleine am stärksten. "
                       "So sieht man, warum ein Tröpfchen im echten Versuch kaum in der Schwebe zu halten ist."));
    ExposureButton = new QPushButton(Texts::tr("&Kurz bestrahlen"), proofBox);
    ExposureButton->setToolTip(
        Texts::tr("Bestrahlt die Tröpfchen einen Augenblick (%1 s im Versuch): Etwa die Hälfte ändert dabei "
                       "ihre Ladung, meist um eine Elementarladung. Stelle das Tröpfchen dann neu ein.")
            .arg(FixedNumberText(kExposureSeconds, 1)));
    // Has to follow the three tool tips, since it copies them. A tool tip changed later needs its
    // description copied again, as LockXRaySourceOff does.
    for (QWidget* control : std::initializer_list<QWidget*>{IonisingSourceBox, BrownianMotionBox, ExposureButton})
        control->setAccessibleDescription(control->toolTip());
    auto* proofLayout = new QGridLayout(proofBox);
    proofLayout->addWidget(IonisingSourceBox, 0, 0);
    proofLayout->addWidget(BrownianMotionBox, 0, 1);
    proofLayout->addWidget(ExposureButton, 1, 0);
    ExposureResult = new QLabel(proofBox);
    ExposureResult->setWordWrap(true);
    ExposureResult->setAccessibleName(Texts::tr("Ergebnis der Bestrahlung"));
    // A hidden widget takes no room in the grid, so the box stays small until ShowExposureResult
    // shows the label.
    ExposureResult->hide();
    // The label spans columns 0 to 2. Column 2 holds nothing else and takes all the stretch, which
    // keeps the two switches together at the left while the result can use the full width.
    proofLayout->addWidget(ExposureResult, 2, 0, 1, 3);
    proofLayout->setColumnStretch(2, 1);
    return proofBox;
}

QGroupBox* TToolsWindow::CreateVoltagePart()
{
    // The voltage beyond the slider's whole volts: tenths, and the plates' polarity.
    auto* voltageBox = new QGroupBox(Texts::tr("Spannung"), this);
    FineVoltageBox = new QDoubleSpinBox(voltageBox);
    // Stops at 0.9 because a whole volt belongs to the slider: the box holds only the part after
    // the decimal separator, 0 to 9 tenths.
    FineVoltageBox->setRange(0, 0.9);
    FineVoltageBox->setSingleStep(0.1);
    FineVoltageBox->setDecimals(1);
    FineVoltageBox->setPrefix(QStringLiteral("+\u00a0"));
    FineVoltageBox->setSuffix(QStringLiteral("\u00a0V"));
    FineVoltageBox->setAccessibleName(Texts::tr("Feineinstellung in Zehntelvolt"));
    FineVoltageBox->setToolTip(Texts::tr("Zehntelvolt zur Spannung des Schiebereglers (auch Umschalt+↑/↓ aus jedem Fenster): "
                                              "So lässt sich auch ein Tröpfchen genau einstellen, das schon bei wenigen Volt schwebt."));
    auto* fineLabel = new QLabel(Texts::tr("&Fein:"), voltageBox);
    fineLabel->setBuddy(FineVoltageBox);
    ReversePolarityBox = new QCheckBox(Texts::tr("&Umpolen"), voltageBox);
    ReversePolarityBox->setToolTip(Texts::tr("Vertauscht Plus und Minus der Platten: Die obere Platte wird negativ, "
                                                  "und positiv geladene Tröpfchen schweben – die Düse sprüht dann solche."));
    ReversePolarityBox->setAccessibleDescription(ReversePolarityBox->toolTip());
    auto* voltageLayout = new QHBoxLayout(voltageBox);
    voltageLayout->addWidget(fineLabel);
    voltageLayout->addWidget(FineVoltageBox);
    voltageLayout->addSpacing(12);
    voltageLayout->addWidget(ReversePolarityBox);
    voltageLayout->addStretch();
    return voltageBox;
}

void TToolsWindow::Arrange(QGroupBox* clockBox, QGroupBox* fallBox, QGroupBox* proofBox, QGroupBox* voltageBox)
{
    auto* switches = new QHBoxLayout;
    switches->addWidget(ShowRadiusBox);
    switches->addStretch();
    switches->addWidget(PauseButton);

    // The parts in two columns, one above the other in a tall window and side by side in a wide one;
    // the help for reading last, so that a short window scrolls only the help out of view. In a tall
    // window the stopwatch stays above what scrolls, in view while the help is read.
    auto* content = new QWidget;
    // Only remembered here. SetWide puts it into m_top or m_firstColumn, depending on the
    // arrangement.
    m_clockBox = clockBox;
    auto* first = m_firstColumn = new QVBoxLayout;
    first->addLayout(switches);
    first->addWidget(proofBox);
    // Both columns end in a stretch, so that side by side the shorter one keeps its parts at the
    // top instead of spreading them over the height of the taller one.
    first->addStretch();
    auto* second = new QVBoxLayout;
    second->addWidget(voltageBox);
    second->addWidget(KeyHint);
    second->addWidget(fallBox);
    second->addStretch();
    m_columns = new QBoxLayout(QBoxLayout::TopToBottom, content);
    // Adding a column to the layout of `content` also makes `content` the parent of the column's
    // widgets, which were created as children of the window. That is what lets them scroll.
    m_columns->addLayout(first);
    m_columns->addLayout(second);
    m_scroll = new QScrollArea(this);
    // The content follows the width of the visible area, so its labels wrap to fit. The horizontal
    // scroll bar can be off because of this.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // `content` was created without a parent; from here on the scroll area owns it.
    m_scroll->setWidget(content);
    m_scroll->verticalScrollBar()->setAccessibleName(Texts::tr("Messwerkzeuge senkrecht verschieben"));
    m_top = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    // No margins of its own: m_columns brings the style's margins, and SetWide copies them to
    // m_top where needed. Margins here would be added on top of those.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(m_top);
    // With the stretch of 1 the scroll area takes all spare height, and m_top keeps just what the
    // stopwatch needs.
    layout->addWidget(m_scroll, 1);
}

void TToolsWindow::ConnectControls()
{
    connect(StartStopButton, &QPushButton::clicked, this, &TToolsWindow::StartStop);
    connect(ResetButton, &QPushButton::clicked, this, &TToolsWindow::ResetStopwatch);
    connect(ShowRadiusBox, &QCheckBox::toggled, this, &TToolsWindow::ShowRadiusChanged);
    // findData gives -1 for a pace that has no item; std::max turns that into 0, so the box then
    // shows its first item instead of standing blank.
    PaceBox->setCurrentIndex(std::max(0, PaceBox->findData(m_lab.SlowMotion())));
    // QComboBox sends activated only for a choice by the user, not for setCurrentIndex. It also
    // comes when the same item is picked again; the samples are then cleared and PaceChosen is
    // emitted all the same.
    connect(PaceBox, &QComboBox::activated, this, [this] {
        m_lab.SetSlowMotion(PaceBox->currentData().toInt());
        m_samples.clear(); // the new pace is read afresh, not mixed with the last seconds of the old one
        emit PaceChosen(m_lab.SlowMotion());
    });
    connect(PauseButton, &QPushButton::clicked, this, &TToolsWindow::PauseClicked);
    IonisingSourceBox->setChecked(m_lab.IonisingSource());
    BrownianMotionBox->setChecked(m_lab.BrownianMotion());
    connect(IonisingSourceBox, &QCheckBox::toggled, this, [this](bool on) { m_lab.SetIonisingSource(on); });
    connect(BrownianMotionBox, &QCheckBox::toggled, this, [this](bool on) { m_lab.SetBrownianMotion(on); });
    // Only starts the exposure. The outcome is shown later through ShowExposureResult, so the old
    // text has to go now or it would pass for the new result.
    connect(ExposureButton, &QPushButton::clicked, this, [this] {
        ExposureResult->hide(); // the last exposure's result
        m_lab.StartExposure();
    });
    ShowVoltage(m_lab.PlateVoltage());
    connect(FineVoltageBox, &QDoubleSpinBox::valueChanged, this,
            [this](double volts) {
                // Rounded, not cut: a decimal such as 0.3 has no exact binary form, and a product
                // of 2.9999 would be cut to 2 tenths instead of giving 3.
                m_lab.SetTenths(static_cast<int>(std::lround(volts * kTenthsPerVolt)));
                // Writes into the spin box from its own handler. This does not run in a circle
                // because ShowVoltage blocks the box's signals while it sets the value.
                ShowVoltage(m_lab.PlateVoltage()); // no tenths at the top, even when nothing changed
            });
    connect(ReversePolarityBox, &QCheckBox::toggled, this, [this](bool reversed) { m_lab.SetReversed(reversed); });
}

void TToolsWindow::LockXRaySourceOff()
{
    // If the box was ticked, this runs the toggled handler, which switches the source off in the
    // lab too. So it needs the connections made in the constructor.
    IonisingSourceBox->setChecked(false);
    // The button is locked along with the switch because it starts an exposure by itself, whether
    // the switch is on or not. No method of this class enables either of them again.
    for (QWidget* control : std::initializer_list<QWidget*>{IonisingSourceBox, ExposureButton}) {
        control->setEnabled(false);
        control->setToolTip(Texts::tr("Von der Lehrkraft für diesen Computer ausgeschaltet."));
        control->setAccessibleDescription(control->toolTip());
    }
}

// Locks the control only; the lab keeps its pace. The box shows the pace the lab had when the
// window was built, so a preset has to be in the lab before that.
void TToolsWindow::LockPace()
{
    PaceBox->setEnabled(false);
    PaceBox->setToolTip(Texts::tr("Von der Lehrkraft für diesen Computer festgelegt."));
    PaceBox->setAccessibleDescription(PaceBox->toolTip());
}

// Leaves the tick as it is, so the caller sets it. That works after locking too, as a disabled box
// still accepts setChecked and still emits toggled.
void TToolsWindow::LockShowRadius()
{
    ShowRadiusBox->setEnabled(false);
    ShowRadiusBox->setToolTip(Texts::tr("Von der Lehrkraft für diesen Computer festgelegt."));
    ShowRadiusBox->setAccessibleDescription(ShowRadiusBox->toolTip());
}

void TToolsWindow::showEvent(QShowEvent* event)
{
    // The first timeout comes 40 ms after this; until then the window shows what the last Refresh
    // left.
    m_ticker.start();
    QWidget::showEvent(event);
}

void TToolsWindow::hideEvent(QHideEvent* event)
{
    // Stopped before the last Tick, which is emitted directly and not through Refresh, so closing
    // takes no further pace sample. m_wall keeps counting while the window is hidden.
    m_ticker.stop();
    emit Tick(); // the main window drops the mark while the window is closed
    QWidget::hideEvent(event);
}
