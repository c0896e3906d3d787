// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurement_log_window.h"
#include "ui/texts.h"

#include "model/simulated_clock.h"
#include "ui/charge_histogram.h"
#include "ui/csv_export.h"
#include "ui/measurement_table_model.h"
#include "ui/shown_numbers.h"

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

namespace {

using Column = TMeasurementTableModel::Column;

// Qt puts the count in for %n and lets a loaded translation choose singular or plural by it.
QString Rows(std::size_t n)
{
    return Texts::tr("%n Zeile(n)", nullptr, static_cast<int>(n));
}

} // namespace

// Builds, arranges and connects the widgets before the first refresh, since UpdateSnapshot and
// UpdateCharts write to the labels, buttons and histogram made here. From then on the log drives
// the display: the table model's Changed callback runs RowsWereChanged, which brings the snapshot
// line, the column widths and the charts up to date. The destructor calls the log once more, so
// the log has to outlive the window.
TMeasurementLogWindow::TMeasurementLogWindow(TMeasurementLog& log, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_log(log)
{
    setWindowTitle(Texts::tr("Messprotokoll"));
    resize(kOpeningSize);
    ChooseExportPath = [this] {
        QFileDialog dialog(this, Texts::tr("Messprotokoll exportieren"), Texts::tr("Messprotokoll.csv"),
                           Texts::tr("CSV-Dateien (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        // exec runs its own event loop until the dialog closes. Cancelling gives the empty string
        // on which Export stops.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };

    TableModel = new TMeasurementTableModel(m_log, this);
    TableModel->Changed = [this] { RowsWereChanged(); };
    Table = new QTableView(this);
    Table->setModel(TableModel);
    Table->setAccessibleName(Texts::tr("Messungen"));
    Table->verticalHeader()->hide();
    // Rows as high as their text needs: more of them in view beside the experiment.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 8);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setWordWrap(false);
    // Comes after setModel: without a model the header has no sections to measure or to resize.
    SetColumnWidths();

    SnapshotLabel = new QLabel(this);
    SnapshotLabel->setWordWrap(true);
    SnapshotLabel->setFocusPolicy(Qt::TabFocus); // where the keyboard waits while nothing can be taken
    SnapshotLabel->setAccessibleName(Texts::tr("Letzte Messung"));
    AddButton = new QPushButton(Texts::tr("Messung übernehmen"), this);
    DeleteButton = new QPushButton(Texts::tr("Zeile löschen"), this);
    DeleteButton->setToolTip(Texts::tr("Die markierten Zeilen löschen (Entf). Strg+Z holt sie zurück."));
    HideChargesBox = new QCheckBox(Texts::tr("Ladungen ausblenden"), this);
    ExportButton = new QPushButton(Texts::tr("Exportieren…"), this);
    auto* fallLabel = new QLabel(Texts::tr("Fallmethode: gefallen über"), this);
    FallGapsBox = new QSpinBox(this);
    FallGapsBox->setRange(kFewestFallGaps, kMostFallGaps);
    const auto gapsSuffix = [this](int gaps) {
        //: The spin box's suffix after the number of line gaps (1 to 6).
        FallGapsBox->setSuffix(Texts::tr(" Linienabstände", "suffix", gaps));
    };
    // A new spin box holds 0, which setRange has moved to the nearest allowed number. valueChanged
    // was not connected at that moment, so the first suffix is set by hand.
    gapsSuffix(FallGapsBox->value());
    connect(FallGapsBox, &QSpinBox::valueChanged, this, gapsSuffix);
    FallGapsBox->setAccessibleName(Texts::tr("Gefallene Linienabstände"));
    fallLabel->setBuddy(FallGapsBox);
    FallButton = new QPushButton(Texts::tr("Fallzeit übernehmen"), this);
    FallButton->setToolTip(Texts::tr("r aus der Zeit der Stoppuhr (bei 0 V gemessen), U aus dem letzten Klick auf das schwebende Tröpfchen."));
    Histogram = new TChargeHistogram(this);
    Histogram->setAccessibleName(Texts::tr("Histogramm von q/e"));
    HistogramNote = new QLabel(this);
    HistogramNote->setWordWrap(true);
    EstimateLabel = new QLabel(this);
    EstimateLabel->setWordWrap(true);
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);
    RecoveryWarning = new QLabel(this);
    RecoveryWarning->setWordWrap(true);
    RecoveryWarning->setStyleSheet(QStringLiteral("color: #a00000;"));
    RecoveryWarning->setAccessibleName(Texts::tr("Warnung zur Sicherungskopie"));
    RecoveryWarning->hide();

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
    chartColumn->addWidget(Histogram, 1);
    chartColumn->addWidget(HistogramNote);
    chartColumn->addWidget(EstimateLabel);
    m_pages = new QTabWidget(this);
    m_pages->setAccessibleName(Texts::tr("Messprotokoll: Tabelle oder Auswertung"));
    m_pages->setDocumentMode(true);
    m_sideBySide = new QHBoxLayout;
    m_tablePart = tablePart;
    m_fallLabel = fallLabel;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_sideBySide, 1);
    layout->addWidget(m_pages, 1);
    layout->addWidget(StatusLabel);
    layout->addWidget(RecoveryWarning);
    // Starts with the wide layout. m_narrow has no value yet, so Arrange does not return early,
    // and it gives the table part and the chart part their first place in a layout.
    Arrange(false);

    connect(AddButton, &QPushButton::clicked, this, &TMeasurementLogWindow::AddSnapshot);
    connect(DeleteButton, &QPushButton::clicked, this, &TMeasurementLogWindow::DeleteSelectedRows);
    connect(ExportButton, &QPushButton::clicked, this, &TMeasurementLogWindow::Export);
    connect(FallButton, &QPushButton::clicked, this, [this] { TakeFallMeasurement(FallGapsBox->value()); });
    // Hiding the charges concerns the model, two columns and the charts. ExportTo reads the same
    // box, so an export made while it is checked asks for a file without charges.
    connect(HideChargesBox, &QCheckBox::toggled, this, [this](bool hide) {
        TableModel->SetChargesHidden(hide);
        Table->setColumnHidden(Column::ChargeColumn, hide);
        Table->setColumnHidden(Column::MultipleColumn, hide);
        UpdateCharts();
    });
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { DeleteButton->setEnabled(Table->selectionModel()->hasSelection()); });
    auto* deleteKey = new QShortcut(QKeySequence::Delete, Table);
    // The Delete key counts only while the table itself has the focus. In the spin box it goes on
    // editing the number instead of deleting rows.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TMeasurementLogWindow::DeleteSelectedRows);
    // The default context is the whole window, so undo also answers while the focus is on a button
    // and not on the table.
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &TMeasurementLogWindow::UndoDelete);
    // Nothing is selected yet, and selectionChanged tells only of later changes, so the starting
    // state is set here.
    DeleteButton->setEnabled(false);
    UpdateSnapshot();
    UpdateCharts();
    m_log.AddObserver(this); // after the table's model, which has the rows' reasons ready first
}

