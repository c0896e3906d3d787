// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log window's file: saving the log to keep it, opening a saved one, who measured.
#include "ui/log/measurement_log_window.h"
#include "ui/log/recent_logs.h"
#include "ui/shared/texts.h"

#include "model/measurement_log_file.h"
#include "storage/durable_file.h"
#include "storage/log_file.h"
#include "ui/class_results/class_results_window.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/reports_exports/background_work.h"
#include "ui/reports_exports/report_document.h"
#include "ui/log/log_file_dialogs.h"
#include "ui/shared/outside_text.h"
#include "ui/log/log_window_texts.h"
#include "ui/shared/shown_numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include <mutex>
#include <utility>

namespace {

// The log keeps its path as a std::string of bytes in the file system's encoding. This turns it
// back into text, undoing the QFile::encodeName that SaveTo and Load apply before they store it.
QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// One save writes at a time: one begun later (the end's, while Ctrl+S's is still writing) holds a
// later state of the log and must be the one the file keeps.
std::mutex& SaveWrites()
{
    static std::mutex writes;
    return writes;
}

} // namespace

void TMeasurementLogWindow::CreateFileMenu()
{
    ChooseSavePath = [this](const QString& name) { return AskForLogSavePath(this, name); };
    ChooseOpenPath = [this] { return AskForLogOpenPath(this); };
    AskGroup = [this](const QString& suggested) { return AskForGroup(this, suggested); };
    ChooseReportPath = [this](const QString& name) { return AskForReportPath(this, name); };
    auto* menu = new QMenu(this);
    const auto action = [this, menu](const QString& text, const QKeySequence& key, auto slot) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        menu->addAction(a);
        addAction(a); // the key works wherever the focus is in this window, the menu closed
        return a;
    };
    SaveAction = action(Texts::tr("&Speichern"), QKeySequence::Save, [this] { SaveBeside(); });
    SaveAsAction = action(Texts::tr("Speichern &unter…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveBeside(true); });
    OpenAction = action(Texts::tr("Ö&ffnen…"), QKeySequence::Open, [this] { OpenBeside(); });
    RecentMenu = new TRecentLogsMenu(this, [this](const QString& path) { OpenRecentBeside(path); });
    menu->addMenu(RecentMenu);
    //: In the log's file menu: as CSV or as a spreadsheet (.xlsx), as the button "Exportieren…" does.
    ExportAction = action(Texts::tr("&Exportieren…"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { ExportBeside(); });
    menu->addSeparator();
    GroupAction = action(Texts::tr("&Gruppe ändern…"), QKeySequence(), [this] { ChangeGroup(); });
    menu->addSeparator();
    PrintAction = action(Texts::tr("Bericht &drucken…"), QKeySequence::Print, [this] { PrintReport(this, Report()); });
    PdfAction = action(Texts::tr("Als &PDF speichern…"), QKeySequence(), [this] { SaveReportAsPdf(); });
    menu->addSeparator();
    ClassAction = action(Texts::tr("&Klassenauswertung…"), QKeySequence(), [this] { ShowClassResults(); });
    // Its key belongs to the main window (Ctrl+K from every window): shown here, not bound twice.
    ClassAction->setText(ClassAction->text() + QLatin1Char('\t') + QKeySequence(Qt::CTRL | Qt::Key_K).toString(QKeySequence::NativeText));
    FileButton = new QPushButton(Texts::tr("&Datei"), this);
    FileButton->setAccessibleName(Texts::tr("Datei: Protokoll speichern oder öffnen"));
    FileButton->setToolTip(Texts::tr("Das Protokoll speichern (Strg+S), um es später wieder zu öffnen (Strg+O)."));
    FileButton->setMenu(menu);
}

// Null before the first ShowClassResults, and again if the window is destroyed, because the
// QPointer clears itself.
TClassResultsWindow* TMeasurementLogWindow::ClassResults() const
{
    return m_classResults;
}

// Creates the window on first use and afterwards brings the same one back, whether it was closed
// or lies behind others. A window created late still gets the true charges if they were asked for
// earlier.
void TMeasurementLogWindow::ShowClassResults()
{
    if (!m_classResults) {
        m_classResults = new TClassResultsWindow(this);
        m_classResults->setWindowIcon(windowIcon());
        if (m_trueCharges)
            m_classResults->ShowTrueCharges();
    }
    m_classResults->show();
    m_classResults->raise();
    m_classResults->activateWindow();
}

// Works before and after the class results exist: the flag is kept for a window still to be
// created, and one that already exists is told at once.
void TMeasurementLogWindow::ShowTrueCharges()
{
    m_trueCharges = true;
    if (m_classResults)
        m_classResults->ShowTrueCharges();
}

// Ticks the box before disabling it, so the charges are hidden and the user cannot untick it.
// Disabling the action closes the way through the menu, and class results that are already open
// are closed.
void TMeasurementLogWindow::LockChargesHidden()
{
    HideChargesBox->setChecked(true);
    HideChargesBox->setEnabled(false);
    HideChargesBox->setToolTip(Texts::tr("Die Lehrkraft hat die Ladungen für diesen Computer ausgeblendet."));
    HideChargesBox->setAccessibleDescription(HideChargesBox->toolTip());
    ClassAction->setEnabled(false);
    if (m_classResults)
        m_classResults->close();
}

void TMeasurementLogWindow::UpdateTitle()
{
    // The file's name once the log has one, marked while it holds changes the file does not.
    if (m_log.FilePath().empty()) {
        setWindowTitle(Texts::tr("Messprotokoll"));
        setWindowModified(false);
        return;
    }
    // The [*] is Qt's placeholder for the modified mark: setWindowModified shows or hides the mark
    // there, so the title must contain it.
    setWindowTitle(Texts::tr("Messprotokoll – %1[*]").arg(OutsideText(QFileInfo(FromPath(m_log.FilePath())).fileName())));
    setWindowModified(m_log.HasUnsavedRows());
}

// Cancelling changes nothing. An empty answer differs from a cancel: it is stored as the group and
// counts as asked.
bool TMeasurementLogWindow::ChangeGroup()
{
    const QString current = QString::fromStdString(m_log.Group());
    // Empty at first: whose names go into the files is the school's choice, not the login's.
    const std::optional<QString> group = AskGroup(current);
    if (!group)
        return false;
    m_groupAsked = true;
    m_log.SetGroup(group->toStdString());
    return true;
}

// Asks only when both earlier checks fail, from left to right. After a cancel m_groupAsked stays
// false, so the next attempt asks again; after an empty answer it does not.
bool TMeasurementLogWindow::GroupAskedOnce()
{
    return m_groupAsked || !m_log.Group().empty() || ChangeGroup();
}

bool TMeasurementLogWindow::Save()
{
    if (m_log.FilePath().empty())
        return SaveAs();
    return SaveTo(FromPath(m_log.FilePath()));
}

// The group is asked before the path because the name suggested for a log without a file is made
// from it. A log that has a file is offered that file's name.
bool TMeasurementLogWindow::SaveAs()
{
    if (!GroupAskedOnce())
        return false;
    const QString suggested = m_log.FilePath().empty() ? SuggestedLogFileName(QString::fromStdString(m_log.Group()))
                                                       : QFileInfo(FromPath(m_log.FilePath())).fileName();
    const QString path = ChooseSavePath(suggested);
    return !path.isEmpty() && SaveTo(path);
}

bool TMeasurementLogWindow::SaveTo(QString path)
{
    return SaveToFile(std::move(path), true, {});
}

void TMeasurementLogWindow::SaveBeside(bool askForPath, std::function<void(bool)> then)
{
    if (m_saving) {
        //: Ctrl+S pressed again while the log is still being written.
        StatusLabel->setText(Texts::tr("Das Protokoll wird noch gespeichert …"));
        if (then)
            then(false);
        return;
    }
    if (!askForPath && !m_log.FilePath().empty()) {
        SaveToFile(FromPath(m_log.FilePath()), false, std::move(then));
        return;
    }
    QString path;
    if (GroupAskedOnce()) // the group first: the file's name is offered from it
        path = ChooseSavePath(m_log.FilePath().empty() ? SuggestedLogFileName(QString::fromStdString(m_log.Group()))
                                                       : QFileInfo(FromPath(m_log.FilePath())).fileName());
    if (!path.isEmpty())
        SaveToFile(path, false, std::move(then));
    else if (then)
        then(false);
}

bool TMeasurementLogWindow::SaveToFile(QString path, bool wait, std::function<void(bool)> then)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QLatin1String(kLogFileSuffix);
    const std::uint64_t revision = m_log.Revision(); // what the file will hold
    auto saved = std::make_shared<const TSavedLog>(SavedLogOf(m_log, QDateTime::currentSecsSinceEpoch()));
    // On a thread of its own: a long log takes seconds, the windows stay responsive, and Cancel
    // stops it until its text is made (then it is written whole: a file is all or nothing).
    const std::string file = QFile::encodeName(path).toStdString();
    const auto done = std::make_shared<std::optional<TWriteResult>>();
    const auto work = [saved, file, done, calls = FileCalls](TWorkProgress& progress) {
        const std::string text = SavedLogText(*saved);
        if (!progress.Step(1, 2))
            return false;
        const std::lock_guard<std::mutex> oneAtATime(SaveWrites());
        *done = WriteFileDurably(file, text, calls);
        return true;
    };
    const QString label = Texts::tr("Messprotokoll wird gespeichert …");
    if (!wait) {
        m_saving = true;
        StartInBackground(this, label, work, [this, path, revision, saved, done, then = std::move(then)](bool ended) {
            m_saving = false;
            const bool written = FinishSave(path, revision, saved->Rows.size(), ended ? *done : std::nullopt);
            if (then)
                then(written);
        });
        return true;
    }
    // Read only once the work has ended: one left behind at the end may still write its own.
    const bool ended = WorkInBackground(this, label, work);
    return FinishSave(path, revision, saved->Rows.size(), ended ? *done : std::nullopt);
}

bool TMeasurementLogWindow::FinishSave(const QString& path, std::uint64_t revision, std::size_t rows,
                                       const std::optional<TWriteResult>& result)
{
    if (!result) {
        StatusLabel->setText(Texts::tr("Nicht gespeichert: abgebrochen."));
        return false;
    }
    const TWriteResult& written = *result;
    if (!written) {
        const QString error = WriteProblemText(path, written);
        StatusLabel->setText(Texts::tr("Nicht gespeichert: %1").arg(error));
        WarnPlainly(this, Texts::tr("Speichern fehlgeschlagen"), Texts::tr("Das Messprotokoll wurde nicht gespeichert.\n%1").arg(error));
        return false;
    }
    m_log.SetFilePath(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
    m_fileWrittenHere = true;
    RecentMenu->Remember(path);
    // Its observers hear: nothing unsaved, the recovery copy goes, the title. Unless the log changed
    // while the file was written: then the file holds less than the log, which stays unsaved.
    // (A save that ended later may have saved the log whole meanwhile.)
    if (!m_log.MarkSavedAt(revision) && m_log.HasUnsavedRows()) {
        UpdateTitle();
        StatusLabel->setText(ChangedWhileWrittenText(rows, path));
        return false;
    }
    StatusLabel->setText(Texts::tr("%1 gespeichert in „%2“.").arg(RowCountText(rows), OutsidePath(path)));
    return true;
}

TMeasurementLogWindow::TReplaceAnswer TMeasurementLogWindow::AskToReplaceRows()
{
    if (!m_log.HasUnsavedRows())
        return TReplaceAnswer::Replace;
    QMessageBox box(QMessageBox::Question, Texts::tr("Messprotokoll öffnen"),
                    Texts::tr("Das Messprotokoll enthält Änderungen, die nicht gespeichert sind."), QMessageBox::NoButton,
                    this);
    box.setInformativeText(Texts::tr("Sollen sie gespeichert werden, bevor ein anderes Protokoll geöffnet wird?"));
    QPushButton* save = box.addButton(Texts::tr("Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(Texts::tr("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(Texts::tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.setObjectName(QStringLiteral("ReplaceLogQuestion"));
    box.exec();
    if (box.clickedButton() == discard)
        return TReplaceAnswer::Replace;
    return box.clickedButton() == save ? TReplaceAnswer::SaveFirst : TReplaceAnswer::Keep;
}

bool TMeasurementLogWindow::MayReplaceRows()
{
    const TReplaceAnswer answer = AskToReplaceRows();
    return answer == TReplaceAnswer::Replace || (answer == TReplaceAnswer::SaveFirst && Save());
}

void TMeasurementLogWindow::WhenRowsMayBeReplaced(std::function<void()> then)
{
    switch (AskToReplaceRows()) {
    case TReplaceAnswer::Replace:
        then();
        break;
    case TReplaceAnswer::SaveFirst: // saved beside the experiment; replaced once saved whole
        SaveBeside(false, [then = std::move(then)](bool saved) {
            if (saved)
                then();
        });
        break;
    case TReplaceAnswer::Keep:
        break;
    }
}

// The question about unsaved changes comes before the file dialog, so Load is told not to ask
// again.
bool TMeasurementLogWindow::Open()
{
    if (!MayReplaceRows())
        return false;
    const QString path = ChooseOpenPath();
    return !path.isEmpty() && Load(path, false);
}

bool TMeasurementLogWindow::SaidStillOpening()
{
    if (m_opening)
        //: Ctrl+O pressed again while a log is still being read.
        StatusLabel->setText(Texts::tr("Ein Protokoll wird noch geöffnet …"));
    return m_opening;
}

void TMeasurementLogWindow::OpenBeside()
{
    if (SaidStillOpening())
        return;
    WhenRowsMayBeReplaced([this] {
        if (const QString path = ChooseOpenPath(); !path.isEmpty())
            ReadToOpen(path, false, false);
    });
}

void TMeasurementLogWindow::OpenRecentBeside(const QString& path)
{
    if (SaidStillOpening())
        return;
    WhenRowsMayBeReplaced([this, path] { ReadToOpen(path, false, false); });
}

bool TMeasurementLogWindow::OpenFrom(const QString& path)
{
    return Load(path, true);
}

void TMeasurementLogWindow::OpenFromBeside(const QString& path)
{
    ReadToOpen(path, true, false);
}

bool TMeasurementLogWindow::Load(const QString& path, bool askFirst)
{
    return ReadToOpen(path, askFirst, true);
}

bool TMeasurementLogWindow::ReadToOpen(const QString& path, bool askFirst, bool wait)
{
    // Read as a long log is saved: on a thread of its own. Cancel, pressed while it is read, leaves
    // the log as it was (the dialog shows only after half a second, so it is asked once read).
    const std::string file = QFile::encodeName(path).toStdString();
    const std::uint64_t revision = m_log.Revision(); // as it was when asked whether to replace it
    const auto done = std::make_shared<std::optional<TLogFileReading>>();
    const auto work = [file, done, readLog = ReadLog](TWorkProgress& progress) {
        TLogFileReading reading = readLog(file);
        if (!progress.Step(1, 1))
            return false;
        *done = std::move(reading);
        return true;
    };
    const QString label = Texts::tr("Messprotokoll wird geöffnet …");
    if (!wait) {
        m_opening = true;
        StartInBackground(this, label, work, [this, path, askFirst, revision, done](bool ended) {
            m_opening = false;
            FinishOpen(path, askFirst, revision, ended ? std::move(*done) : std::nullopt, false);
        });
        return true;
    }
    // Moved out only once the work has ended: one left behind at the end keeps its own.
    const bool ended = WorkInBackground(this, label, work);
    return FinishOpen(path, askFirst, revision, ended ? std::move(*done) : std::nullopt, true);
}

bool TMeasurementLogWindow::FinishOpen(const QString& path, bool askFirst, std::uint64_t revision,
                                       std::optional<TLogFileReading> read, bool wait)
{
    if (!read) {
        StatusLabel->setText(Texts::tr("Nicht geöffnet: abgebrochen."));
        return false;
    }
    const TLogFileReading& reading = *read;
    if (!reading) {
        const QString error = OpenProblemText(path, reading);
        StatusLabel->setText(Texts::tr("Nicht geöffnet: %1").arg(error));
        WarnPlainly(this, Texts::tr("Öffnen fehlgeschlagen"), error);
        if (!QFileInfo::exists(path)) // moved or deleted: it is offered no more
            RecentMenu->Forget(path);
        return false;
    }
    // A file from the command line is read before the question: one that cannot be opened asks nothing.
    // A reading taken (or a row deleted) while the file was read is asked about too, never replaced unasked.
    if (askFirst || m_log.Revision() != revision) {
        if (wait)
            return MayReplaceRows() && ShowOpened(path, reading.Log.Log);
        WhenRowsMayBeReplaced([this, path, saved = std::make_shared<const TSavedLog>(std::move(read->Log.Log))] {
            ShowOpened(path, *saved);
        });
        return true;
    }
    return ShowOpened(path, reading.Log.Log);
}

bool TMeasurementLogWindow::ShowOpened(const QString& path, const TSavedLog& saved)
{
    m_groupAsked = true;
    m_log.Open(saved, QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
    m_fileWrittenHere = false; // opened: saved there again only when chosen
    RecentMenu->Remember(path);
    const QString group = OutsideText(QString::fromStdString(saved.Group));
    const QDateTime savedAt = QDateTime::fromSecsSinceEpoch(saved.SavedAt);
    QString text = group.isEmpty() ? Texts::tr("%1 geöffnet").arg(RowCountText(saved.Rows.size()))
                                   : Texts::tr("%1 der Gruppe „%2“ geöffnet").arg(RowCountText(saved.Rows.size()), group);
    if (savedAt.isValid())
        //: %1: the date and time the log was saved
        text += Texts::tr(", gespeichert am %1").arg(DateTimeText(savedAt));
    StatusLabel->setText(text + QLatin1Char('.'));
    Table->scrollToBottom();
    return true;
}
