// SPDX-License-Identifier: GPL-3.0-or-later
// What the tools window shows as the lab runs: the stopwatch, the pace, the voltage, an exposure's result.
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
// Keeps what the window displays in step with the lab. Refresh does the regular work: the timer,
// the constructor and both stopwatch slots call it, and it updates the time, the pace and the
// pause button before it emits Tick. Each Refresh also adds a pace sample to m_samples through
// PaceText, so the pace read depends on the calls before it. The voltage and an exposure's result
// are instead handed in by a caller. SetWide moves the stopwatch group between two layouts, and
// SizeFor calls it, so asking for a size also rearranges the window.
void TToolsWindow::ShowExposureResult(const TChargeChanges& changes, bool held)
{
    // WatchedChanged has three states: not set, where the text counts the changed droplets
    // instead; set to false, charge kept; set to true, charge changed. A plain test of it asks
    // only whether it is set, hence the extra `*`. `held` matters only together with true.
    if (changes.WatchedChanged && *changes.WatchedChanged && held)
        ExposureResult->setText(Texts::tr("Bestrahlung vorbei: Das angeklickte Tröpfchen hat jetzt eine andere "
                                          "Ladung. Die Tröpfchen stehen still, damit es in der Lupe bleibt: Stelle "
                                          "die Spannung neu ein und klicke „Weiter“."));
    else if (changes.WatchedChanged)
        ExposureResult->setText(*changes.WatchedChanged
                                    ? Texts::tr("Bestrahlung vorbei: Das angeklickte Tröpfchen hat jetzt eine andere "
                                                "Ladung. Stelle es neu ein.")
                                    : Texts::tr("Bestrahlung vorbei: Das angeklickte Tröpfchen hat seine Ladung "
                                                "behalten. Bestrahle noch einmal."));
    else
        ExposureResult->setText(Texts::tr("Bestrahlung vorbei: %n von %1 Tröpfchen in der Lupe mit neuer Ladung.",
                                          nullptr, changes.Changed)
                                    .arg(changes.Compared));
    ExposureResult->setAccessibleDescription(ExposureResult->text()); // the name alone says nothing of it
    ExposureResult->show();
}

void TToolsWindow::HideExposureResult()
{
    ExposureResult->hide();
    ExposureResult->setAccessibleDescription(QString());
}

void TToolsWindow::ShowVoltage(const TPlateVoltage& voltage)
{
    // Both blockers last to the end of the method. Without them setValue and setChecked would run
    // the handlers from ConnectControls, which write to the lab as if the user had chosen.
    const QSignalBlocker fine(FineVoltageBox);
    const QSignalBlocker polarity(ReversePolarityBox);
    FineVoltageBox->setValue(static_cast<double>(voltage.Tenths()) / kTenthsPerVolt);
    ReversePolarityBox->setChecked(voltage.Reversed());
}

void TToolsWindow::SetWide(bool wide)
{
    m_columns->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Taken out of both layouts, since nothing records which one holds it; removing a widget from
    // a layout that lacks it does nothing. So the first call and a repeated call with the same
    // `wide` both work.
    m_top->removeWidget(m_clockBox);
    m_firstColumn->removeWidget(m_clockBox);
    const QMargins margins = m_columns->contentsMargins();
    if (wide) {
        m_firstColumn->insertWidget(0, m_clockBox);
        // In a wide window m_top is empty, and without margins it takes no height.
        m_top->setContentsMargins(0, 0, 0, 0);
    } else {
        m_top->addWidget(m_clockBox);
        // The same side margins as the columns, so the stopwatch lines up with the parts below.
        // The bottom is 0 because the columns' own top margin already makes the gap.
        m_top->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    }
}

