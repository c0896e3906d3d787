// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/class_results_window.h"
#include "ui/texts.h"

#include "model/charge_histogram.h"
#include "model/reading_uncertainty.h"
#include "model/row_cells.h"
#include "model/true_charge.h"
#include "ui/class_histogram.h"
#include "ui/csv_export.h"
#include "ui/spreadsheet_export.h"
#include "ui/file_problem_texts.h"
#include "ui/log_file_dialogs.h"
#include "ui/log_window_texts.h"
#include "ui/outside_text.h"
#include "ui/report_document.h"
#include "ui/report_texts.h"
#include "ui/shown_numbers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Pools the logs of several groups into one class estimate of e and shows it with tables, a
// histogram and text. Files come in through AddFiles or WatchFolder and are kept in m_files; the
// watcher and a poll timer lead to Refresh, which reads them again. Update redraws the window from
// m_files: ShowGroups goes first, because it gathers the repeats that ShowProblems lists, and it
// calls ShowReadings itself. Filling the tables sets off itemChanged, so m_updating is held
// meanwhile. The exports take their groups from m_files, while the report is built from what the
// tables and the class label show.
constexpr int kPollMilliseconds = 5000;

// Scales to the column's unit of 10⁻¹⁹ C: an estimate of 1.602e-19 with a standard error of
// 0.012e-19 is shown as 1.602 ± 0.012. An estimate without a single value gives a dash.
QString ValueText(const TChargeEstimate& estimate)
{
    const std::optional<TChargeCandidate> e = SingleValue(estimate);
    if (!e)
        return QStringLiteral("–");
    return Texts::tr("%1 ± %2").arg(FixedNumberText(e->ElementaryCharge * 1e19, 3),
                                    FixedNumberText(e->StandardError * 1e19, 3));
}

QString AgreementText(const TGroupResult& result)
{
    // Tested before the agreement, so a group without a value of its own is never said to agree or
    // to differ.
    if (!SingleValue(result.Estimate))
        return Texts::tr("kein eigener Wert");
    switch (result.Agreement) {
    case TAgreement::Agrees:
        return Texts::tr("stimmt überein");
    case TAgreement::Disagrees:
        return Texts::tr("weicht ab");
    // Unknown leaves the switch for the text below it: the group has a value, but there is nothing
    // to compare it with.
    case TAgreement::Unknown:
        break;
    }
    return Texts::tr("keine anderen Werte");
}

// What may spoil the class's value in a group, in a few words; empty: nothing.
QString ConcernText(const TGroupConcern& concern)
{
    // The order of the tests is the order of importance, as only the first concern that applies is
    // named. A group with 2 moving readings counted and strong scatter is reported for the moving
    // readings alone. The count is passed as n as well, which fills %n and picks the singular or
    // plural of the translation.
    if (concern.MovingCounted > 0)
        return Texts::tr("%n bewegte Messung(en) mitgezählt", nullptr, concern.MovingCounted);
    if (concern.NoOwnValue)
        return Texts::tr("kein eigener Wert, zählt aber mit");
    if (concern.Scatters)
        return Texts::tr("ihre Ladungen streuen stark");
    if (concern.OffOthers)
        return Texts::tr("ihr Wert weicht von den anderen ab");
    return {};
}

// Makes a cell that can be selected but not edited, since the flags leave out ItemIsEditable. The
// item has no owner until the caller passes it to setItem, after which the table deletes it.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

// The teacher's column, after the six every window shows.
constexpr int kTrueChargeColumn = 6;

