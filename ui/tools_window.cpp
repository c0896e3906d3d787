// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools_window.h"

#include "model/droplet_table.h"
#include "model/extra_physics.h"
#include "model/measurement_log.h"
#include "model/motion_loop.h"
#include "model/physical_constants.h"
#include "model/simulated_clock.h"
#include "ui/shown_numbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a tool window around a stopwatch it is given and shows how fast simulated time runs
// against the wall clock. The constructor creates, arranges and connects all controls; after that
// showEvent starts the ticker, which calls Refresh every 40 ms, and hideEvent stops it. Refresh
// takes the time from the stopwatch and the pace from PaceText, which keeps its recent samples in
// m_samples, and ends with Tick. The two physics switches write straight to the shared variables
// IonisingSource and BrownianMotion.
constexpr int kTickMs = 40;
constexpr qint64 kPaceWindowMs = 3000; // how time runs, over the last three seconds

// The help for the fall method, with the constants the simulation itself uses.
QString FallMethodText()
{
    // The first argument fills both places of %1. The factors fit the units in the text: 1e6 turns
    // metres into micrometres, and 1e5 takes out the power of ten written after %2, so 1.8e-5
    // appears as 1,8.
    return QStringLiteral("Bei 0 V sinkt ein Tröpfchen gleichförmig. Miss die Zeit t für n Linienabstände "
                          "(„mit Linien“: %1 µm je Abstand): v = n · %1 µm / t.<br>"
                          "Stokes: r = √(9·η·v / (2·ρ<sub>Öl</sub>·g)) mit η = %2·10⁻⁵ Pa·s, "
                          "ρ<sub>Öl</sub> = %3 kg/m³, g = %4 m/s².")
        .arg(FixedNumberText(kScaleLineGap * 1e6L, 0), FixedNumberText(kAirViscosity * 1e5L, 1),
             FixedNumberText(kOilDensity, 1), FixedNumberText(kGravity, 2));
}

} // namespace