// Unregisters first, so that no later change of the log calls a window that is gone.
TMeasurementLogWindow::~TMeasurementLogWindow()
{
    m_log.RemoveObserver(this);
}

void TMeasurementLogWindow::SetColumnWidths()
{
    // Widths from the headers and the widest text each column can hold now: a column sized to its
    // contents would measure every row again on each change. Only two texts are much wider than
    // the numbers, and they widen their columns only while some row shows them.
    bool anyAtZeroVolts = false, anyMoving = false, anyLeftOut = false, anyFall = false, anySigned = false;
    // One row of a kind is enough to widen a column, so a flag once set stays set through the
    // loop. The sign and the tenths of a volt share a flag, because the one sample "-499,9" has
    // room for both.
    for (const TMeasurement& m : m_log.Rows()) {
        anyAtZeroVolts = anyAtZeroVolts || m.Voltage == 0;
        anyMoving = anyMoving || IsMoving(m);
        anyLeftOut = anyLeftOut || WhyLeftOut(m) == TLeftOut::Implausible;
        anyFall = anyFall || m.FallSeconds > 0;
        anySigned = anySigned || m.Voltage < 0 || m.VoltageStep < 1;
    }
    // With both kinds of rows present the longer German text decides, and the shorter one then
    // fits as well. The check box is added below whenever a row is moving, whichever text was
    // chosen.
    const QString flag = anyLeftOut ? Texts::tr("nicht in der Schätzung") : anyMoving ? Texts::tr("bewegt sich") : QString();
    const QFontMetrics metrics = Table->fontMetrics();
    const int padding = 2 * Table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Table) + 12;
    const int checkBox = Table->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, Table) + 8;
    // One sample for each column, in the order of the columns, because the loop below uses the
    // column number as the index. A new column needs its sample at the same position, or the loop
    // would read past the end of the array.
    const QString widest[] = {QStringLiteral("9999"), anySigned ? QStringLiteral("-499,9") : QStringLiteral("500"),
                              QStringLiteral("0,00"),
                              anyAtZeroVolts ? Texts::tr("nicht bestimmbar") : QStringLiteral("-999,999"),
                              QStringLiteral("-99,99"), QStringLiteral("-999,99"), flag,
                              anyFall ? Texts::tr("Fall: %1 s, %2 Abst.").arg(QStringLiteral("99,99")).arg(6)
                                      : Texts::tr("Fallzeit"),
                              Texts::tr("Nr. %1: U₁/U₂ = %2 = q₂/q₁").arg(999).arg(QStringLiteral("9,99")) + QStringLiteral(", n₂/n₁ = 19/20")};
    for (int column = 0; column < Column::ColumnCount; ++column) {
        const int header = Table->horizontalHeader()->sectionSizeHint(column);
        const int content = metrics.horizontalAdvance(widest[column]) + padding +
                            (column == Column::FlagColumn && anyMoving ? checkBox : 0);
        const int width = std::max(header, content);
        // Unchanged widths are left alone, which spares the table a new layout. A width dragged by
        // hand differs and is set back at the next call. A hidden column reports 0 here; it stays
        // hidden and keeps the new width for when it is shown again.
        if (Table->columnWidth(column) != width)
            Table->setColumnWidth(column, width);
    }
}