// The droplet's true charge in e, marked where the group's q/e lies nearer another whole number.
QTableWidgetItem* TrueChargeCell(const TMeasurement& reading, const TRowCells& cells)
{
    const std::optional<long> truth = TrueChargeNumber(reading);
    // No true charge can be had for this reading, so the cell shows a dash and its tooltip tells
    // why, instead of a number that might be taken for a result.
    if (!truth) {
        QTableWidgetItem* none = Cell(QStringLiteral("–"), Qt::AlignCenter);
        none->setToolTip(Texts::tr("Nur aus einer Messung beim Anklicken ohne brownsche Bewegung lässt sich die wahre "
                                   "Ladung berechnen, nicht aus einer Fallzeit oder dem gerundeten r eines CSV-Exports."));
        return none;
    }
    QTableWidgetItem* item = Cell(QStringLiteral("%1 e").arg(FixedNumberText(static_cast<double>(*truth), 0)),
                                  Qt::AlignRight | Qt::AlignVCenter);
    // Compares whole numbers: with a true charge of 3, a q/e of 3.4 rounds to 3 and stays
    // unmarked, while 3.6 rounds to 4 and turns red. A reading without a q/e has nothing to
    // compare and is left unmarked.
    if (cells.Multiple && std::lround(cells.Multiple->Value) != *truth) {
        item->setForeground(QColor(0xa0, 0, 0));
        item->setToolTip(Texts::tr("Die Gruppe fand q/e = %1: Das Tröpfchen schwebte nicht genau genug.")
                             .arg(FixedNumberText(cells.Multiple->Value, cells.Multiple->Decimals)));
    }
    return item;
}

} // namespace

TClassResultsWindow::TClassResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(Texts::tr("Klassenauswertung"));
    // Large for a projector: most of the screen, at least the size every part needs.
    const QSize room = screen()->availableGeometry().size();
    // The steps apply from left to right, each to width and height apart. A free area of 1920 ×
    // 1040 gives 1728 × 936 at nine tenths, then 1600 × 936 after the upper bound. On 800 × 600
    // the minimum first raises the size to 1000 × 640, and the last bound brings it back to 800 ×
    // 600, so the window never asks for more than the screen has.
    resize(QSize(1000, 640).expandedTo(room * 0.9).boundedTo(QSize(1600, 1000)).boundedTo(room));
    m_files.SetCsvLanguages(CsvTextsOfEveryLanguage()); // a group's CSV export is read too
    // The four Choose members hold the dialogs as callables, and the button handlers below call
    // them at the moment of the click. Assigning another callable to one of them changes where the
    // paths come from without touching the handlers.
    ChooseFiles = [this] {
        return QFileDialog::getOpenFileNames(this, Texts::tr("Protokolle der Gruppen hinzufügen"), DocumentsFolder(),
                                             Texts::tr("Protokolle und CSV-Exporte (*.%1 *.csv)").arg(QLatin1String(kLogFileSuffix)) +
                                                 QStringLiteral(";;") + LogFileFilter() + QStringLiteral(";;") +
                                                 Texts::tr("CSV-Exporte (*.csv)") + QStringLiteral(";;") + Texts::tr("Alle Dateien (*)"));
    };
    ChooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, Texts::tr("Ordner der Gruppen beobachten"), DocumentsFolder());
    };
    ChooseExportPath = [this] {
        return AskForExportPath(this, Texts::tr("Klassenauswertung exportieren"), Texts::tr("Klassenauswertung.csv"));
    };
    ChooseReportPath = [this](const QString& name) { return AskForReportPath(this, name); };
    // Has to run before LayOut and before the connections, which all use the widgets created here.
    CreateControls();
    LayOut();
    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintReport(this, Report()); });
    connect(PdfButton, &QPushButton::clicked, this, [this] {
        // An empty path means that the dialog was cancelled; then nothing is built or saved. The
        // folder and export handlers follow the same rule.
        if (const QString path = ChooseReportPath(Texts::tr("Klassenauswertung.pdf")); !path.isEmpty())
            SaveReportTo(path);
    });
    connect(AddFilesButton, &QPushButton::clicked, this, [this] { AddFiles(ChooseFiles()); });
    connect(WatchFolderButton, &QPushButton::clicked, this, [this] {
        if (const QString folder = ChooseFolder(); !folder.isEmpty())
            WatchFolder(folder);
    });
    connect(ExportButton, &QPushButton::clicked, this, [this] {
        if (const QString path = ChooseExportPath(); !path.isEmpty())
            ExportTo(path);
    });
    // Both signals carry a path, which Refresh does not take: whatever changed, it goes through
    // the folder and all known files again.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TClassResultsWindow::Refresh);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &TClassResultsWindow::Refresh);
    // Only connected here. The timer is started by the first AddFiles or WatchFolder, so a window
    // without files does not poll.
    connect(&m_poll, &QTimer::timeout, this, &TClassResultsWindow::Refresh);
    connect(GroupTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Update fills this table itself, and each cell it sets arrives here as a change. Without
        // the flag, that would start another Update in the middle of the first. Outside Update, a
        // change in the name column is the user's tick, as the cell's text cannot be edited.
        if (m_updating || item->column() != GroupNameColumn)
            return;
        // The file's index is read from the item rather than taken from its row, as the two can
        // differ. Update then replaces the table's items, this one included, so the item must not
        // be used after that call.
        m_files.SetIncluded(static_cast<std::size_t>(item->data(Qt::UserRole).toInt()), item->checkState() == Qt::Checked);
        Update();
    });
    // Brings the empty window into its first state: export and report buttons disabled, the hint
    // in the class label, no problem line.
    Update();
}

