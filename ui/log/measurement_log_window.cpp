// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log/measurement_log_window.h"
#include "model/reading_uncertainty.h"
#include "ui/shared/texts.h"

#include "model/simulated_clock.h"
#include "ui/log/charge_histogram.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/reports_exports/spreadsheet_export.h"
#include "ui/log/log_file_dialogs.h"
#include "ui/log/log_window_texts.h"
#include "ui/log/measurement_table_model.h"
#include "ui/shared/outside_text.h"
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

namespace {

using Column = TMeasurementTableModel::Column;

} // namespace

// Runs the log's tool window: it builds the controls, turns clicks and keys into calls on the log,
// and shows what comes back. The rows stay in the log. After a change to them the table's model
// calls RowsWereChanged, which refreshes the snapshot line, the button states and the charts, so
// the slots only write a status line. A new click on a droplet arrives separately, through
// SnapshotChanged. Exports note the log's revision before writing and compare it afterwards,
// because rows can change while the file is written. Construction order matters: table and
// controls must exist before they are connected or updated.
TMeasurementLogWindow::TMeasurementLogWindow(TMeasurementLog& log, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_log(log)
{
    setWindowTitle(Texts::tr("Messprotokoll"));
    resize(kOpeningSize);
    ChooseExportPath = [this](const QString& suggested) {
        return AskForExportPath(this, Texts::tr("Messprotokoll exportieren"), suggested);
    };
    CreateTable();
    CreateControls();
    CreateFileMenu();
    LayOut();
    ConnectControls();
    // Nothing is selected yet, and the button otherwise follows selectionChanged, which fires only
    // on a change.
    DeleteButton->setEnabled(false);
    UpdateSnapshot();
    UpdateCharts();
    m_observing = m_log.Observe(*this); // after the table's model, which has the rows' reasons ready first
}

void TMeasurementLogWindow::CreateTable()
{
    TableModel = new TMeasurementTableModel(m_log, this);
    // The callback reaches labels, buttons and the histogram that CreateControls makes later, so
    // no row may change until the constructor has built them.
    TableModel->Changed = [this] { RowsWereChanged(); };
    Table = new QTableView(this);
    Table->setModel(TableModel);
    Table->setAccessibleName(Texts::tr("Messungen"));
    Table->verticalHeader()->hide();
    // Rows as high as their text needs: more of them in view beside the experiment.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 8);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setWordWrap(false);
    SetColumnWidths();
}

void TMeasurementLogWindow::CreateControls()
{
    SnapshotLabel = new QLabel(this);
    SnapshotLabel->setWordWrap(true);
    SnapshotLabel->setFocusPolicy(Qt::TabFocus); // where the keyboard waits while nothing can be taken
    SnapshotLabel->setAccessibleName(Texts::tr("Letzte Messung"));
    AddButton = new QPushButton(Texts::tr("Messung übernehmen"), this);
    DeleteButton = new QPushButton(Texts::tr("Zeile löschen"), this);
    DeleteButton->setToolTip(Texts::tr("Die markierten Zeilen löschen (Entf). Strg+Z holt sie zurück."));
    HideChargesBox = new QCheckBox(Texts::tr("Ladungen ausblenden"), this);
    ExportButton = new QPushButton(Texts::tr("Exportieren…"), this);
    m_fallLabel = new QLabel(Texts::tr("Fallmethode: gefallen über"), this);
    FallGapsBox = new QSpinBox(this);
    FallGapsBox->setRange(kFewestFallGaps, kMostFallGaps);
    const auto gapsSuffix = [this](int gaps) {
        //: The spin box's suffix after the number of line gaps (1 to 6).
        FallGapsBox->setSuffix(Texts::tr(" Linienabstände", "suffix", gaps));
    };
    // Set once by hand: setRange has already moved the value into the range, but the connection is
    // made only below, so that change did not set the suffix.
    gapsSuffix(FallGapsBox->value());
    connect(FallGapsBox, &QSpinBox::valueChanged, this, gapsSuffix);
    FallGapsBox->setAccessibleName(Texts::tr("Gefallene Linienabstände"));
    m_fallLabel->setBuddy(FallGapsBox);
    FallButton = new QPushButton(Texts::tr("Fallzeit übernehmen"), this);
    FallButton->setToolTip(Texts::tr("r aus der Zeit der Stoppuhr (bei 0 V gemessen), U aus dem letzten Klick auf das schwebende Tröpfchen."));
    Histogram = new TChargeHistogram(this);
    Histogram->setAccessibleName(Texts::tr("Histogramm von q/e"));
    HistogramNote = new QLabel(this);
    HistogramNote->setWordWrap(true);
    EstimateLabel = new QLabel(this);
    EstimateLabel->setWordWrap(true);
    LimitLabel = new QLabel(this);
    LimitLabel->setWordWrap(true);
    LimitLabel->setAccessibleName(Texts::tr("Was die Schätzung am meisten begrenzt"));
    LimitLabel->hide();
    // Where histogram and estimate were, with the charges hidden: why the page is empty.
    HiddenChargesNote = new QLabel(Texts::tr("Ladungen ausgeblendet – rechnet selbst: q aus U und r jeder Zeile, "
                                             "dann e aus den Ladungen."),
                                   this);
    HiddenChargesNote->setWordWrap(true);
    HiddenChargesNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HiddenChargesNote->setAccessibleName(Texts::tr("Hinweis zu den ausgeblendeten Ladungen"));
    HiddenChargesNote->hide();
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);
    RecoveryWarning = new QLabel(this);
    RecoveryWarning->setWordWrap(true);
    RecoveryWarning->setStyleSheet(QStringLiteral("color: #a00000;"));
    RecoveryWarning->setAccessibleName(Texts::tr("Warnung zur Sicherungskopie"));
    RecoveryWarning->hide();
    // Lines that may carry a group's or a file's name: plain text whatever they say.
    for (QLabel* label : {SnapshotLabel, HistogramNote, EstimateLabel, StatusLabel, RecoveryWarning})
        ShowPlainly(label);
}