// Moves the same widgets between two arrangements instead of keeping two sets, so the selection,
// the values and the connections survive the switch. Each resize event ends up here through
// ArrangeFor; the early return keeps the tabs and the grid from being rebuilt while the window is
// dragged wider or narrower within one mode.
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
                          {ExportButton, 0, 4, 1, 1}, {m_fallLabel, 1, 0, 3, 0},  {FallGapsBox, 1, 1, 2, 0},
                          {FallButton, 1, 2, 2, 1}};
    for (const Cell& cell : cells) {
        // On the first call the controls are in no layout yet, and removeWidget then does nothing.
        m_controls->removeWidget(cell.widget);
        // A check box as wide as its text: a click beside the text does not toggle it.
        m_controls->addWidget(cell.widget, narrow ? cell.narrowRow : cell.wideRow,
                              narrow ? cell.narrowColumn : cell.wideColumn,
                              cell.widget == HideChargesBox ? Qt::AlignLeft : Qt::Alignment());
    }
    // Wide, the empty column 3 takes the spare width and pushes the export button in column 4 to
    // the right. Narrow, the 0 has to be set as well, since a column keeps its stretch after its
    // widgets have left.
    for (int column = 0; column < 5; ++column)
        m_controls->setColumnStretch(column, !narrow && column == 3 ? 1 : 0);
    // Hidden, the label takes up no room although it keeps a cell in row 3. The prefix in the spin
    // box says in its place what the number means.
    m_fallLabel->setVisible(!narrow);
    FallGapsBox->setPrefix(narrow ? Texts::tr("Fall über ") : QString());
    if (narrow) {
        m_sideBySide->removeWidget(m_tablePart);
        m_sideBySide->removeWidget(m_chartPart);
        // addTab makes the parts children of the tab widget, which from then on shows one of them
        // and hides the other.
        m_pages->addTab(m_tablePart, Texts::tr("Tabelle"));
        m_pages->addTab(m_chartPart, Texts::tr("Auswertung"));
        m_pages->show();
    } else {
        m_pages->clear(); // the pages stay, reparented by the layout below
        // The stretch factors share the width 2 to 1: of 900 pixels the table gets about 600 and
        // the charts 300, as far as their minimum sizes allow.
        m_sideBySide->addWidget(m_tablePart, 2);
        m_sideBySide->addWidget(m_chartPart, 1);
        // The part that was behind the other tab was hidden by the tab widget and would stay
        // hidden in the new layout without this.
        m_tablePart->show();
        m_chartPart->show();
        m_pages->hide();
    }
}