// Creates the widgets with the window as parent, so Qt deletes them with it. Nothing is placed
// yet; that is left to LayOut.
void TClassResultsWindow::CreateControls()
{
    AddFilesButton = new QPushButton(Texts::tr("&Dateien hinzufügen…"), this);
    AddFilesButton->setToolTip(Texts::tr("Gespeicherte Protokolle (*.zerbanik) und CSV-Exporte der Gruppen hinzufügen."));
    WatchFolderButton = new QPushButton(Texts::tr("&Ordner beobachten…"), this);
    WatchFolderButton->setToolTip(Texts::tr("Alle Protokolle und CSV-Exporte in einem Ordner hinzufügen, auch die, die später dort gespeichert werden."));
    ExportButton = new QPushButton(Texts::tr("&Exportieren…"), this);
    ExportButton->setToolTip(Texts::tr("Jede Messung der Klasse mit ihrer Gruppe speichern: als CSV-Datei oder als Tabelle "
                                       "mit Zahlen (.xlsx), dort mit e jeder Gruppe und der Klasse auf einem zweiten Blatt."));
    PrintButton = new QPushButton(Texts::tr("Bericht dr&ucken…"), this);
    PdfButton = new QPushButton(Texts::tr("Als &PDF speichern…"), this);
    FolderLabel = new QLabel(this);
    FolderLabel->setAccessibleName(Texts::tr("Beobachteter Ordner"));
    GroupTable = new QTableWidget(0, GroupColumnCount, this);
    GroupTable->setAccessibleName(Texts::tr("Gruppen"));
    // Labels are assigned by position, so their order has to follow the column constants that
    // ShowGroups uses for its cells.
    GroupTable->setHorizontalHeaderLabels({Texts::tr("Gruppe"), Texts::tr("Messungen"), Texts::tr("e in 10⁻¹⁹ C"),
                                           Texts::tr("mit der Klasse"), Texts::tr("Datei")});
    GroupTable->verticalHeader()->hide();
    GroupTable->horizontalHeader()->setStretchLastSection(true);
    GroupTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Six columns for every window; ShowTrueCharges adds the seventh. ShowReadings and Report
    // address these six by the plain numbers 0 to 5, so a column moved here has to be moved there
    // too.
    ReadingTable = new QTableWidget(0, 6, this);
    ReadingTable->setAccessibleName(Texts::tr("Alle Messungen"));
    ReadingTable->setHorizontalHeaderLabels({Texts::tr("Gruppe"), Texts::tr("Nr."), Texts::tr("U in V"),
                                             Texts::tr("r in µm"), Texts::tr("q in 10⁻¹⁹ C"), Texts::tr("in der Schätzung")});
    ReadingTable->verticalHeader()->hide();
    ReadingTable->horizontalHeader()->setStretchLastSection(true);
    Histogram = new TClassHistogram(this);
    Histogram->setAccessibleName(Texts::tr("Histogramm aller Ladungen der Klasse, nach Gruppen gefärbt"));
    ClassLabel = new QLabel(this);
    ClassLabel->setWordWrap(true);
    ClassLabel->setTextFormat(Qt::PlainText); // it names groups, words from outside
    ClassLabel->setAccessibleName(Texts::tr("Schätzung der Klasse"));
    QFont larger = ClassLabel->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25); // read from the back of the room
    ClassLabel->setFont(larger);
    ProblemLabel = new QLabel(this);
    ProblemLabel->setWordWrap(true);
    ProblemLabel->setStyleSheet(QStringLiteral("color: #a00000;"));
    ProblemLabel->setAccessibleName(Texts::tr("Nicht gelesene oder doppelte Dateien"));
    ProblemLabel->setTextFormat(Qt::PlainText);
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);
    // Lines that may carry a folder's, a file's or a group's name: plain text whatever they say.
    for (QLabel* label : {FolderLabel, ClassLabel, StatusLabel})
        ShowPlainly(label);
}