void TMeasurementLogWindow::ConnectControls()
{
    connect(AddButton, &QPushButton::clicked, this, &TMeasurementLogWindow::AddSnapshot);
    connect(DeleteButton, &QPushButton::clicked, this, &TMeasurementLogWindow::DeleteSelectedRows);
    // A lambda, because clicked passes a bool while ExportBeside takes a callback as its optional
    // argument.
    connect(ExportButton, &QPushButton::clicked, this, [this] { ExportBeside(); });
    connect(FallButton, &QPushButton::clicked, this, [this] { TakeFallMeasurement(FallGapsBox->value()); });
    // The box is the one place that holds whether charges are hidden: UpdateCharts and
    // ExportToFile read it, and LockChargesHidden only checks and disables it. Locking therefore
    // hides the columns through this same connection.
    connect(HideChargesBox, &QCheckBox::toggled, this, [this](bool hide) {
        TableModel->SetChargesHidden(hide);
        Table->setColumnHidden(Column::ChargeColumn, hide);
        Table->setColumnHidden(Column::MultipleColumn, hide);
        UpdateCharts();
    });
    // The selection model exists only since setModel in CreateTable. Setting another model later
    // would give the table a new one, and this connection would no longer follow it.
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { DeleteButton->setEnabled(Table->selectionModel()->hasSelection()); });
    auto* deleteKey = new QShortcut(QKeySequence::Delete, Table);
    // Only while the table itself has the focus: Delete in the spin box must edit the number
    // there, not remove rows. Undo below keeps the default context, the whole window.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TMeasurementLogWindow::DeleteSelectedRows);
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &TMeasurementLogWindow::UndoDelete);
}

TMeasurementLogWindow::~TMeasurementLogWindow()
{
    // The log outlives this window, so the subscription ends first, while the labels and buttons
    // its callbacks use still exist.
    m_observing.End();
}

// Uses the same parking as UpdateSnapshot: the two members set here let the next update that finds
// the button usable move the focus to it, provided the focus has not gone elsewhere meanwhile.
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

void TMeasurementLogWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (Hidden)
        Hidden();
}