// A disabled button cannot take the focus. It is then parked on the snapshot line and the wish is
// noted; UpdateSnapshot passes the focus on to the button, unless it has moved elsewhere in the
// meantime.
void TMeasurementLogWindow::FocusTakeButton()
{
    if (AddButton->isEnabled()) {
        AddButton->setFocus();
        return;
    }
    SnapshotLabel->setFocus();
    m_takeHadFocus = true; // it gets the focus as soon as it can take
    m_focusParkedOn = SnapshotLabel;
}

// Hidden is optional, and calling an empty std::function would throw, hence the test. The event
// also comes when the window system hides the window, as on minimising, and not only after hide or
// close.
void TMeasurementLogWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (Hidden)
        Hidden();
}

// The limit itself still counts as wide: only a width below kNarrowWidth puts the charts behind a
// tab.
void TMeasurementLogWindow::ArrangeFor(int width)
{
    Arrange(width < kNarrowWidth);
}

void TMeasurementLogWindow::resizeEvent(QResizeEvent* event)
{
    ArrangeFor(width());
    QWidget::resizeEvent(event);
}

// Turns a refusal into the text shown to the user, for the add button's tooltip as well as for the
// fall method. None gives an empty text. SameDroplet reads the earlier row through reason.Earlier,
// so whoever creates that reason has to set the pointer. The switch has no default, which lets a
// compiler warn when a new kind has no case; the return after it covers values outside the
// enumeration.
QString TMeasurementLogWindow::ReasonText(const TRefusalReason& reason) const
{
    switch (reason.Kind) {
    case TRefusal::None:
        return {};
    case TRefusal::NoSnapshot:
        return Texts::tr("Noch keine Messung: Klicke zuerst ein Tröpfchen in der Lupe an.");
    case TRefusal::AlreadyTaken:
        return Texts::tr("Diese Messung steht schon im Protokoll. Klicke ein Tröpfchen erneut an.");
    case TRefusal::NoRadius:
        return Texts::tr("Kein Radius: Beim Anklicken wird er nicht angezeigt. Miss ihn mit der Fallmethode "
                              "(Stoppuhr, dann „Fallzeit übernehmen“).");
    case TRefusal::SameDroplet:
        return Texts::tr("Dieses Tröpfchen steht bei %1 V schon im Protokoll (Nr. %2). "
                              "Miss es bei einer anderen Spannung oder wähle ein anderes.")
            .arg(FixedNumberText(reason.Earlier->Voltage, VoltageDecimals(*reason.Earlier)))
            .arg(reason.Earlier->Number);
    case TRefusal::BadGapCount:
        return Texts::tr("Gib an, über wie viele Linienabstände (%1 bis %2) das Tröpfchen gefallen ist.")
            .arg(kFewestFallGaps)
            .arg(kMostFallGaps);
    case TRefusal::StopwatchRunning:
        return Texts::tr("Die Stoppuhr läuft noch: Halte sie an, wenn das Tröpfchen die Linie erreicht.");
    case TRefusal::StopwatchAtZero:
        return Texts::tr("Die Stoppuhr zeigt 0 s: Miss zuerst die Fallzeit bei 0 V.");
    case TRefusal::ClickedAtZeroVolts:
        return Texts::tr("Das Tröpfchen wurde bei 0 V angeklickt: Stelle die Schwebespannung ein und klicke es dann an.");
    case TRefusal::LogFull:
        return Texts::tr("Das Protokoll ist voll (%1 Messungen): Exportiere es und beginne mit einem neuen Programmstart.")
            .arg(QLocale().toString(kHighestRowNumber));
    }
    return {};
}

