// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_summary.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

// Where a group's readings came from, beside its log: its place among the class's files, the
// file's name and whether it is a CSV export.
struct TGroupFile {
    int Place = 0;
    QString FileName;
    bool FromCsv = false;
};

// The class's groups as a table: name (ticked: counts in the class's estimate), readings, e,
// agreement with the others, file. Made from the class's summary; a tick changed tells
// IncludedChanged with the group's file.
class TClassGroupsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, ReadingsColumn, ChargeColumn, AgreementColumn, FileColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void Show(std::vector<TGroupLog> groups, TClassSummary summary, std::vector<TGroupFile> files);
    std::function<void(int place, bool included)> IncludedChanged;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString AgreementCell(std::size_t group) const;
    std::vector<TGroupLog> m_groups;
    TClassSummary m_summary;
    std::vector<TGroupFile> m_files;
};

// Every reading of the class with its group: group, number, U, r, q, whether it counts; for the
// teacher also the group's q/e and drift and the droplet's true charge.
class TClassReadingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { GroupColumn, NumberColumn, VoltageColumn, RadiusColumn, ChargeColumn, InEstimateColumn,
                  MultipleColumn, DriftColumn, TrueChargeColumn, TeacherColumnCount, PupilColumnCount = MultipleColumn };

    using QAbstractTableModel::QAbstractTableModel;
    void Show(std::vector<TGroupLog> groups, const TClassSummary& summary);
    void ShowTrueCharges();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct TPlace {
        std::size_t Group;
        std::size_t Row;
    };
    std::vector<TGroupLog> m_groups;
    std::vector<std::vector<TLeftOut>> m_reasons;
    std::vector<TPlace> m_places;
    int m_voltageDecimals = 0; // one format for the whole U column: tenths if any group set them
    bool m_trueCharges = false;
};

// The class's line under the tables: its estimate, and the group to check first.
QString ClassLine(const std::vector<TGroupLog>& groups, const TClassSummary& summary);