bool TMeasurementLogWindow::TakeFallMeasurement(int gaps)
{
    // Without a stopwatch there is no fall time: as if it still ran.
    const bool running = !m_stopwatch || m_stopwatch->Running();
    // Read once: the check, the row and the message must all use the same time, even if the
    // stopwatch is still running.
    const long double elapsed = m_stopwatch ? m_stopwatch->Elapsed() : 0;
    const TRefusalReason why = m_log.WhyNoFallRow(gaps, running, elapsed);
    if (why) {
        const QString text = why.Kind == TRefusal::NoSnapshot
            ? Texts::tr("Kein Tröpfchen gewählt: Klicke das Tröpfchen an, wenn es schwebt.")
            : RefusalText(why);
        FallButton->setToolTip(text);
        StatusLabel->setText(Texts::tr("Keine Zeile: %1").arg(text));
        return false;
    }
    // Gets the very values that WhyNoFallRow has just accepted. The row is used below without a
    // null test, so both calls must go by the same conditions.
    const TMeasurement* row = m_log.TakeFall(gaps, running, elapsed, m_stopwatch ? m_stopwatch->RealElapsed() : 0);
    // The radius is kept in metres and shown in micrometres: 5.2e-7 becomes 0.52. The first arg
    // fills %1, then the second call fills %2 to %4 in one pass, so inserted text is not searched
    // for markers again.
    const QString taken = Texts::tr("Messung Nr. %1 übernommen: r = %2 µm aus %3 in %4 s.")
                              .arg(row->Number)
                              .arg(FixedNumberText(row->Radius * 1e6, 2),
                                   Texts::tr("%n Linienabständen", "fallen over", gaps),
                                   FixedNumberText(static_cast<double>(elapsed), 2));
    const QString advice = FallAdviceText(*row);
    StatusLabel->setText(advice.isEmpty() ? taken : taken + u' ' + advice);
    Table->scrollToBottom();
    return true;
}

void TMeasurementLogWindow::AddSnapshot()
{
    // Null means the log refused the snapshot. The status line then keeps what it said.
    const TMeasurement* row = m_log.Take();
    if (!row)
        return;
    StatusLabel->setText(Texts::tr("Messung Nr. %1 übernommen.").arg(row->Number));
    Table->scrollToBottom();
}

void TMeasurementLogWindow::DeleteSelectedRows()
{
    // Table rows serve directly as the log's indices. That holds because the view sits on the
    // model without a sorting or filtering proxy; adding one would require mapping the indices
    // back first. All are collected before deleting, since a deletion shifts the rows behind it.
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : Table->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    const std::size_t deleted = m_log.Delete(rows);
    if (deleted == 0)
        return;
    StatusLabel->setText(Texts::tr("%1 gelöscht – Strg+Z holt sie zurück.").arg(RowCountText(deleted)));
    // Drops whatever selection is left, which also disables the delete button through
    // selectionChanged.
    Table->clearSelection();
}

void TMeasurementLogWindow::UndoDelete()
{
    const std::size_t restored = m_log.Undo();
    if (restored == 0)
        return;
    StatusLabel->setText(Texts::tr("%1 wiederhergestellt.").arg(RowCountText(restored)));
}

void TMeasurementLogWindow::Restore(TSavedLog saved)
{
    // Counted before the move below, after which the saved rows can no longer be relied on.
    const std::size_t rows = saved.Rows.size();
    m_log.Recover(std::move(saved));
    StatusLabel->setText(Texts::tr("%1 aus dem nicht gespeicherten Protokoll wiederhergestellt.").arg(RowCountText(rows)));
    Table->scrollToBottom();
}

void TMeasurementLogWindow::ShowRecoveryProblem(const QString& problem)
{
    RecoveryWarning->setText(problem);
    RecoveryWarning->setVisible(!problem.isEmpty());
}

QString TMeasurementLogWindow::ExportPath()
{
    // Each group's export its own name, so that the groups' files in one folder stay apart: the group
    // is asked once, as saving asks it.
    if (!GroupAskedOnce())
        return {};
    const QString group = QString::fromStdString(m_log.Group());
    return ChooseExportPath(group.isEmpty() ? Texts::tr("Messprotokoll.csv") : SuggestedLogFileName(group, QStringLiteral("csv")));
}

// A callback is answered on the early ways out too: with false when an export is already running
// or the question was cancelled. Otherwise it travels on to ExportToFile and hears the result from
// there.
void TMeasurementLogWindow::ExportBeside(std::function<void(bool)> then)
{
    if (m_exporting) {
        //: The export asked for again while the log is still being exported.
        StatusLabel->setText(Texts::tr("Das Protokoll wird noch exportiert …"));
        if (then)
            then(false);
        return;
    }
    if (const QString path = ExportPath(); !path.isEmpty())
        ExportToFile(path, false, std::move(then));
    else if (then)
        then(false);
}