void TClassResultsWindow::LayOut()
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddFilesButton);
    buttons->addWidget(WatchFolderButton);
    buttons->addWidget(ExportButton);
    buttons->addWidget(PrintButton);
    buttons->addWidget(PdfButton);
    // The stretch gives the spare width of the row to the folder's label, so the buttons keep
    // their own size.
    buttons->addWidget(FolderLabel, 1);
    Pages = new QTabWidget(this);
    Pages->setDocumentMode(true);
    Pages->addTab(GroupTable, Texts::tr("Gruppen"));
    Pages->addTab(ReadingTable, Texts::tr("Alle Messungen"));
    auto* middle = new QHBoxLayout;
    // Equal stretch factors let the tables and the histogram share the width evenly.
    middle->addWidget(Pages, 1);
    middle->addWidget(Histogram, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(middle, 1);
    layout->addWidget(ClassLabel);
    layout->addWidget(ProblemLabel);
    layout->addWidget(StatusLabel);
}

// Adds the files and redraws once at the end, however many there are, and only if at least one of
// them changed something.
void TClassResultsWindow::AddFiles(const QStringList& paths)
{
    bool changed = false;
    for (const QString& path : paths) {
        // Add stands to the left of || so that it is called for every path. The other way round,
        // the first change would keep the remaining files from being added.
        changed = m_files.Add(path) || changed;
        // Only existing files are given to the watcher. A path that is no file now is still handed
        // to Add and tried again at each Refresh if m_files lists it.
        if (QFileInfo(path).isFile())
            m_watcher.addPath(path);
    }
    if (changed)
        Update();
    if (!m_poll.isActive())
        m_poll.start(kPollMilliseconds);
}

void TClassResultsWindow::WatchFolder(const QString& folder)
{
    // One folder is watched at a time, so the old one is released first. The path is made absolute
    // before it is stored, so that later calls do not depend on the current directory.
    if (!m_folder.isEmpty())
        m_watcher.removePath(m_folder);
    m_folder = QFileInfo(folder).absoluteFilePath();
    m_watcher.addPath(m_folder);
    FolderLabel->setText(Texts::tr("Beobachtet: „%1“").arg(OutsidePath(m_folder)));
    m_files.AddFolder(m_folder);
    // Redraws even if the folder added nothing, unlike AddFiles and Refresh.
    Update();
    if (!m_poll.isActive())
        m_poll.start(kPollMilliseconds);
}

