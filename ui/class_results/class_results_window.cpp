// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/class_results/class_results_window.h"
#include "ui/shared/texts.h"

#include "ui/class_results/class_histogram.h"
#include "ui/class_results/class_tables.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/reports_exports/spreadsheet_export.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/log/log_file_dialogs.h"
#include "ui/shared/outside_text.h"
#include "ui/reports_exports/report_document.h"
#include "ui/reports_exports/report_texts.h"

#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// Collects the groups' logs and CSV exports, shows them as tables, histogram and class estimate,
// and exports or reports what is shown. Added files and the watched folder are only queued;
// Refresh reads them on a worker thread from a copy of m_files, and its result is taken over in
// the window's thread, where Update shows it. m_windowChanges ties the two together: whoever
// changes the files or the queue here must raise it, or a read already under way would overwrite
// that change. Exports and reports work from m_shown, not from the files.
constexpr int kPollMilliseconds = 5000;

constexpr int kLongestReadAtCloseMs = 2000;

} // namespace

// CreateControls has to come before LayOut and the connections, which use its widgets, and Update
// comes last to bring labels and buttons into the state of an empty class.
TClassResultsWindow::TClassResultsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(Texts::tr("Klassenauswertung"));
    // Large for a projector: most of the screen, at least the size every part needs.
    const QSize room = screen()->availableGeometry().size();
    // The screen has the last word. With 1920 x 1040 available, nine tenths are 1728 x 936, cut to
    // 1600 x 936; with 900 x 600 the minimum of 1000 x 640 gives way to 900 x 600.
    resize(QSize(1000, 640).expandedTo(room * 0.9).boundedTo(QSize(1600, 1000)).boundedTo(room));
    m_files.SetCsvLanguages(CsvTextsOfEveryLanguage()); // a group's CSV export is read too
    // The buttons call the dialogs through these members and look them up at each click, so a
    // function assigned later takes the dialog's place. A cancelled dialog gives an empty list or
    // path, which the callers take as nothing to do.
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
    CreateControls();
    LayOut();
    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintReport(this, Report()); });
    connect(PdfButton, &QPushButton::clicked, this, [this] {
        if (const QString path = ChooseReportPath(Texts::tr("Klassenauswertung.pdf")); !path.isEmpty())
            SaveReportBeside(this, StatusLabel, path, Report());
    });
    connect(AddFilesButton, &QPushButton::clicked, this, [this] { AddFiles(ChooseFiles()); });
    connect(WatchFolderButton, &QPushButton::clicked, this, [this] {
        if (const QString folder = ChooseFolder(); !folder.isEmpty())
            WatchFolder(folder);
    });
    connect(ExportButton, &QPushButton::clicked, this, [this] {
        if (const QString path = ChooseExportPath(); !path.isEmpty())
            ExportBeside(path);
    });
    // All three sources may fire in quick succession; Refresh merges them. The poll reads again
    // even when the watcher reports nothing.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TClassResultsWindow::Refresh);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &TClassResultsWindow::Refresh);
    connect(&m_poll, &QTimer::timeout, this, &TClassResultsWindow::Refresh);
    Groups->IncludedChanged = [this](int place, bool included) {
        m_files.SetIncluded(static_cast<std::size_t>(place), included);
        // A read under way still has the old choice in its copy. The raised count makes its result
        // be dropped instead of undoing this one.
        ++m_windowChanges;
        Update();
    };
    Update();
}

