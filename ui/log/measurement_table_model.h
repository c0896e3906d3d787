// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement_log.h"
#include "model/row_schema.h"

#include <QAbstractTableModel>

#include <functional>

// The log's rows as a table for a view: each cell is made when the view asks for it, and the view
// is told only of the rows that changed, so that a take or a delete costs the same at 10 rows as
// at 1,000. The check box of a moving reading sets whether it counts.
class TMeasurementTableModel : public QAbstractTableModel, public TMeasurementLogObserver {
    Q_OBJECT
public:
    // The places of kLogTableColumns (the columns with texts and tooltips of their own here).
    enum Column {
        NumberColumn, VoltageColumn, RadiusColumn, ChargeColumn, MultipleColumn, DriftColumn, FlagColumn,
        MethodColumn, SameDropletColumn, ColumnCount = static_cast<int>(kLogTableColumns.size())
    };

    explicit TMeasurementTableModel(TMeasurementLog& log, QObject* parent = nullptr);
    ~TMeasurementTableModel() override;

    // While charges are hidden the pairing names no charge numbers.
    void SetChargesHidden(bool hidden);

    // Called after every complete change of the rows (to keep them safe, to update the charts).
    std::function<void()> Changed;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // What a row shows in the pairing column.
    QString PairingText(int row) const;

private:
    void BeforeInsert(std::size_t row) override;
    void AfterInsert() override;
    void BeforeRemove(std::size_t row) override;
    void AfterRemove() override;
    void RowChanged(std::size_t row) override;
    void BeforeReset() override;
    void AfterReset() override;
    void PairingsChanged() override;
    void LogChanged() override;
    QString CellText(int row, int column) const;

    TMeasurementLog& m_log;
    TSubscription m_observing;
    bool m_chargesHidden = false;
    int m_voltageDecimals = 0; // of the whole voltage column
    bool m_hadRepeats = false; // at the last complete change: a row repeated another
    TLeftOut ReasonOf(int row, std::size_t* repeats = nullptr) const;
};