// Serves the watcher and the timer alike. It looks for new files in the folder first, then reads
// each known file again, and redraws only after a change, so a quiet poll leaves the tables and
// the user's selection alone.
void TClassResultsWindow::Refresh()
{
    bool changed = !m_folder.isEmpty() && m_files.AddFolder(m_folder);
    // The paths are copied first, so that Add is not called on m_files while its own list is being
    // walked.
    std::vector<QString> paths;
    for (const TClassFiles::TFile& file : m_files.Files())
        paths.push_back(file.Path);
    for (const QString& path : paths)
        changed = m_files.Add(path) || changed;
    if (changed)
        Update();
}

void TClassResultsWindow::Update()
{
    // Held until both parts are shown, so that the itemChanged handler ignores the cells set in
    // between. A return added before the end would have to clear it, or the user's ticks would no
    // longer count.
    m_updating = true;
    std::vector<TClassFiles::TRepeat> repeats;
    // Fills repeats for the next call and sets the row count by which the buttons are enabled
    // below, so it has to come first.
    ShowGroups(repeats);
    ShowProblems(repeats);
    const bool any = GroupTable->rowCount() > 0; // one row for each readable log
    ExportButton->setEnabled(any);
    PrintButton->setEnabled(any);
    PdfButton->setEnabled(any);
    m_updating = false;
}

