// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/class_files.h"

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTableView;
class TClassGroupsModel;
class TClassReadingsModel;
class QTabWidget;
class QThread;
struct TClassShown;
class TClassHistogram;
struct TReportContent;

// "Klassenauswertung": the groups' saved logs side by side and together. The teacher adds files, or
// a folder (a network share the groups save to) that is watched, so that a group's log that arrives
// later is added. A table of the groups (readings, e with its uncertainty, whether it agrees with
// the others'), one histogram of every group's charges, the class's estimate, every reading with its
// group; a group can be left out of the class's estimate, and one that disagrees is flagged, never
// dropped. Files that are no readable log are named with the reason.
class TClassResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit TClassResultsWindow(QWidget* parent = nullptr);
    ~TClassResultsWindow() override;

    // Every read of a file or folder runs on a thread of its own (a share that stops answering
    // holds no window), and none while the window is hidden: it reads what changed once shown again.
    // Adds the files; shown once read.
    void AddFiles(const QStringList& paths);
    // Adds the folder's logs and watches it from now on (one folder at a time); shown once read.
    void WatchFolder(const QString& folder);
    // Reads again what changed on disk, the watched folder's files and every file added, with what
    // was added since; shows it when read, unless the window changed the files meanwhile.
    void Refresh();
    // Exports the class's readings (a spreadsheet for .xlsx, else CSV): waiting for the file (true:
    // written) or, as the button does, returning at once (the experiment goes on meanwhile).
    bool ExportTo(QString path);
    void ExportBeside(QString path);
    bool Exporting() const { return m_exporting; }
    // The class's report: the groups, the histogram, the class's estimate and every reading.
    TReportContent Report() const;
    bool SaveReportTo(QString path);
    const TClassFiles& Files() const { return m_files; }
    bool Reading() const { return m_reading; }        // a read under way
    bool Polling() const { return m_poll.isActive(); } // looking for changes on a share
signals:
    void FilesReadAgain(); // a Refresh has read the files and shown what changed

public:
    // For the teacher (started with --teacher): every click reading with the charge its droplet
    // really carried, worked out from the reading itself. A column of this window only: neither
    // the CSV nor the report carries it, so both can go to the pupils.
    void ShowTrueCharges();

    // The dialogs; tests replace them. Empty: cancelled.
    std::function<QStringList()> ChooseFiles;
    std::function<QString()> ChooseFolder;
    std::function<QString()> ChooseExportPath;
    std::function<QString(const QString&)> ChooseReportPath;

    QPushButton* AddFilesButton = nullptr;
    QPushButton* WatchFolderButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* PdfButton = nullptr;
    QLabel* FolderLabel = nullptr;
    QTabWidget* Pages = nullptr;
    QTableView* GroupTable = nullptr;
    QTableView* ReadingTable = nullptr;
    TClassGroupsModel* Groups = nullptr;     // GroupTable's
    TClassReadingsModel* Readings = nullptr; // ReadingTable's
    TClassHistogram* Histogram = nullptr;
    QLabel* ClassLabel = nullptr;
    QLabel* ProblemLabel = nullptr;
    QLabel* StatusLabel = nullptr;

    enum GroupColumn { GroupNameColumn, ReadingsColumn, ChargeColumn, AgreementColumn, FileColumn, GroupColumnCount };

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControls();
    void StartPolling();
    void LayOut();
    void Update(); // everything shown, from the files
    // The groups that count; `repeats` gets the files that repeat one of them.
    void ShowGroups(std::vector<TClassFiles::TRepeat>& repeats);
    void ShowProblems(const std::vector<TClassFiles::TRepeat>& repeats);
    // Says how an export to `path` went (no value: cancelled); true when written.
    bool FinishExport(const QString& path, const std::optional<QString>& written);
    static QString ExportLabel(); // its progress dialog's title
    std::shared_ptr<const TClassShown> m_shown; // the tables' and the report's, as last shown

    TClassFiles m_files;
    QString m_folder;
    QFileSystemWatcher m_watcher;
    QTimer m_poll; // a network share tells no watcher of another machine's files
    std::unique_ptr<QThread> m_reader; // the Refresh under way, or the last
    bool m_reading = false;            // a Refresh under way
    bool m_readAgain = false;          // asked again while it ran
    std::uint64_t m_windowChanges = 0; // the window's own changes to m_files, so that a read from before does not undo them
    QStringList m_filesToAdd;          // added, not read yet: the next read adds them
    bool m_folderToAdd = false;        // m_folder chosen, its files not read yet
    bool m_readWhenShown = false;      // asked to read while hidden
    bool m_exporting = false;          // an export begun by ExportBeside is under way
};