void TClassResultsWindow::CreateControls()
{
    // The window is the parent of every control and model made here and deletes them with itself.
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
    Groups = new TClassGroupsModel(this);
    GroupTable = new QTableView(this);
    GroupTable->setModel(Groups);
    GroupTable->setAccessibleName(Texts::tr("Gruppen"));
    GroupTable->verticalHeader()->hide();
    GroupTable->horizontalHeader()->setStretchLastSection(true);
    GroupTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    Readings = new TClassReadingsModel(this);
    ReadingTable = new QTableView(this);
    ReadingTable->setModel(Readings);
    ReadingTable->setAccessibleName(Texts::tr("Alle Messungen"));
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
    // The folder's name takes the width the buttons leave over; below, tables and histogram share
    // the width equally and take all spare height.
    buttons->addWidget(FolderLabel, 1);
    Pages = new QTabWidget(this);
    Pages->setDocumentMode(true);
    Pages->addTab(GroupTable, Texts::tr("Gruppen"));
    Pages->addTab(ReadingTable, Texts::tr("Alle Messungen"));
    auto* middle = new QHBoxLayout;
    middle->addWidget(Pages, 1);
    middle->addWidget(Histogram, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(middle, 1);
    layout->addWidget(ClassLabel);
    layout->addWidget(ProblemLabel);
    layout->addWidget(StatusLabel);
}

void TClassResultsWindow::AddFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // Queued rather than added to m_files, so that opening the files happens on the reading
    // thread. If a read with file A is under way when B is added, its result is dropped, A and B
    // both stay queued, and the next read adds them together.
    m_filesToAdd << paths;
    ++m_windowChanges;
    StartPolling();
    Refresh();
}

void TClassResultsWindow::WatchFolder(const QString& folder)
{
    // One folder is watched at a time; the former one must leave the watcher before m_folder
    // forgets its path.
    if (!m_folder.isEmpty())
        m_watcher.removePath(m_folder);
    m_folder = QFileInfo(folder).absoluteFilePath();
    m_watcher.addPath(m_folder);
    FolderLabel->setText(Texts::tr("Beobachtet: „%1“").arg(OutsidePath(m_folder)));
    // Asks the next read to take in the folder as a whole; it stays set until a read that did so
    // has been accepted.
    m_folderToAdd = true;
    ++m_windowChanges;
    StartPolling();
    Refresh();
}

void TClassResultsWindow::StartPolling()
{
    // Starting a running timer would begin its interval anew, so an active one is left alone. The
    // queue counts too: during the very first read m_files is still empty.
    if (isVisible() && !m_poll.isActive() && (!m_files.Files().empty() || !m_folder.isEmpty() || !m_filesToAdd.isEmpty()))
        m_poll.start(kPollMilliseconds);
}

void TClassResultsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    StartPolling();
    // Refresh calls that came while the window was hidden left only this flag; however many they
    // were, they cost one read now.
    if (std::exchange(m_readWhenShown, false))
        Refresh();
}

void TClassResultsWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_poll.stop(); // a closed window reads nothing; shown again, it reads what changed
}

TClassResultsWindow::~TClassResultsWindow()
{
    // A read under way works on its own copy of the files and ends within milliseconds. One that has
    // not ended after two seconds (a share that does not answer) is left to end by itself rather
    // than hold the window as it closes; its thread goes once it ends.
    if (m_reader && !m_reader->wait(QDeadlineTimer(kLongestReadAtCloseMs))) {
        // A QThread must not be deleted while its thread runs, so the window gives up its
        // ownership here and the thread object is deleted through its own finished signal. The
        // handler that shows a result has the window as its context and is disconnected along with
        // it.
        QThread* reader = m_reader.release();
        QObject::connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    }
}