void TClassResultsWindow::ShowGroups(std::vector<TClassFiles::TRepeat>& repeats)
{
    // Gives for each group the index of its file in m_files.Files(). Rows and files can differ: if
    // file 1 yields no group, row 1 may show file 2.
    std::vector<std::size_t> places;
    const std::vector<TGroupLog> groups = m_files.Groups(&places, &repeats);
    const TClassResults results = PoolClassResults(groups);
    // Set before the cells, because setItem keeps nothing for a row the table does not have. Rows
    // beyond the new count are dropped along with their items.
    GroupTable->setRowCount(static_cast<int>(groups.size()));
    std::vector<std::vector<double>> charges;
    std::vector<TMeasurement> included;
    std::vector<TLeftOut> reasons;
    TLeftOutCounts leftOut;
    std::vector<TGroupConcern> concerns;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int row = static_cast<int>(g);
        const TGroupLog& group = groups[g];
        const TGroupResult& result = results.Groups[g];
        const std::vector<TLeftOut> why = WhyLeftOut(group.Rows);
        const TLeftOutCounts groupLeftOut = CountLeftOut(why);
        // A group without its tick still gets an empty entry. This keeps the histogram's groups in
        // step with the rows, and so with the colour that GroupColour(g) gives each row.
        charges.push_back(group.Included ? HistogramCharges(group.Rows, why) : std::vector<double>{});
        if (group.Included) {
            // Rows and reasons are appended together and must stay the same length, since
            // MainLimit gets them as a pair for the class's line.
            included.insert(included.end(), group.Rows.begin(), group.Rows.end());
            reasons.insert(reasons.end(), why.begin(), why.end());
            leftOut += groupLeftOut;
        }
        auto* name = new QTableWidgetItem(OutsideText(QString::fromStdString(group.Group)));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        name->setCheckState(group.Included ? Qt::Checked : Qt::Unchecked);
        name->setData(Qt::DecorationRole, TClassHistogram::GroupColour(g));
        // Keeps the file's index with the tick box, where the itemChanged handler finds it.
        name->setData(Qt::UserRole, static_cast<int>(places[g]));
        name->setToolTip(Texts::tr("Angehakt: zählt in der Schätzung der Klasse."));
        GroupTable->setItem(row, GroupNameColumn, name);
        GroupTable->setItem(row, ReadingsColumn, Cell(QString::number(result.Estimate.Readings), Qt::AlignRight | Qt::AlignVCenter));
        QTableWidgetItem* value = Cell(ValueText(result.Estimate), Qt::AlignRight | Qt::AlignVCenter);
        value->setToolTip(EstimateText(result.Estimate, groupLeftOut, {}, MainLimit(group.Rows, why)));
        GroupTable->setItem(row, ChargeColumn, value);
        const TGroupConcern concern = ConcernOf(group, result);
        concerns.push_back(concern);
        QTableWidgetItem* agreement = Cell(AgreementText(result));
        // Short in the row (the value's "–" says already that there is none of its own).
        if (concern.MovingCounted > 0) {
            const QString moving = Texts::tr("%n bewegte mitgezählt", nullptr, concern.MovingCounted);
            // With a value of its own, a group reads for example "stimmt überein; 2 bewegte
            // mitgezählt". Without one, the note on moving readings replaces the text.
            agreement->setText(concern.NoOwnValue ? moving : Texts::tr("%1; %2").arg(agreement->text(), moving));
        }
        // Warns only for a group that counts in the class. One that disagrees is left to the next
        // block, so its tooltip about the deviation is not mixed with this one.
        if (group.Included && concern.Any() && result.Agreement != TAgreement::Disagrees) {
            agreement->setForeground(QColor(0xa0, 0, 0));
            agreement->setToolTip(Texts::tr("Zählt in der Schätzung der Klasse mit: %1. Messungen der Gruppe prüfen "
                                            "oder den Haken entfernen.").arg(ConcernText(concern)));
        }
        // Applies with or without the tick, so a group that was taken out for its deviation still
        // shows why.
        if (result.Agreement == TAgreement::Disagrees) {
            agreement->setForeground(QColor(0xa0, 0, 0));
            QFont bold = agreement->font();
            bold.setBold(true);
            agreement->setFont(bold);
            agreement->setToolTip(Texts::tr("Der Wert dieser Gruppe weicht um mehr als das %1-Fache der gemeinsamen "
                                            "Unsicherheit vom mittleren Wert der Gruppen ab: Messungen prüfen.")
                                      .arg(kAgreementDeviations));
        }
        GroupTable->setItem(row, AgreementColumn, agreement);
        QTableWidgetItem* file = Cell(OutsideText(QFileInfo(m_files.Files()[places[g]].Path).fileName()));
        if (m_files.Files()[places[g]].Reading.FromCsv) {
            file->setText(Texts::tr("%1 (CSV)").arg(file->text()));
            file->setToolTip(Texts::tr("Aus einem CSV-Export: r nur auf 0,01 µm gerundet, das zählt in der "
                                       "Unsicherheit. Das gespeicherte Protokoll der Gruppe ist genauer."));
        }
        GroupTable->setItem(row, FileColumn, file);
    }
    GroupTable->resizeColumnsToContents();
    // The copy has to be made before the move below, which leaves charges without its contents.
    // Report draws its own chart from m_charges.
    m_charges = charges;
    Histogram->SetGroups(std::move(charges));
    ShowReadings(groups);
    // Checked only now, after the tables and the histogram have been brought to their empty state.
    // What follows needs at least one group.
    if (groups.empty()) {
        ClassLabel->setText(Texts::tr("Noch keine Protokolle: Füge die gespeicherten Protokolle der Gruppen hinzu "
                                      "oder beobachte den Ordner, in dem sie speichern."));
        return;
    }
    QString line = Texts::tr("Klasse: %1").arg(EstimateText(results.Class, leftOut, {}, MainLimit(included, reasons)));
    // MainConcern picks an index that is valid for both vectors, as concerns got one entry for
    // each group, counted or not.
    if (const std::optional<std::size_t> main = MainConcern(groups, concerns))
        line += QLatin1Char('\n') + Texts::tr("Zu prüfen, vor allem %1: %2.")
                                         .arg(OutsideText(QString::fromStdString(groups[*main].Group)),
                                              ConcernText(concerns[*main]));
    ClassLabel->setText(line);
}

