// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TStopwatch;
class QTableWidget;
class QTableWidgetItem;
class TChargeHistogram;

// The measurement log "Messprotokoll": a non-modal tool window of the main window (kept above it
// by the window manager). Every click on a droplet leaves a snapshot (voltage, radius, drift);
// "Messung übernehmen" adds it as a row. Beside the table a histogram of q/e and, from three
// counted rows on, what the charges say about the elementary charge. Rows of droplets that did
// not float are flagged and left out of both unless the pupil counts them.
// The log lives as long as the program; nothing is stored unless exported.
class TMeasurementLogWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMeasurementLogWindow(QWidget* parent = nullptr);

    // The latest droplet clicked; a new snapshot each time, even for the same droplet.
    void SetSnapshot(double voltage, double radius, double drift, std::uint64_t droplet = 0);

    const std::vector<TMeasurement>& Measurements() const { return m_measurements; }
    // Rows taken, deleted or changed since the last successful export.
    bool HasUnsavedRows() const { return m_unsaved && !m_measurements.empty(); }

    // Opens the window beside the main window's layout (logical rectangle `layout` of `main`),
    // where it covers neither the lens nor the controls: right of the command column when the
    // screen has room there, else below the apparatus.
    void PlaceBeside(const QWidget& main, const QRect& layout);

    // The stopwatch whose time a fall measurement takes.
    void SetStopwatch(const TStopwatch* stopwatch) { m_stopwatch = stopwatch; }

    // Asks for the file to export to; tests replace it. An empty name cancels.
    std::function<QString()> ChooseExportPath;

    QTableWidget* Table = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QCheckBox* HideChargesBox = nullptr;
    QPushButton* ExportButton = nullptr;
    QSpinBox* FallGapsBox = nullptr;
    QPushButton* FallButton = nullptr;
    QLabel* SnapshotLabel = nullptr;
    QLabel* EstimateLabel = nullptr;
    QLabel* HistogramNote = nullptr;
    QLabel* StatusLabel = nullptr;
    TChargeHistogram* Histogram = nullptr;

public slots:
    void AddSnapshot();
    // A row from the fall method: r from the stopwatch time over `gaps` line gaps at 0 V, U and
    // the droplet from the latest click (when it floated). False, with the reason shown, when
    // the input does not make a measurement.
    bool TakeFallMeasurement(int gaps);
    void DeleteSelectedRows();
    void UndoDelete();
    // Exports after asking for a file; true when the log was saved.
    bool Export();
    bool ExportTo(QString path);

private:
    void Refresh();
    void UpdateAddButton();
    void UpdateEstimate(const std::vector<double>& charges, int leftOut);
    void RowFlagChanged(QTableWidgetItem* item);
    QString WhyNotTaken() const;
    QString WhyNoFallRow(int gaps) const;
    QString SameDropletReason() const;
    QString SameDropletText(std::size_t row) const;

    std::optional<TMeasurement> m_snapshot;
    const TStopwatch* m_stopwatch = nullptr;
    bool m_snapshotTaken = false; // already added to the table
    int m_nextNumber = 1;
    bool m_unsaved = false;
    bool m_refreshing = false;
    std::vector<TMeasurement> m_measurements;
    // Each deletion, most recent last: the rows with the places they had.
    std::vector<std::vector<std::pair<std::size_t, TMeasurement>>> m_deleted;
};
