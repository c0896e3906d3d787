// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TChargeHistogram;

// The measurement log "Messprotokoll": a separate, non-modal window. Every click on a droplet
// leaves a snapshot (voltage, radius, drift); "Messung übernehmen" adds it as a row. Below the
// table a histogram of q/e and, from three rows on, an estimate of the elementary charge.
// The log lives as long as the program; nothing is stored unless exported.
class TMeasurementLogWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMeasurementLogWindow(QWidget* parent = nullptr);

    // The latest droplet clicked; a new snapshot each time, even for the same droplet.
    void SetSnapshot(double voltage, double radius, double drift);

    const std::vector<TMeasurement>& Measurements() const { return m_measurements; }

    QTableWidget* Table = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QCheckBox* HideChargesBox = nullptr;
    QPushButton* ExportButton = nullptr;
    QLabel* SnapshotLabel = nullptr;
    QLabel* EstimateLabel = nullptr;
    TChargeHistogram* Histogram = nullptr;

public slots:
    void AddSnapshot();
    void DeleteSelectedRows();
    void Export();

private:
    void Refresh();
    void UpdateAddButton();
    std::vector<double> Charges() const;

    std::optional<TMeasurement> m_snapshot;
    bool m_snapshotTaken = false; // already added to the table
    int m_nextNumber = 1;
    std::vector<TMeasurement> m_measurements;
};