bool TMeasurementLogWindow::ExportTo(QString path)
{
    return ExportToFile(std::move(path), true, {});
}

// The return value depends on `wait`: when waiting it says whether the log was saved, otherwise
// only that the export has begun, and the result goes to `then`. When waiting, `then` is not
// called.
bool TMeasurementLogWindow::ExportToFile(QString path, bool wait, std::function<void(bool)> then)
{
    // "lauf" becomes "lauf.csv", while "lauf.xlsx" keeps its ending and chooses the spreadsheet
    // writer below.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // Noted now together with the revision and the row count: the pupil may tick the box or take
    // rows during the writing, and the closing message must describe the file as it was begun.
    const bool withCharges = !HideChargesBox->isChecked();
    const std::uint64_t revision = m_log.Revision(); // the rows the file will hold
    const std::size_t rows = m_log.Rows().size();
    std::function<TFileWriter()> writer =
        IsSpreadsheetPath(path) ? LogSpreadsheetWriter(m_log.Rows(), QString::fromStdString(m_log.Group()), withCharges, FileCalls)
                                : MeasurementsCsvWriter(m_log.Rows(), withCharges, QLocale().decimalPoint(), FileCalls);
    if (!wait) {
        m_exporting = true;
        StartExportInBackground(this, path, std::move(writer),
                                [this, path, withCharges, revision, rows, then = std::move(then)](std::optional<QString> written) {
                                    // Cleared before the result is shown and before `then` runs,
                                    // so that the callback can start another export.
                                    m_exporting = false;
                                    const bool saved = FinishExport(path, withCharges, revision, rows, written);
                                    if (then)
                                        then(saved);
                                });
        return true;
    }
    return FinishExport(path, withCharges, revision, rows, ExportInBackground(this, path, std::move(writer)));
}

bool TMeasurementLogWindow::FinishExport(const QString& path, bool withCharges, std::uint64_t revision, std::size_t rows,
                                         const std::optional<QString>& written)
{
    // Three outcomes share one value: none means cancelled, a text is the error, and an empty text
    // means the file was written.
    if (!written) {
        StatusLabel->setText(Texts::tr("Nicht exportiert: abgebrochen."));
        return false;
    }
    if (const QString& error = *written; !error.isEmpty()) {
        StatusLabel->setText(Texts::tr("Nicht gespeichert: %1").arg(error));
        WarnPlainly(this, Texts::tr("Export fehlgeschlagen"), Texts::tr("Das Messprotokoll wurde nicht gespeichert.\n%1").arg(error));
        return false;
    }
    // Its observers hear: nothing unsaved, the recovery copy goes; unless a row changed meanwhile
    // (and no later save or export has saved it whole since).
    if (!m_log.MarkSavedAt(revision) && m_log.HasUnsavedRows()) {
        // Say the export began at revision 12 and a row was taken before it ended: the file lacks
        // that row, so the log stays unsaved and the caller hears false, although the file exists.
        StatusLabel->setText(ChangedWhileWrittenText(rows, path));
        return false;
    }
    // All three parts go in with one arg call: a path containing "%3" is then shown as it is
    // instead of being filled in.
    StatusLabel->setText(Texts::tr("%1 gespeichert in „%2“%3.")
                             .arg(RowCountText(rows), OutsidePath(path),
                                  withCharges ? QString() : Texts::tr(" (ohne Ladungen)")));
    return true;
}

void TMeasurementLogWindow::RowsWereChanged()
{
    UpdateSnapshot(); // whether the snapshot can be taken depends on the rows
    SetColumnWidths();
    UpdateCharts();
}

namespace {

// The drift of the last click: a mean under Brownian motion comes with its uncertainty.
QString DriftText(const TMeasurement& snapshot)
{
    if (!HasDrift(snapshot))
        return Texts::tr("Drift unbekannt (brownsche Bewegung)");
    // Metres per second become micrometres per second: 1.25e-5 with an uncertainty of 3e-7 reads
    // 12.50 ± 0.30. An uncertainty of zero is left out.
    if (snapshot.DriftUncertainty > 0)
        return Texts::tr("Drift = %1 ± %2 µm/s")
            .arg(FixedNumberText(snapshot.Drift * 1e6, 2), FixedNumberText(snapshot.DriftUncertainty * 1e6, 2));
    return Texts::tr("Drift = %1 µm/s").arg(FixedNumberText(snapshot.Drift * 1e6, 2));
}

} // namespace