// Only a reference to the stopwatch is kept, so it must outlive the window.
TToolsWindow::TToolsWindow(QWidget* mainWindow, TStopwatch& stopwatch)
    : QWidget(mainWindow, Qt::Tool)
    , m_stopwatch(stopwatch)
{
    setWindowTitle(QStringLiteral("Messwerkzeuge"));

    auto* clockBox = new QGroupBox(QStringLiteral("Stoppuhr"), this);
    StopwatchDisplay = new QLabel(TimeText(0), clockBox);
    StopwatchDisplay->setAccessibleName(QStringLiteral("Stoppuhr"));
    StopwatchDisplay->setAlignment(Qt::AlignCenter);
    QFont big = StopwatchDisplay->font();
    big.setPixelSize(30);
    big.setBold(true);
    StopwatchDisplay->setFont(big);
    StartStopButton = new QPushButton(QStringLiteral("Start/Stopp (S)"), clockBox);
    ResetButton = new QPushButton(QStringLiteral("Zurücksetzen (R)"), clockBox);
    StartStopButton->setToolTip(QStringLiteral("Startet oder hält die Stoppuhr an (Taste S). Sie misst die Zeit im Versuch."));
    ResetButton->setToolTip(QStringLiteral("Setzt die Stoppuhr auf null (Taste R)."));
    PaceLabel = new QLabel(clockBox);
    PaceLabel->setWordWrap(true);
    auto* clockButtons = new QHBoxLayout;
    clockButtons->addWidget(StartStopButton);
    clockButtons->addWidget(ResetButton);
    auto* clockLayout = new QVBoxLayout(clockBox);
    clockLayout->addWidget(StopwatchDisplay);
    clockLayout->addLayout(clockButtons);
    clockLayout->addWidget(PaceLabel);

    auto* fallBox = new QGroupBox(QStringLiteral("Fallmethode"), this);
    FallMethodHelp = new QLabel(FallMethodText(), fallBox);
    FallMethodHelp->setWordWrap(true);
    FallMethodHelp->setTextFormat(Qt::RichText);
    (new QVBoxLayout(fallBox))->addWidget(FallMethodHelp);

    ShowRadiusBox = new QCheckBox(QStringLiteral("Radius beim Anklicken anzeigen"), this);
    // Set before the toggled signal is connected below, so the starting state is not announced.
    ShowRadiusBox->setChecked(true);
    ShowRadiusBox->setToolTip(QStringLiteral("Aus: Ein Klick wählt das Tröpfchen, zeigt aber „r = ?“ – "
                                             "den Radius finden die Schülerinnen und Schüler mit der Fallmethode."));
    PauseButton = new QPushButton(QStringLiteral("Pause"), this);
    PauseButton->setToolTip(QStringLiteral("Hält die Tröpfchen an, wo sie sind, und lässt sie weiterlaufen."));

    auto* proofBox = new QGroupBox(QStringLiteral("Wie im echten Labor"), this);
    IonisingSourceBox = new QCheckBox(QStringLiteral("Röntgenquelle"), proofBox);
    auto* ionisingHelp = new QLabel(
        QStringLiteral("Röntgenstrahlung ändert die Ladung der Tröpfchen ab und zu um genau eine Elementarladung. "
                       "Ein schwebendes Tröpfchen beginnt plötzlich zu steigen oder zu sinken. Stelle es neu ein "
                       "und vergleiche: U₁/U₂ = n₂/n₁ – dasselbe Tröpfchen, zwei ganzzahlige Ladungen."),
        proofBox);
    BrownianMotionBox = new QCheckBox(QStringLiteral("Brownsche Bewegung"), proofBox);
    auto* brownianHelp = new QLabel(
        QStringLiteral("Luftmoleküle stoßen die Tröpfchen zufällig an: Sie zittern, kleine am stärksten. "
                       "So sieht man, warum ein Tröpfchen im echten Versuch kaum in der Schwebe zu halten ist."),
        proofBox);
    for (QLabel* help : {ionisingHelp, brownianHelp}) {
        help->setWordWrap(true);
        QFont small = help->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        help->setFont(small);
    }
    auto* proofLayout = new QVBoxLayout(proofBox);
    proofLayout->addWidget(IonisingSourceBox);
    proofLayout->addWidget(ionisingHelp);
    proofLayout->addWidget(BrownianMotionBox);
    proofLayout->addWidget(brownianHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clockBox);
    layout->addWidget(fallBox);
    layout->addWidget(ShowRadiusBox);
    layout->addWidget(PauseButton);
    layout->addWidget(proofBox);
    // Takes the spare height, so that the parts stay together at the top of a tall window.
    layout->addStretch();

    connect(StartStopButton, &QPushButton::clicked, this, &TToolsWindow::StartStop);
    connect(ResetButton, &QPushButton::clicked, this, &TToolsWindow::ResetStopwatch);
    connect(ShowRadiusBox, &QCheckBox::toggled, this, &TToolsWindow::ShowRadiusChanged);
    connect(PauseButton, &QPushButton::clicked, this, &TToolsWindow::PauseClicked);
    // The boxes take over the current values before they are connected, so opening the window
    // changes neither variable.
    IonisingSourceBox->setChecked(IonisingSource);
    BrownianMotionBox->setChecked(BrownianMotion);
    // The lambda captures nothing because the variable is no member; passing this as context ends
    // the connection with the window.
    connect(IonisingSourceBox, &QCheckBox::toggled, this, [](bool on) { IonisingSource = on; });
    connect(BrownianMotionBox, &QCheckBox::toggled, this, [](bool on) { BrownianMotion = on; });
    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this, &TToolsWindow::Refresh);
    // Has to run before the Refresh below, because PaceText reads its elapsed time.
    m_wall.start();
    resize(320, 760);
    Refresh();
}

