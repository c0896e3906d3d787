// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/durable_file.h"
#include "storage/log_file.h"
#include "model/measurement_log_file.h"
#include "model/measurement_log.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class TRecentLogsMenu;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QTabWidget;
class QLabel;
class QPushButton;
class QSpinBox;
class TStopwatch;
class QTableView;
class TChargeHistogram;
class TMeasurementTableModel;
class TClassResultsWindow;
struct TReportContent;

// The measurement log "Messprotokoll": a non-modal tool window of the main window (kept above it
// by the window manager). Every click on a droplet leaves a snapshot (voltage, radius, drift);
// "Messung übernehmen" adds it as a row. Beside the table a histogram of q/e and, from three
// counted rows on, what the charges say about the elementary charge. Rows of droplets that did
// not float are flagged and left out of both unless the pupil counts them.
// The rows and the last click's snapshot live in the log (TMeasurementLog), which outlives this
// window; the table shows them through TMeasurementTableModel, and the window hears of every
// change as the log's observer.
class TMeasurementLogWindow : public QWidget, private TMeasurementLogObserver {
    Q_OBJECT
public:
    explicit TMeasurementLogWindow(TMeasurementLog& log, QWidget* parent = nullptr);
    ~TMeasurementLogWindow() override;

    const std::vector<TMeasurement>& Measurements() const { return m_log.Rows(); }
    const TMeasurementLog& Log() const { return m_log; }
    // Rows taken, deleted or changed since the last successful export.
    bool HasUnsavedRows() const { return m_log.HasUnsavedRows(); }
    // The rows of a run that did not end cleanly, as they were.
    void Restore(TSavedLog saved); // moved in: a copy of 10^6 rows is 150 MB

    // The size it opens with, where the screen has room for it beside the experiment.
    static constexpr QSize kOpeningSize{900, 420};
    // Narrower than this, the charts are a page behind the table instead of beside it.
    static constexpr int kNarrowWidth = 820;
    bool IsNarrow() const { return m_narrow.value_or(false); }
    // The keyboard to the take button, or, while it cannot take, to the line that says why
    // until it can.
    void FocusTakeButton();
    // Arranges the window for the given width, before it gets it.
    void ArrangeFor(int width);

    // The stopwatch whose time a fall measurement takes.
    void SetStopwatch(const TStopwatch* stopwatch) { m_stopwatch = stopwatch; }

    // Asks for the file to export to, offering a name; tests replace it. An empty name cancels.
    std::function<QString(const QString& suggested)> ChooseExportPath;
    // Ask where to save the log (given a suggested name), which log to open and who measured
    // (given a suggestion; none cancels); tests replace them. An empty path cancels.
    std::function<QString(const QString&)> ChooseSavePath;
    std::function<QString()> ChooseOpenPath;
    std::function<std::optional<QString>(const QString&)> AskGroup;
    // Told when the window closes.
    std::function<void()> Hidden;
    // Shows that the recovery copy could not be written until it can be again (empty: it was).
    void ShowRecoveryProblem(const QString& problem);
    // The system calls the export writes with; tests make them fail.
    TFileCalls FileCalls = SystemFileCalls();
    // Reads a saved log, on the thread of the opening; tests slow it down.
    std::function<TLogFileReading(const std::string& path)> ReadLog = ReadLogFile;