// Starts a read unless the window is hidden or a read is already under way; in both cases a flag
// remembers the request. Runs in the window's thread, as does the handler that takes over the
// result, so the members need no lock.
void TClassResultsWindow::Refresh()
{
    if (!isVisible()) {
        m_readWhenShown = true;
        return;
    }
    if (m_reading) { // until its result is shown, not only until its thread ends
        // Ten requests during one read lead to one further read, not ten.
        m_readAgain = true;
        return;
    }
    m_reading = true;
    // The finished signal is sent shortly before the thread has quite ended, and the reset below
    // deletes the old object, so its end is awaited first.
    if (m_reader)
        m_reader->wait(); // ended already: its result was shown
    // On a thread of its own, from a copy: a group's growing log, a new folder of many files or a
    // share that does not answer take no time from the window.
    struct TRead {
        std::optional<TClassFiles> Files; // when anything changed
        QStringList Watchable;            // the added paths that are files, for the watcher
    };
    // Shared by the worker, which fills it, and the finished handler, which reads it only after
    // the worker is done.
    auto read = std::make_shared<TRead>();
    // Taken in the same go as the copies of files, folder and queue, so an equal count later
    // proves that the window still has what the read started from.
    const std::uint64_t changesBefore = m_windowChanges;
    const QStringList adds = m_filesToAdd;
    const bool addFolder = m_folderToAdd;
    m_reader.reset(QThread::create([files = m_files, folder = m_folder, adds, addFolder, read]() mutable {
        bool changed = false;
        for (const QString& path : adds) {
            // The call stands before the || so that it is made for every path; the other way
            // round, the first change would keep all later files from being added. The same goes
            // for AddFolder and ReadAgain below.
            changed = files.Add(path) || changed;
            if (QFileInfo(path).isFile())
                read->Watchable << path;
        }
        if (addFolder)
            changed = files.AddFolder(folder) || changed;
        // Files stays empty when nothing changed, and the window then leaves its tables and
        // histogram as they are.
        if (files.ReadAgain(folder) || changed)
            read->Files = std::move(files);
    }));
    // With the window as context, this runs in the window's thread and no longer once the window
    // is gone.
    connect(m_reader.get(), &QThread::finished, this, [this, read, changesBefore, added = adds.size(), addFolder] {
        m_reading = false;
        if (changesBefore == m_windowChanges) {
            // AddFiles appends at the end, so the paths this read has dealt with are the first
            // ones in the queue.
            m_filesToAdd.remove(0, std::min(added, m_filesToAdd.size()));
            m_folderToAdd = m_folderToAdd && !addFolder;
            for (const QString& path : read->Watchable)
                m_watcher.addPath(path);
            if (read->Files) {
                m_files = std::move(*read->Files);
                Update();
            }
        } else {
            m_readAgain = true; // the window changed the files meanwhile: read again from what it has
        }
        // The next read starts from the event loop, after this handler has returned.
        // FilesReadAgain is sent only when no further read is due, so whoever waits for it sees
        // the settled state.
        if (std::exchange(m_readAgain, false))
            QTimer::singleShot(0, this, &TClassResultsWindow::Refresh);
        else
            emit FilesReadAgain();
    });
    m_reader->start();
}

void TClassResultsWindow::Update()
{
    std::vector<TClassFiles::TRepeat> repeats;
    // Has to run first: it fills the repeats that ShowProblems reports, and m_shown must be set
    // before it is read below.
    ShowGroups(repeats);
    ShowProblems(repeats);
    const bool any = !m_shown->Groups.empty(); // one row for each readable log
    ExportButton->setEnabled(any);
    PrintButton->setEnabled(any);
    PdfButton->setEnabled(any);
}

namespace {

// The class's export to `path` (".csv" added to a name without suffix), as it is written.
std::function<TFileWriter()> ClassExportWriter(QString& path, const std::vector<TGroupLog>& groups)
{
    // Changes the caller's path, so that writing and the later message use the same name. "Klasse"
    // becomes "Klasse.csv", while "Klasse.10b" already counts as having a suffix and stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // Anything that is not a spreadsheet path is written as CSV, with the decimal sign of the
    // current locale.
    return IsSpreadsheetPath(path) ? ClassSpreadsheetWriter(groups) : ClassCsvWriter(groups, QLocale().decimalPoint());
}

} // namespace

QString TClassResultsWindow::ExportLabel()
{
    //: The progress of the class's export (the log's own says "Messprotokoll wird exportiert …").
    return Texts::tr("Klassenauswertung wird exportiert …");
}