// Lists the readings of all groups, one below the other, in two passes: the first finds the number
// of rows and the decimals of U, the second fills the cells.
void TClassResultsWindow::ShowReadings(const std::vector<TGroupLog>& groups)
{
    int count = 0;
    int decimals = 0; // one format for the whole U column: tenths if any group set them
    for (const TGroupLog& group : groups) {
        count += static_cast<int>(group.Rows.size());
        decimals = std::max(decimals, VoltageDecimals(group.Rows));
    }
    ReadingTable->setRowCount(count);
    int row = 0;
    for (const TGroupLog& group : groups) {
        const std::vector<TLeftOut> why = WhyLeftOut(group.Rows);
        // The row runs on across the groups while i starts again in each: after a group of 3
        // readings, the first reading of the next one lands in row 3.
        for (std::size_t i = 0; i < group.Rows.size(); ++i, ++row) {
            const TRowCells cells = RowCells(group.Rows, i, why[i], 0, decimals, true);
            const auto right = Qt::AlignRight | Qt::AlignVCenter;
            ReadingTable->setItem(row, 0, Cell(OutsideText(QString::fromStdString(group.Group))));
            ReadingTable->setItem(row, 1, Cell(QString::number(cells.Number), right));
            ReadingTable->setItem(row, 2, Cell(FixedNumberText(cells.Voltage.Value, cells.Voltage.Decimals), right));
            ReadingTable->setItem(row, 3, Cell(FixedNumberText(cells.Radius.Value, cells.Radius.Decimals), right));
            ReadingTable->setItem(row, 4, Cell(cells.Charge ? FixedNumberText(cells.Charge->Value, cells.Charge->Decimals)
                                                            : QString(), right));
            // Takes both conditions: the reading counts within its group, and the group is ticked
            // for the class. Unticking a group therefore turns all its readings to "nein".
            ReadingTable->setItem(row, 5, Cell(cells.InEstimate && group.Included ? Texts::tr("ja") : Texts::tr("nein")));
            if (m_trueCharges)
                ReadingTable->setItem(row, kTrueChargeColumn, TrueChargeCell(group.Rows[i], cells));
        }
    }
    ReadingTable->resizeColumnsToContents();
}

// Sorts the files into those that could not be read and those counted once, and hides the label if
// there are neither. The repeats hold indexes into m_files.Files(), so they must come from the
// ShowGroups of the same Update.
void TClassResultsWindow::ShowProblems(const std::vector<TClassFiles::TRepeat>& repeats)
{
    QStringList problems;
    QStringList once;
    for (const TClassFiles::TFile& file : m_files.Files()) {
        // Tested before the reading, so a second name for a file is listed as such and not as an
        // unreadable file.
        if (!file.SameFileAs.isEmpty())
            once << Texts::tr("„%1“ ist dieselbe Datei wie „%2“ (ein zweiter Name für sie).")
                        .arg(OutsidePath(file.Path), OutsidePath(file.SameFileAs));
        else if (!file.Reading)
            problems << GroupFileProblemText(file.Path, file.Reading);
    }
    for (const TClassFiles::TRepeat& repeat : repeats) {
        const TClassFiles::TFile& file = m_files.Files()[repeat.File];
        const TClassFiles::TFile& counted = m_files.Files()[repeat.Counted];
        // All three texts go into one arg call, which replaces the markers in a single pass. A
        // file name that itself contains "%2" stays as it is.
        once << Texts::tr("„%1“ wiederholt die Gruppe „%2“ aus „%3“.")
                    .arg(OutsidePath(file.Path), OutsideText(m_files.GroupName(counted)), OutsidePath(counted.Path));
    }
    QStringList lines;
    if (!problems.isEmpty())
        lines << Texts::tr("Nicht gelesen:\n%1").arg(problems.join(QLatin1Char('\n')));
    if (!once.isEmpty())
        lines << Texts::tr("Nur einmal gezählt:\n%1").arg(once.join(QLatin1Char('\n')));
    ProblemLabel->setText(lines.join(QLatin1Char('\n')));
    ProblemLabel->setVisible(!lines.isEmpty());
}