void TMeasurementLogWindow::SnapshotChanged()
{
    UpdateSnapshot();
    // A click that cannot become a row says why where the pupil looks, not only in the greyed
    // button's tip: the droplet stands at this voltage already (and what X-rays did since).
    if (const TRefusalReason why = m_log.WhyNotTaken(); why.Kind == TRefusal::SameDroplet)
        StatusLabel->setText(Texts::tr("Keine Zeile: %1").arg(RefusalText(why)));
}

void TMeasurementLogWindow::UpdateSnapshot()
{
    const TRefusalReason why = m_log.WhyNotTaken();
    // Asked before setEnabled, because Qt moves the focus away from a widget that is disabled, and
    // afterwards the button would no longer have it.
    const bool focused = AddButton->hasFocus();
    AddButton->setEnabled(!why);
    if (focused && why) {
        // On the line that says why it cannot take: read out there, and the voltage keys work on.
        SnapshotLabel->setFocus();
        m_takeHadFocus = true;
        m_focusParkedOn = focusWidget();
    } else if (!why && m_takeHadFocus) {
        // The wait ends here either way, but the focus returns only from where it was parked. A
        // user who has moved on to another control keeps it.
        m_takeHadFocus = false;
        if (focusWidget() == m_focusParkedOn)
            AddButton->setFocus();
    }
    AddButton->setToolTip(why ? RefusalText(why) : Texts::tr("Die letzte Messung als Zeile ins Protokoll übernehmen."));
    if (const auto& snapshot = m_log.Snapshot()) {
        const QString radius =
            snapshot->Radius > 0 ? FixedNumberText(snapshot->Radius * 1e6, 2) + QStringLiteral(" µm") : QStringLiteral("?");
        QString text = Texts::tr("Letzte Messung: U = %1 V, r = %2, %3")
                           .arg(FixedNumberText(snapshot->Voltage, VoltageDecimals(*snapshot)), radius,
                                DriftText(*snapshot));
        // At most one remark is added, and movement comes first: a droplet that does not float is
        // reported as moving even if it was also watched too briefly.
        if (IsMoving(*snapshot))
            text += Texts::tr(" – bewegt sich, schwebt nicht");
        else if (WhyLeftOut(*snapshot) == TLeftOut::Unwatched)
            text += Texts::tr(" – noch nicht beobachtet, zählt nicht: Beobachte es einige Sekunden und klicke es dann an");
        else if (WhyLeftOut(*snapshot) == TLeftOut::WatchedTooBriefly)
            //: Under Brownian motion: the drift watched so far cannot tell the charge from zero.
            text += Texts::tr(" – zu kurz beobachtet, zählt nicht: Beobachte es länger und klicke es dann erneut an");
        SnapshotLabel->setText(text);
    } else {
        SnapshotLabel->setText(Texts::tr("Noch keine Messung: Klicke ein schwebendes Tröpfchen in der Lupe an."));
    }
    SnapshotLabel->setAccessibleDescription(SnapshotLabel->text()); // a screen reader gets the reading, not only its name
}

void TMeasurementLogWindow::UpdateCharts()
{
    const bool hide = HideChargesBox->isChecked();
    ExportButton->setEnabled(!m_log.Rows().empty());
    // Must come before Outside() is asked below, which tells what of these charges the histogram
    // does not show.
    Histogram->SetCharges(HistogramCharges(m_log.Rows(), m_log.LeftOut()));
    Histogram->setVisible(!hide);
    HistogramNote->setText(HistogramOutsideText(Histogram->Outside()));
    HistogramNote->setVisible(!hide && !HistogramNote->text().isEmpty());
    EstimateLabel->setVisible(!hide);
    HiddenChargesNote->setVisible(hide);
    // Hidden, they hold no text either: a screen reader's tree lists hidden labels too.
    const TEstimateLines lines = hide ? TEstimateLines{} : EstimateLines(m_log);
    EstimateLabel->setText(lines.Estimate);
    LimitLabel->setText(lines.Limit);
    // Visible only with text, so an empty limit takes no room under the estimate.
    LimitLabel->setVisible(!hide && !LimitLabel->text().isEmpty());
    if (hide)
        HistogramNote->clear();
}