// Reads the stopwatch once and uses that one reading for the question, for the row and for the
// message, so that a running clock cannot make them disagree. WhyNoFallRow and TakeFall get the
// same three arguments: TakeFall has to yield a row whenever no reason was found, because its
// result is used directly.
bool TMeasurementLogWindow::TakeFallMeasurement(int gaps)
{
    // Without a stopwatch there is no fall time: as if it still ran.
    const bool running = !m_stopwatch || m_stopwatch->Running();
    const long double elapsed = m_stopwatch ? m_stopwatch->Elapsed() : 0;
    const TRefusalReason why = m_log.WhyNoFallRow(gaps, running, elapsed);
    if (why) {
        // The missing click gets its own wording here, because the fall method needs the droplet
        // clicked while it floats.
        const QString text = why.Kind == TRefusal::NoSnapshot
            ? Texts::tr("Kein Tröpfchen gewählt: Klicke das Tröpfchen an, wenn es schwebt.")
            : ReasonText(why);
        FallButton->setToolTip(text);
        StatusLabel->setText(Texts::tr("Keine Zeile: %1").arg(text));
        return false;
    }
    const TMeasurement* row = m_log.TakeFall(gaps, running, elapsed);
    // The first arg fills %1, and the call with three strings fills %2 to %4 in one pass, so
    // nothing in an inserted text is taken for a placeholder. The radius is in metres: 8e-7 times
    // 1e6 is shown as 0.8 µm, with two decimals.
    StatusLabel->setText(Texts::tr("Messung Nr. %1 übernommen: r = %2 µm aus %3 in %4 s.")
                             .arg(row->Number)
                             .arg(FixedNumberText(row->Radius * 1e6, 2),
                                  Texts::tr("%n Linienabständen", "fallen over", gaps),
                                  FixedNumberText(static_cast<double>(elapsed), 2)));
    Table->scrollToBottom();
    return true;
}

// When the log refuses the snapshot, Take gives null and the status line keeps its text.
// UpdateSnapshot has already put the reason into the button's tooltip.
void TMeasurementLogWindow::AddSnapshot()
{
    const TMeasurement* row = m_log.Take();
    if (!row)
        return;
    StatusLabel->setText(Texts::tr("Messung Nr. %1 übernommen.").arg(row->Number));
    Table->scrollToBottom();
}

void TMeasurementLogWindow::DeleteSelectedRows()
{
    // The row numbers are collected before anything is deleted, because they shift as rows go:
    // with rows 2 and 5 marked, the old row 5 would be row 4 once row 2 is gone.
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : Table->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    const std::size_t deleted = m_log.Delete(rows);
    if (deleted == 0)
        return;
    StatusLabel->setText(Texts::tr("%1 gelöscht – Strg+Z holt sie zurück.").arg(Rows(deleted)));
    // Without this a selection left behind could cover rows that have moved up, and a second press
    // of the key would delete them too.
    Table->clearSelection();
}

// A result of 0 means that nothing came back, and the status line then keeps its last message.
void TMeasurementLogWindow::UndoDelete()
{
    const std::size_t restored = m_log.Undo();
    if (restored == 0)
        return;
    StatusLabel->setText(Texts::tr("%1 wiederhergestellt.").arg(Rows(restored)));
}

void TMeasurementLogWindow::Restore(const TSavedLog& saved)
{
    m_log.Restore(saved.Rows, saved.NextNumber);
    StatusLabel->setText(Texts::tr("%1 aus dem nicht gespeicherten Protokoll wiederhergestellt.")
                             .arg(Rows(saved.Rows.size())));
    Table->scrollToBottom();
}

// An empty text takes the warning away. It has a label of its own because StatusLabel is
// overwritten by the next action, while this text stays until the next call.
void TMeasurementLogWindow::ShowRecoveryProblem(const QString& problem)
{
    RecoveryWarning->setText(problem);
    RecoveryWarning->setVisible(!problem.isEmpty());
}

// False stands for a cancelled dialog as well as for a failed write; in the second case ExportTo
// has already shown the error.
bool TMeasurementLogWindow::Export()
{
    const QString path = ChooseExportPath();
    if (path.isEmpty())
        return false;
    return ExportTo(path);
}

bool TMeasurementLogWindow::ExportTo(QString path)
{
    // Adds the ending only where there is none: "Messung" becomes "Messung.csv", while
    // "Messung.txt" stays as it is. The dialog's default suffix helps only paths chosen there, not
    // those passed in directly.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const bool withCharges = !HideChargesBox->isChecked();
    const QString error = ExportMeasurementsCsv(path, m_log.Rows(), withCharges, QLocale().decimalPoint(), FileCalls);
    // An empty string means success. On failure the method returns before MarkSaved, so the rows
    // go on counting as unsaved.
    if (!error.isEmpty()) {
        StatusLabel->setText(Texts::tr("Nicht gespeichert: %1").arg(error));
        QMessageBox::warning(this, Texts::tr("Export fehlgeschlagen"),
                             Texts::tr("Das Messprotokoll wurde nicht gespeichert.\n%1").arg(error));
        return false;
    }
    m_log.MarkSaved(); // its observers hear: nothing unsaved, the recovery copy goes
    StatusLabel->setText(Texts::tr("%1 gespeichert in „%2“%3.")
                             .arg(Rows(m_log.Rows().size()), QDir::toNativeSeparators(path),
                                  withCharges ? QString() : Texts::tr(" (ohne Ladungen)")));
    return true;
}

