// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log window's arrangement: the table beside the charts in a wide window, the two as
// pages in a narrow one, and the table's columns as wide as their texts.
#include "ui/log/measurement_log_window.h"
#include "ui/shared/texts.h"

#include "model/reading_charge.h"
#include "model/simulated_clock.h"
#include "model/voltage_scale.h"
#include "ui/log/charge_histogram.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/log/log_window_texts.h"
#include "ui/log/measurement_table_model.h"
#include "ui/shared/shown_numbers.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

using Column = TMeasurementTableModel::Column;

void TMeasurementLogWindow::LayOut()
{
    // The table with its controls, and the charts: side by side in a wide window; in a narrow one
    // (the room beside the experiment) the charts are a second page behind the table.
    m_controls = new QGridLayout;
    auto* tablePart = new QWidget(this);
    auto* tableColumn = new QVBoxLayout(tablePart);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->addWidget(SnapshotLabel);
    tableColumn->addLayout(m_controls);
    tableColumn->addWidget(Table, 1);
    m_chartPart = new QWidget(this);
    auto* chartColumn = new QVBoxLayout(m_chartPart);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->addWidget(HiddenChargesNote, 1);
    chartColumn->addWidget(Histogram, 1);
    chartColumn->addWidget(HistogramNote);
    chartColumn->addWidget(EstimateLabel);
    chartColumn->addWidget(LimitLabel);
    m_pages = new QTabWidget(this);
    m_pages->setAccessibleName(Texts::tr("Messprotokoll: Tabelle oder Auswertung"));
    m_pages->setDocumentMode(true);
    m_sideBySide = new QHBoxLayout;
    m_tablePart = tablePart;
    auto* layout = new QVBoxLayout(this);
    // The window's least size is the narrow arrangement's (set in Arrange), whichever is shown: held
    // to the wide one's, a window restored from maximized stayed that wide, past the screen's edge.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(m_sideBySide, 1);
    layout->addWidget(m_pages, 1);
    layout->addWidget(StatusLabel);
    layout->addWidget(RecoveryWarning);
    Arrange(false);
}

void TMeasurementLogWindow::SetColumnWidths()
{
    // Widths from the headers and the widest text each column can hold now: a column sized to its
    // contents would measure every row again on each change. Only two texts are much wider than
    // the numbers, and they widen their columns only while some row shows them.
    bool anyAtZeroVolts = false, anyMoving = false, anyLeftOut = false, anyUnwatched = false, anyFall = false,
         anySigned = false, anyXrays = false, anyBriefly = false, anyCorrected = false, anyCorrectedMoving = false;
    int highestNumber = 0;
    for (const TMeasurement& m : m_log.Rows()) {
        highestNumber = std::max(highestNumber, m.Number);
        anyAtZeroVolts = anyAtZeroVolts || m.Voltage == 0;
        anyMoving = anyMoving || IsMoving(m);
        const TLeftOut why = WhyLeftOut(m);
        anyLeftOut = anyLeftOut || why == TLeftOut::Implausible;
        anyUnwatched = anyUnwatched || why == TLeftOut::Unwatched;
        anyBriefly = anyBriefly || why == TLeftOut::WatchedTooBriefly;
        anyCorrected = anyCorrected || IsDriftCorrected(m);
        anyCorrectedMoving = anyCorrectedMoving || (IsDriftCorrected(m) && IsMoving(m));
        anyFall = anyFall || m.FallSeconds > 0;
        anySigned = anySigned || m.Voltage < 0 || m.VoltageStep < 1;
        anyXrays = anyXrays || m.AfterXrays != TChargeAfterXrays::NotIrradiated;
    }
    // After X-rays the pairing is followed by what they did to the droplet's charge.
    const QString xrays = anyXrays ? QStringLiteral(" – ") + Texts::tr("Ladung nach Röntgen unverändert") : QString();
    const QFontMetrics metrics = Table->fontMetrics();
    QString flag;
    const QString corrected = Texts::tr("q aus Drift berichtigt");
    for (const auto& [shown, text] :
         {std::pair{anyLeftOut, Texts::tr("nicht in der Schätzung")}, std::pair{anyMoving, Texts::tr("bewegt sich")},
          std::pair{anyUnwatched, Texts::tr("nicht beobachtet")}, std::pair{anyBriefly, Texts::tr("zu kurz beobachtet")},
          std::pair{anyCorrected, corrected}, std::pair{anyCorrectedMoving, Texts::tr("bewegt sich") + "; " + corrected}})
        if (shown && metrics.horizontalAdvance(text) > metrics.horizontalAdvance(flag))
            flag = text;
    const int padding = 2 * Table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Table) + 12;
    const int checkBox = Table->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, Table) + 8;
    // As wide as the highest number in the log needs (a log of a million rows numbers to seven digits).
    const auto nines = [](int atLeast, int number) { return QString(std::max(atLeast, int(QString::number(number).size())), u'9'); };
    const QString widest[] = {nines(4, highestNumber), anySigned ? QStringLiteral("-%1,9").arg(kHighestVolts - 1) : QString::number(kHighestVolts),
                              QStringLiteral("0,00"),
                              anyAtZeroVolts ? Texts::tr("nicht bestimmbar") : QStringLiteral("-999,999"),
                              QStringLiteral("-99,99"),
                              anyCorrected ? QStringLiteral("-99,99 ± 99,99") : QStringLiteral("-999,99"), flag,
                              anyFall ? Texts::tr("Fall: %1 s, %2 Abst.").arg(QStringLiteral("99,99")).arg(kMostFallGaps)
                                      : Texts::tr("Fallzeit"),
                              Texts::tr("Nr. %1: U₁/U₂ = %2 = q₂/q₁").arg(nines(3, highestNumber)).arg(QStringLiteral("9,99")) +
                                  QStringLiteral(", n₂/n₁ = 19/20") + xrays};
    for (int column = 0; column < Column::ColumnCount; ++column) {
        const int header = Table->horizontalHeader()->sectionSizeHint(column);
        // A column with no widest text of its own here is as wide as its title needs.
        const QString sample = column < static_cast<int>(std::size(widest)) ? widest[column] : QString();
        const int content = metrics.horizontalAdvance(sample) + padding +
                            (column == Column::FlagColumn && anyMoving ? checkBox : 0);
        const int width = std::max(header, content);
        if (Table->columnWidth(column) != width)
            Table->setColumnWidth(column, width);
    }
}