bool TClassResultsWindow::ExportTo(QString path)
{
    // On a thread of its own, with Cancel: thirty groups of the most readings take seconds.
    std::function<TFileWriter()> writer = ClassExportWriter(path, m_shown->Groups);
    // Returns only with the outcome, unlike ExportBeside. The writer is made in a statement of its
    // own because that may lengthen the path, which both calls here need in its final form.
    return FinishExport(path, ExportInBackground(this, path, std::move(writer), ExportLabel()));
}

void TClassResultsWindow::ExportBeside(QString path)
{
    // One such export at a time: the flag is raised before the start and lowered first thing in
    // the callback, so a cancelled or failed export also lets the next one begin.
    if (m_exporting) {
        //: The class's export asked for again while it is still being written.
        StatusLabel->setText(Texts::tr("Die Klassenauswertung wird noch exportiert …"));
        return;
    }
    std::function<TFileWriter()> writer = ClassExportWriter(path, m_shown->Groups);
    m_exporting = true;
    // The callback keeps its own copy of the path, taken after a suffix was added, because this
    // method has returned by the time it is called.
    StartExportInBackground(this, path, std::move(writer), [this, path](std::optional<QString> written) {
        m_exporting = false;
        FinishExport(path, written);
    }, ExportLabel());
}

// Tells three outcomes apart: no value means cancelled, an empty text means written, and any other
// text is the error to show. Only the second gives true.
bool TClassResultsWindow::FinishExport(const QString& path, const std::optional<QString>& written)
{
    if (!written) {
        StatusLabel->setText(Texts::tr("Nicht exportiert: abgebrochen."));
        return false;
    }
    if (const QString& error = *written; !error.isEmpty()) {
        StatusLabel->setText(Texts::tr("Nicht gespeichert: %1").arg(error));
        WarnPlainly(this, Texts::tr("Export fehlgeschlagen"), error);
        return false;
    }
    StatusLabel->setText(Texts::tr("Gespeichert in „%1“.").arg(OutsidePath(path)));
    return true;
}

// Puts the report together from the table models and m_shown, so it says what the window shows at
// this moment, including which groups are left out of the estimate.
TReportContent TClassResultsWindow::Report() const
{
    TReportContent report;
    report.Title = Texts::tr("Öltröpfchenversuch – Klassenauswertung");
    report.Html = ReportHead(report.Title, QString(), QDateTime::currentDateTime()) + TaskAndFormula();
    report.Html += QStringLiteral("<h2>%1</h2>").arg(Texts::tr("Gruppen"));
    report.Html += ModelTable(*Groups, {GroupNameColumn, ReadingsColumn, ChargeColumn, AgreementColumn, FileColumn},
                              Texts::tr("nicht in der Schätzung der Klasse"));
    // Drawn by a chart of its own rather than taken from the window's, so the window's size does
    // not shape it. The text below refers to it by the image name "histogram".
    report.Histogram = ChartPicture<TClassHistogram>([this](TClassHistogram& chart) { chart.SetGroups(HistogramGroups(m_shown->Summary)); });
    report.Html += QStringLiteral("<h2>%1</h2><p><img src=\"histogram\" width=\"640\" height=\"260\"/></p>")
                       .arg(Texts::tr("Histogramm aller Ladungen der Klasse, nach Gruppen gefärbt"));
    report.Html += QStringLiteral("<h2>%1</h2><p>%2</p>").arg(Texts::tr("Auswertung"), Html(ClassLine(*m_shown)));
    report.Html += QStringLiteral("<h2>%1</h2>").arg(Texts::tr("Alle Messungen"));
    std::vector<int> pupils(TClassReadingsModel::PupilColumnCount); // the report goes to the pupils too
    // Fills in 0, 1, 2 and so on up to PupilColumnCount - 1, so the columns from PupilColumnCount
    // onwards stay out of the report.
    std::iota(pupils.begin(), pupils.end(), 0);
    report.Html += ModelTable(*Readings, pupils);
    return report;
}

bool TClassResultsWindow::SaveReportTo(QString path)
{
    // The report is complete before saving begins; a read that ends later cannot change what is
    // written.
    return SaveReportSaying(this, StatusLabel, std::move(path), Report());
}