// Each step reads the log afresh, so it makes no difference here whether rows were added, deleted
// or restored.
void TMeasurementLogWindow::RowsWereChanged()
{
    UpdateSnapshot(); // whether the snapshot can be taken depends on the rows
    SetColumnWidths();
    UpdateCharts();
}

void TMeasurementLogWindow::UpdateSnapshot()
{
    const TRefusalReason why = m_log.WhyNotTaken();
    // Asked before setEnabled, because Qt takes the focus away from a widget as it is disabled;
    // afterwards the answer would be false.
    const bool focused = AddButton->hasFocus();
    AddButton->setEnabled(!why);
    if (focused && why) {
        // On the line that says why it cannot take: read out there, and the voltage keys work on.
        SnapshotLabel->setFocus();
        m_takeHadFocus = true;
        // Remembers where the focus was parked, so that the branch below can tell whether the user
        // has moved on since.
        m_focusParkedOn = focusWidget();
    } else if (!why && m_takeHadFocus) {
        // The wish ends at the first moment the button can take again, whether it is granted or
        // not. If the focus has moved elsewhere it stays there, and no later refresh pulls it
        // away.
        m_takeHadFocus = false;
        if (focusWidget() == m_focusParkedOn)
            AddButton->setFocus();
    }
    AddButton->setToolTip(why ? ReasonText(why) : Texts::tr("Die letzte Messung als Zeile ins Protokoll übernehmen."));
    if (const auto& snapshot = m_log.Snapshot()) {
        // Only a radius above 0 is shown as a number, converted from metres to µm; otherwise a
        // question mark stands in its place.
        const QString radius =
            snapshot->Radius > 0 ? FixedNumberText(snapshot->Radius * 1e6, 2) + QStringLiteral(" µm") : QStringLiteral("?");
        QString text = Texts::tr("Letzte Messung: U = %1 V, r = %2, %3")
                           .arg(FixedNumberText(snapshot->Voltage, VoltageDecimals(*snapshot)), radius,
                                HasDrift(*snapshot) ? Texts::tr("Drift = %1 µm/s").arg(FixedNumberText(snapshot->Drift * 1e6, 2))
                                                    : Texts::tr("Drift unbekannt (Brownsche Bewegung)"));
        if (IsMoving(*snapshot))
            text += Texts::tr(" – bewegt sich, schwebt nicht");
        SnapshotLabel->setText(text);
    } else {
        SnapshotLabel->setText(Texts::tr("Noch keine Messung: Klicke ein schwebendes Tröpfchen in der Lupe an."));
    }
}

// The reasons for leaving rows out are worked out once and passed to both the histogram and the
// estimate, so the two go by the same judgement and the counts in the text match it. Hiding the
// charges changes only what is visible: the charts are still computed, and they are current when
// the box is unchecked.
void TMeasurementLogWindow::UpdateCharts()
{
    const std::vector<TLeftOut> reasons = WhyLeftOut(m_log.Rows());
    const int moving = static_cast<int>(std::count(reasons.begin(), reasons.end(), TLeftOut::Moving));
    const int implausible = static_cast<int>(std::count(reasons.begin(), reasons.end(), TLeftOut::Implausible));
    const std::vector<double> charges = HistogramCharges(m_log.Rows(), reasons);
    const bool hide = HideChargesBox->isChecked();
    ExportButton->setEnabled(!m_log.Rows().empty());
    // Has to come before the calls of Outside below, which would otherwise answer for the previous
    // charges.
    Histogram->SetCharges(charges);
    Histogram->setVisible(!hide);
    HistogramNote->setVisible(!hide && Histogram->Outside() > 0);
    HistogramNote->setText(
        Texts::tr("%n Messung(en) außerhalb von 0 bis 11 e, nicht im Bild.", nullptr, Histogram->Outside()));
    EstimateLabel->setVisible(!hide);
    UpdateEstimate(reasons, moving, implausible);
}

namespace {

QString Readings(int count)
{
    return Texts::tr("%n Messung(en)", nullptr, count);
}

} // namespace