void TMeasurementLogWindow::Arrange(bool narrow)
{
    if (m_narrow && *m_narrow == narrow)
        return;
    m_narrow = narrow;
    // The controls in two rows when wide, in four when narrow.
    struct Cell {
        QWidget* widget;
        int wideRow, wideColumn, narrowRow, narrowColumn;
    };
    // Narrow, the fall row keeps the spin box and the button; the box says what it counts.
    const Cell cells[] = {{AddButton, 0, 0, 0, 0},    {DeleteButton, 0, 1, 0, 1}, {HideChargesBox, 0, 2, 1, 0},
                          {ExportButton, 0, 4, 1, 1}, {m_fallLabel, 1, 0, 4, 0},  {FallGapsBox, 1, 1, 2, 0},
                          {FallButton, 1, 2, 2, 1}};
    for (const Cell& cell : cells) {
        m_controls->removeWidget(cell.widget);
        // A check box as wide as its text: a click beside the text does not toggle it.
        m_controls->addWidget(cell.widget, narrow ? cell.narrowRow : cell.wideRow,
                              narrow ? cell.narrowColumn : cell.wideColumn,
                              cell.widget == HideChargesBox ? Qt::AlignLeft : Qt::Alignment());
    }
    for (int column = 0; column < 5; ++column)
        m_controls->setColumnStretch(column, !narrow && column == 3 ? 1 : 0);
    m_fallLabel->setVisible(!narrow);
    FallGapsBox->setPrefix(narrow ? Texts::tr("Fall: ") : QString());
    // As wide as its longest text ("6 Linienabstände") whichever count it shows: set to 2 gaps,
    // it once widened the window past the edge of a 1366 × 768 screen (the short prefix keeps it in the room).
    const QString suffix = FallGapsBox->suffix();
    FallGapsBox->setMinimumWidth(0);
    FallGapsBox->setSuffix(Texts::tr(" Linienabstände", "suffix", kMostFallGaps));
    const int widest = FallGapsBox->sizeHint().width();
    FallGapsBox->setSuffix(suffix);
    FallGapsBox->setMinimumWidth(widest);
    // "Datei" beside the export when wide; narrow, in the free room beside the page tabs.
    if (narrow) {
        m_controls->removeWidget(FileButton);
        m_pages->setCornerWidget(FileButton, Qt::TopRightCorner);
    } else {
        m_pages->setCornerWidget(nullptr, Qt::TopRightCorner);
        m_controls->addWidget(FileButton, 1, 4);
    }
    FileButton->show();
    if (narrow) {
        m_sideBySide->removeWidget(m_tablePart);
        m_sideBySide->removeWidget(m_chartPart);
        m_pages->addTab(m_tablePart, Texts::tr("Tabelle"));
        m_pages->addTab(m_chartPart, Texts::tr("Auswertung"));
        m_pages->show();
        setMinimumSize(layout()->totalMinimumSize());
    } else {
        m_pages->clear(); // the pages stay, reparented by the layout below
        m_sideBySide->addWidget(m_tablePart, 2);
        m_sideBySide->addWidget(m_chartPart, 1);
        m_tablePart->show();
        m_chartPart->show();
        m_pages->hide();
    }
}

void TMeasurementLogWindow::ArrangeFor(int width)
{
    Arrange(width < kNarrowWidth);
}

void TMeasurementLogWindow::resizeEvent(QResizeEvent* event)
{
    ArrangeFor(width());
    QWidget::resizeEvent(event);
}