QSize TToolsWindow::SizeFor(bool wide, int width)
{
    SetWide(wide);
    // The group has just moved, so both layouts are recalculated before their size hints are read.
    m_columns->activate();
    m_top->activate();
    const QSize columns = m_columns->totalSizeHint();
    const QSize top = m_top->totalSizeHint();
    // Here `width` is not used: columns of 300 by 400 under a top of 320 by 90 give 320 by 490.
    // Otherwise wrapped labels make the height depend on the width, and the height is worked out
    // for `width`.
    if (wide || !m_columns->hasHeightForWidth())
        return {std::max(columns.width(), top.width()), columns.height() + top.height()};
    const int topHeight = m_top->hasHeightForWidth() ? m_top->totalHeightForWidth(width) : top.height();
    return {width, m_columns->totalHeightForWidth(width) + topHeight};
}

QString TToolsWindow::TimeText(long double seconds)
{
    return FixedNumberText(seconds, 2) + QStringLiteral(" s");
}

void TToolsWindow::StartStop()
{
    if (m_lab.Stopwatch().Running())
        m_lab.Stopwatch().Stop();
    else
        m_lab.Stopwatch().Start();
    // Shows the change at once instead of at the next tick, and also while the window is hidden
    // and the ticker stands.
    Refresh();
}

void TToolsWindow::ResetStopwatch()
{
    m_lab.Stopwatch().Reset();
    Refresh();
}

QString TToolsWindow::PaceText()
{
    // Pairs the wall time in milliseconds with the lab's simulated seconds; the pace is read from
    // the samples collected so far, so a call is never a mere query.
    AddPaceSample(m_samples, {m_wall.elapsed(), m_lab.Clock().Seconds()});
    const TPaceReading pace = ReadPace(m_samples);
    if (pace.What == TPaceReading::Kind::Measuring)
        return Texts::tr("Zeit im Versuch: wird gemessen …");
    if (pace.What == TPaceReading::Kind::Standing)
        return Texts::tr("Die Zeit im Versuch steht still.");
    // Seconds on the screen for one second in the experiment: 20 is a slow motion, 0.25 runs four
    // times faster than real time.
    const long double ratio = pace.ScreenSecondsPerSecond;
    if (m_lab.SlowMotion() == 0 && ratio >= 1) { // how slow the original pace runs here, now, in its item's tip
        const QString now = Texts::tr("Jetzt auf diesem Rechner: 1 s im Versuch ≈ %1 s").arg(FixedNumberText(ratio, 0));
        // Written only when the rounded text differs, not at every tick.
        if (const int original = PaceBox->findData(0); PaceBox->itemData(original, Qt::ToolTipRole).toString() != now)
            PaceBox->setItemData(original, now, Qt::ToolTipRole);
    }
    if (ratio >= 1) {
        QString text = Texts::tr("Zeitlupe: 1 s im Versuch ≈ %1 s").arg(FixedNumberText(ratio, ratio < 10 ? 1 : 0));
        // The advice is for the unsteady pace 0 alone; a slow motion the user chose may be as slow
        // as it likes.
        if (m_lab.SlowMotion() == 0 && ratio > kSlowestUsefulPace)
            text += Texts::tr(" – zu langsam: Wähle „%1-mal langsamer“.").arg(kSlowMotionForAClass);
        return text;
    }
    return Texts::tr("Zeitraffer: 1 s im Versuch ≈ %1 s").arg(FixedNumberText(ratio, 2));
}

void TToolsWindow::Refresh()
{
    const QString time = TimeText(m_lab.Stopwatch().Elapsed());
    // Compared as shown, to the hundredth, so a standing stopwatch leaves the label and its
    // description untouched.
    if (StopwatchDisplay->text() != time)
        StopwatchDisplay->setText(time);
    if (StopwatchDisplay->accessibleDescription() != time)
        StopwatchDisplay->setAccessibleDescription(time); // what a screen reader reads with "Stoppuhr"
    PaceLabel->setText(PaceText());
    const TPauseState state = PauseState(m_lab);
    // Halted gives "Weiter"; every other state gives "Pause", which for Empty is greyed out by the
    // next line.
    PauseButton->setText(state == TPauseState::Halted ? Texts::tr("Weiter") : Texts::tr("Pause"));
    PauseButton->setEnabled(state != TPauseState::Empty);
    emit Tick();
}