// Puts the sentence together from the outcome, the remarks on rows left out and a final full stop,
// which is why the texts in the switch end without one. Two moving rows and one implausible row
// add two remarks in brackets, the moving ones first; with neither, the outcome stands alone.
void TMeasurementLogWindow::UpdateEstimate(const std::vector<TLeftOut>& reasons, int moving, int implausible)
{
    QString notCounted;
    if (moving > 0)
        notCounted += Texts::tr(" (%1 nicht mitgezählt: bewegt sich)").arg(Readings(moving));
    if (implausible > 0)
        notCounted += Texts::tr(" (%1 nicht in der Schätzung: über %2 e oder unter %3 e)")
                          .arg(Readings(implausible))
                          .arg(kMostElementaryCharges)
                          .arg(FixedNumberText(kFewestElementaryCharges, 1));
    const TChargeEstimate estimate = EstimateElementaryCharge(EstimateReadings(m_log.Rows(), reasons));
    using Outcome = TChargeEstimate::Outcome;
    QString text;
    switch (estimate.Result) {
    case Outcome::TooFewReadings:
        text = Texts::tr("Eine Schätzung der Elementarladung erscheint ab drei Messungen mit Ladung");
        break;
    case Outcome::InvalidCharge:
        text = Texts::tr("Keine Schätzung: Eine Ladung ist null");
        break;
    case Outcome::NoFit:
        text = Texts::tr("Keine Schätzung: Die Ladungen sind für keinen Wert zwischen 1,3 und 1,9 · 10⁻¹⁹ C "
                              "ganze Vielfache");
        break;
    case Outcome::Unique: {
        // Here and under Imprecise the first candidate is read without a check, so both outcomes
        // have to come with at least one.
        const TChargeCandidate& e = estimate.Candidates.front();
        // The factor 1e19 takes out the power of ten that the text writes itself: 1.602e-19 C is
        // shown as 1.602, with three decimals.
        text = Texts::tr("Schätzung der Elementarladung aus %1 Messungen: e ≈ (%2 ± %3) · 10⁻¹⁹ C "
                              "(± Standardfehler des gewichteten Mittelwerts)")
                   .arg(estimate.Readings)
                   .arg(FixedNumberText(e.ElementaryCharge * 1e19, 3), FixedNumberText(e.StandardError * 1e19, 3));
        if (ScattersWidely(e))
            text += Texts::tr(" – die Ladungen streuen stark und passen schlecht zu Vielfachen einer Ladung");
        break;
    }
    case Outcome::Imprecise: {
        const TChargeCandidate& e = estimate.Candidates.front();
        // By its wording the range reaches two standard errors either way: a value of 1.60 with an
        // error of 0.05 would read as 1.50 to 1.70.
        text = Texts::tr("Aus %1 Messungen liegt e zwischen %2 und %3 · 10⁻¹⁹ C (± 2 Standardfehler) – noch zu "
                              "ungenau für einen Wert: weitere Messungen, Spannung in 0,1-V-Schritten oder Fall über "
                              "mehr Linienabstände")
                   .arg(estimate.Readings)
                   .arg(FixedNumberText(RangeOf(e).Low * 1e19, 2), FixedNumberText(RangeOf(e).High * 1e19, 2));
        break;
    }
    case Outcome::Ambiguous: {
        std::vector<double> values;
        for (const TChargeCandidate& c : estimate.Candidates)
            values.push_back(c.ElementaryCharge);
        // Shown in rising order whatever order the candidates come in: 1.60 and 1.40 become "1.40
        // / 1.60". Only the copied values are sorted, not the estimate.
        std::sort(values.begin(), values.end());
        QStringList shown;
        for (double v : values)
            shown << FixedNumberText(v * 1e19, 2);
        // Other charges help only where the charges share a factor; otherwise more readings tell them apart.
        text = Texts::tr("Die Messungen passen zu %1 · 10⁻¹⁹ C – %2")
                   .arg(shown.join(QStringLiteral(" / ")),
                        estimate.CommonFactor > 1 ? Texts::tr("miss Tröpfchen mit anderen Ladungen")
                                                  : Texts::tr("weitere oder genauere Messungen unterscheiden sie"));
        break;
    }
    }
    EstimateLabel->setText(text + notCounted + QStringLiteral("."));
}