// Puts the window to the right of the given part of the main window if there is room, otherwise
// into the top right corner of the screen. The rectangle is expected in the main window's own
// coordinates and is moved to screen coordinates here.
void TToolsWindow::PlaceBeside(const QWidget& main, const QRect& layout)
{
    const QRect area = main.screen() ? main.screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QRect used(main.mapToGlobal(layout.topLeft()), layout.size());
    constexpr int kGap = 8;
    // The gap counts twice, once on each side of the window. On a screen whose right edge is 1919,
    // a part ending at 1599 leaves 1919 - 1599 - 16 = 304, enough to go beside it; one ending at
    // 1699 leaves 204, and the corner is used.
    const int room = area.right() - used.right() - 2 * kGap;
    // Beside the part, the width is the room but at most 340, and the height follows the part up
    // to that of the screen. In the corner the window keeps its size.
    if (room >= 240)
        setGeometry(used.right() + kGap, used.top(), std::min(room, 340), std::min(used.height(), area.height()));
    else
        move(area.right() - width() - kGap, area.top() + kGap); // the screen's corner, away from the lens
}

QString TToolsWindow::TimeText(long double seconds)
{
    return FixedNumberText(seconds, 2) + QStringLiteral(" s");
}

void TToolsWindow::StartStop()
{
    if (m_stopwatch.Running())
        m_stopwatch.Stop();
    else
        m_stopwatch.Start();
    // Shows the change at once, also while the ticker is stopped.
    Refresh();
}

void TToolsWindow::ResetStopwatch()
{
    m_stopwatch.Reset();
    Refresh();
}

QString TToolsWindow::PaceText()
{
    const qint64 now = m_wall.elapsed();
    m_samples.emplace_back(now, SimulatedSeconds());
    // Drops the oldest sample only when the next one is itself at least three seconds old, so the
    // span does not fall below three seconds once it has reached them. At 3040 ms, with samples at
    // 0, 40 and 80, the one at 0 goes and the one at 40 stays.
    while (m_samples.size() > 2 && now - m_samples[1].first >= kPaceWindowMs)
        m_samples.pop_front();
    const qint64 wallMs = now - m_samples.front().first;
    const long double simulated = m_samples.back().second - m_samples.front().second;
    // The first call has a single sample and a span of 0; a pace is given only after half a second
    // of wall time.
    if (wallMs < 500)
        return QStringLiteral("Zeit im Versuch: wird gemessen …");
    // Must come before the division below, which needs simulated time above zero.
    if (simulated <= 0)
        return QStringLiteral("Die Zeit im Versuch steht still.");
    // With 3000 ms on the wall and 0.6 s simulated this is 3 / 0.6 = 5, shown as slow motion with
    // 5,0 s. A ratio of 0.25 is below 1 and is shown as time lapse with 0,25 s.
    const long double ratio = wallMs / 1000.0L / simulated; // screen seconds per simulated second
    if (ratio >= 1)
        return QStringLiteral("Zeitlupe: 1 s im Versuch ≈ %1 s").arg(FixedNumberText(ratio, ratio < 10 ? 1 : 0));
    return QStringLiteral("Zeitraffer: 1 s im Versuch ≈ %1 s").arg(FixedNumberText(ratio, 2));
}

void TToolsWindow::Refresh()
{
    const QString time = TimeText(m_stopwatch.Elapsed());
    if (StopwatchDisplay->text() != time)
        StopwatchDisplay->setText(time);
    if (StopwatchDisplay->accessibleDescription() != time)
        StopwatchDisplay->setAccessibleDescription(time); // what a screen reader reads with "Stoppuhr"
    PaceLabel->setText(PaceText());
    const bool running = MotionDepth() > 0;
    // The button offers to go on only when droplets exist and nothing moves. With no motion and no
    // droplets it reads Pause and the next line disables it.
    PauseButton->setText(running || DropletCount == 0 ? QStringLiteral("Pause") : QStringLiteral("Weiter"));
    PauseButton->setEnabled(running || DropletCount > 0);
    emit Tick();
}

void TToolsWindow::showEvent(QShowEvent* event)
{
    m_ticker.start();
    QWidget::showEvent(event);
}

void TToolsWindow::hideEvent(QHideEvent* event)
{
    // Without the ticker no new pace samples are taken, unless StartStop or ResetStopwatch calls
    // Refresh.
    m_ticker.stop();
    emit Tick(); // the main window drops the mark while the window is closed
    QWidget::hideEvent(event);
}