void TClassResultsWindow::ShowTrueCharges()
{
    if (m_trueCharges)
        return;
    // Set before Update, which makes ShowReadings fill the new column. The column itself also has
    // to exist before its header and cells are set. There is no way back here: a second call
    // returns at once.
    m_trueCharges = true;
    ReadingTable->setColumnCount(kTrueChargeColumn + 1);
    auto* header = new QTableWidgetItem(Texts::tr("wahre Ladung"));
    header->setToolTip(Texts::tr("Nur für die Lehrkraft (--teacher): die Ladung, die das Tröpfchen wirklich trug, aus "
                                 "U, r und Drift der Messung berechnet. Rot: q/e der Gruppe liegt näher an einer anderen "
                                 "ganzen Zahl."));
    ReadingTable->setHorizontalHeaderItem(kTrueChargeColumn, header);
    Update();
}

bool TClassResultsWindow::ExportTo(QString path)
{
    // A name without a suffix becomes a CSV file: "Klasse" is saved as "Klasse.csv". Any other
    // suffix is kept, and IsSpreadsheetPath then decides on the format.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // Both exporters return an empty string on success and the problem's text otherwise. The
    // locale's decimal point matters only to the CSV text.
    const QString error = IsSpreadsheetPath(path) ? ExportClassSpreadsheet(path, m_files.Groups())
                                                  : ExportClassCsv(path, m_files.Groups(), QLocale().decimalPoint());
    if (!error.isEmpty()) {
        StatusLabel->setText(Texts::tr("Nicht gespeichert: %1").arg(error));
        WarnPlainly(this, Texts::tr("Export fehlgeschlagen"), error);
        return false;
    }
    StatusLabel->setText(Texts::tr("Gespeichert in „%1“.").arg(OutsidePath(path)));
    return true;
}

// Builds the report from the tables and the label as they stand, so it matches the window after
// the last Update, ticks included.
TReportContent TClassResultsWindow::Report() const
{
    TReportContent report;
    report.Title = Texts::tr("Öltröpfchenversuch – Klassenauswertung");
    report.Html = ReportHead(report.Title, QString(), QDateTime::currentDateTime()) + TaskAndFormula();
    report.Html += QStringLiteral("<h2>%1</h2>").arg(Texts::tr("Gruppen"));
    report.Html += ModelTable(*GroupTable->model(), {GroupNameColumn, ReadingsColumn, ChargeColumn, AgreementColumn, FileColumn},
                              Texts::tr("nicht in der Schätzung der Klasse"));
    // Draws a separate chart from the charges kept by ShowGroups, so the histogram in the window
    // is not touched.
    report.Histogram = ChartPicture<TClassHistogram>([this](TClassHistogram& chart) { chart.SetGroups(m_charges); });
    report.Html += QStringLiteral("<h2>%1</h2><p><img src=\"histogram\" width=\"640\" height=\"260\"/></p>")
                       .arg(Texts::tr("Histogramm aller Ladungen der Klasse, nach Gruppen gefärbt"));
    report.Html += QStringLiteral("<h2>%1</h2><p>%2</p>").arg(Texts::tr("Auswertung"), Html(ClassLabel->text()));
    report.Html += QStringLiteral("<h2>%1</h2>").arg(Texts::tr("Alle Messungen"));
    // Names the six common columns only, so the true charges stay out of the report even when the
    // table shows them.
    report.Html += ModelTable(*ReadingTable->model(), {0, 1, 2, 3, 4, 5});
    return report;
}

bool TClassResultsWindow::SaveReportTo(QString path)
{
    return SaveReportSaying(this, StatusLabel, std::move(path), Report());
}
