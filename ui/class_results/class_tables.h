// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/class_summary.h"
#include "model/row_schema.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the class's window shows, made once per change and shared by both tables and the report:
// the groups that count, in their order, and their summary.
struct TClassShown {
    std::vector<TGroupLog> Groups;
    TClassSummary Summary;
};
// The groups and their summary in one piece.
std::shared_ptr<const TClassShown> ShownClass(std::vector<TGroupLog> groups);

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
    // `files`: one for each of the shown groups.
    void Show(std::shared_ptr<const TClassShown> shown, std::vector<TGroupFile> files);
    std::function<void(int place, bool included)> IncludedChanged;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString AgreementCell(std::size_t group) const;
    std::shared_ptr<const TClassShown> m_shown = ShownClass({});
    std::vector<TGroupFile> m_files;
};

// Every reading of the class with its group: group, number, U, r, q, whether it counts; for the
// teacher also the group's q/e and drift and the droplet's true charge.
class TClassReadingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The group's name, then kClassTableColumns; for the teacher kTeacherTableColumns and the true charge.
    static constexpr int GroupColumn = 0;
    static constexpr int PupilColumnCount = 1 + static_cast<int>(kClassTableColumns.size());
    static constexpr int TrueChargeColumn = PupilColumnCount + static_cast<int>(kTeacherTableColumns.size());
    static constexpr int TeacherColumnCount = TrueChargeColumn + 1;
    // The place of a row's column in this table; -1: not in it.
    static constexpr int ColumnOf(TRowColumn column)
    {
        for (std::size_t i = 0; i < kClassTableColumns.size(); ++i)
            if (kClassTableColumns[i] == column)
                return 1 + static_cast<int>(i);
        for (std::size_t i = 0; i < kTeacherTableColumns.size(); ++i)
            if (kTeacherTableColumns[i] == column)
                return PupilColumnCount + static_cast<int>(i);
        return -1;
    }

    using QAbstractTableModel::QAbstractTableModel;
    void Show(std::shared_ptr<const TClassShown> shown);
    void ShowTrueCharges();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::optional<TRowColumn> RowColumnAt(int column) const;
    struct TPlace {
        std::size_t Group;
        std::size_t Row;
    };
    std::shared_ptr<const TClassShown> m_shown = ShownClass({});
    std::vector<TPlace> m_places;
    int m_voltageDecimals = 0; // one format for the whole U column: tenths if any group set them
    bool m_trueCharges = false;
};

// The class's line under the tables: its estimate, and the group to check first.
QString ClassLine(const TClassShown& shown);