    QTableView* Table = nullptr;
    TMeasurementTableModel* TableModel = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QCheckBox* HideChargesBox = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* FileButton = nullptr; // "Datei": saving and opening the log
    QAction* SaveAction = nullptr;
    QAction* SaveAsAction = nullptr;
    QAction* OpenAction = nullptr;
    QAction* ExportAction = nullptr;
    TRecentLogsMenu* RecentMenu = nullptr;
    QAction* GroupAction = nullptr;
    QAction* ClassAction = nullptr;
    QAction* PrintAction = nullptr;
    QAction* PdfAction = nullptr;
    // The report of the log: what the window shows (without the charges while they are hidden).
    TReportContent Report() const;
    // Saves the report as PDF after asking where (tests replace the question), beside the experiment.
    void SaveReportAsPdf();
    bool SaveReportTo(QString path); // waiting for it; true when saved
    std::function<QString(const QString&)> ChooseReportPath;
    // "Klassenauswertung", opened from the file menu (none until first opened).
    TClassResultsWindow* ClassResults() const;
    void ShowClassResults();
    // The teacher hid the charges for the lab: q, q/e, the histogram and the estimate stay hidden,
    // and the class's results (which give e) cannot be opened here.
    void LockChargesHidden();
    // The class's results open with the teacher's column of true charges.
    void ShowTrueCharges();
    QSpinBox* FallGapsBox = nullptr;
    QPushButton* FallButton = nullptr;
    QLabel* SnapshotLabel = nullptr;
    QLabel* EstimateLabel = nullptr;
    QLabel* LimitLabel = nullptr; // under a value of e: what limits it most, and what to do
    QLabel* HistogramNote = nullptr;
    QLabel* HiddenChargesNote = nullptr; // shown instead of histogram and estimate while the charges are hidden
    QLabel* StatusLabel = nullptr;
    QLabel* RecoveryWarning = nullptr; // shown while the recovery copy cannot be written
    TChargeHistogram* Histogram = nullptr;

public slots:
    void AddSnapshot();
    // A row from the fall method: r from the stopwatch time over `gaps` line gaps at 0 V, U and
    // the droplet from the latest click (when it floated). False, with the reason shown, when
    // the input does not make a measurement.
    bool TakeFallMeasurement(int gaps);
    void DeleteSelectedRows();
    void UndoDelete();
    // Exports to `path`, waiting for the file; true when the log was saved.
    bool ExportTo(QString path);
    // The button's and Ctrl+E's export: asks for a file, and returns once it is being written;
    // `then` hears whether the log was saved so, once it is known (at once when cancelled).
    void ExportBeside(std::function<void(bool)> then = {});
    bool Exporting() const { return m_exporting; }
    // Saves to the file the log was saved to or opened from, else asks for one (and, the first
    // time, who measured); true when saved.
    bool Save();
    bool SaveAs();
    bool SaveTo(QString path);
    // Ctrl+S and the menu's "Speichern" (and "Speichern unter…": `askForPath`): as Save (SaveAs), but
    // returns once the file is being written; the experiment goes on meanwhile, and the window says
    // how it went when it has; `then` hears whether it was saved, once it is known (at once when
    // cancelled).
    void SaveBeside(bool askForPath = false, std::function<void(bool)> then = {});
    bool Saving() const { return m_saving; }
    // Whether the log's file was written by this run (not only opened from a group's file).
    bool FileWrittenHere() const { return m_fileWrittenHere; }
    // Opens a saved log after asking for it; a log with unsaved changes asks first whether to
    // save them. True when the file's log is shown.
    bool Open();
    bool OpenFrom(const QString& path);
    // Ctrl+O and the file menu's recent logs (one that is gone leaves the list): as Open, but return
    // once the file is being read; the experiment goes on meanwhile.
    void OpenBeside();
    void OpenRecentBeside(const QString& path);
    void OpenFromBeside(const QString& path); // as OpenFrom: the file read first, then asked
    bool Opening() const { return m_opening; }
    // Asks who measured; false when cancelled.
    bool ChangeGroup();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SnapshotChanged() override;
    void LogChanged() override { UpdateTitle(); }
    void CreateFileMenu();
    void UpdateTitle();
    // Asks for the group before a log's first save or export, unless it has one or was asked;
    // false when the question was cancelled.
    bool GroupAskedOnce();
    // Before the rows are replaced: true when they are saved, or the user let them go.
    bool MayReplaceRows();
    // The same beside the experiment: `then` runs once they may be replaced (after a save chosen
    // in the question has saved them whole); never when the user keeps them or the save failed.
    void WhenRowsMayBeReplaced(std::function<void()> then);
    enum class TReplaceAnswer { Replace, SaveFirst, Keep };
    TReplaceAnswer AskToReplaceRows(); // asks only while rows are unsaved
    bool Load(const QString& path, bool askFirst);
    bool SaidStillOpening(); // an opening begun beside is under way: the status line says so
    // Reads `path` to show it: waiting for it (true: shown) or returning at once (true: begun).
    bool ReadToOpen(const QString& path, bool askFirst, bool wait);
    // What an opening's end does: shows the file's log (asking first, beside the experiment unless
    // `wait`), or says why not (no reading: cancelled).
    bool FinishOpen(const QString& path, bool askFirst, std::uint64_t revision, std::optional<TLogFileReading> read,
                    bool wait);
    bool ShowOpened(const QString& path, const TSavedLog& saved);
    // Saves to `path`: waiting for it (true: saved) or returning at once (true: begun).
    bool SaveToFile(QString path, bool wait, std::function<void(bool)> then);
    QString ExportPath(); // asks for it (and, the first time, who measured); empty: cancelled
    bool ExportToFile(QString path, bool wait, std::function<void(bool)> then);
    bool FinishExport(const QString& path, bool withCharges, std::uint64_t revision, std::size_t rows,
                      const std::optional<QString>& written);
    // What a save's end says: saved, changed meanwhile, failed or cancelled (no result); true when saved.
    bool FinishSave(const QString& path, std::uint64_t revision, std::size_t rows, const std::optional<TWriteResult>& result);
    void CreateTable();
    void CreateControls();
    void LayOut(); // the table beside the charts, or the two as pages
    void ConnectControls();
    void Arrange(bool narrow);
    void RowsWereChanged();
    void UpdateSnapshot();
    void UpdateCharts();
    void SetColumnWidths();

    TMeasurementLog& m_log;
    TSubscription m_observing;
    const TStopwatch* m_stopwatch = nullptr;
    // Where the focus went when the take button was disabled under it: a keyboard user takes
    // reading after reading with N and Space, so it comes back when the button can take again.
    bool m_takeHadFocus = false;
    QPointer<QWidget> m_focusParkedOn;
    QGridLayout* m_controls = nullptr;
    QHBoxLayout* m_sideBySide = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_tablePart = nullptr;
    QWidget* m_chartPart = nullptr;
    QLabel* m_fallLabel = nullptr;
    std::optional<bool> m_narrow; // none until first arranged
    bool m_groupAsked = false;
    bool m_saving = false;    // a save begun by SaveBeside is under way
    bool m_exporting = false; // an export begun by ExportBeside is under way
    bool m_opening = false;   // an opening begun by OpenBeside is under way
    bool m_fileWrittenHere = false; // the log's file was last written by this run
    bool m_trueCharges = false;
    QPointer<TClassResultsWindow> m_classResults;   // once per log: who measured is asked at its first save
};
