// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results as tables: each group's row and every reading, worded from the class's summary.
#include "ui/class_results/class_tables.h"

#include "model/row_cells.h"
#include "model/row_table.h"
#include "model/true_charge.h"
#include "ui/class_results/class_histogram.h"
#include "ui/log/log_window_texts.h"
#include "ui/shared/outside_text.h"
#include "ui/shared/row_column_titles.h"
#include "ui/shared/shown_numbers.h"
#include "ui/shared/texts.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Words the class's summary for two table models and one line of text. ShownClass bundles the
// groups with their summary into a constant snapshot, which both models hold by shared pointer and
// replace whole in Show. Group g has the same index in the snapshot's groups, in its summary and
// in the groups table, while the readings table flattens the groups' rows into one list of places.
// A tick in the groups table is passed out through IncludedChanged and comes back only with the
// next Show. The helpers at the top word single cells and are shared by cells, tooltips and the
// class line.
const QColor kConcernColour(0xa0, 0, 0);
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

QString ValueText(const TChargeEstimate& estimate)
{
    // Without a single value for e the cell shows a dash. The factor 1e19 matches the column's
    // title, so 1.6e-19 C reads 1,6, and value and uncertainty take the same number of decimals so
    // that they can be compared digit by digit.
    const std::optional<TChargeCandidate> e = SingleValue(estimate);
    if (!e)
        return QStringLiteral("–");
    return Texts::tr("%1 ± %2").arg(FixedNumberText(e->ElementaryCharge * 1e19, EstimateDecimals(*e)),
                                    FixedNumberText(e->StandardError * 1e19, EstimateDecimals(*e)));
}

QString AgreementText(const TGroupResult& result)
{
    // Tested first, so that the last text below is left for a group that has a value of its own
    // but nothing to compare it with.
    if (!SingleValue(result.Estimate))
        return Texts::tr("kein eigener Wert");
    switch (result.Agreement) {
    case TAgreement::Agrees:
        return Texts::tr("stimmt überein");
    case TAgreement::Disagrees:
        return Texts::tr("weicht ab");
    case TAgreement::Unknown:
        break;
    }
    return Texts::tr("keine anderen Werte");
}

// What may spoil the class's value in a group, in a few words; empty: nothing.
QString ConcernText(const TGroupConcern& concern)
{
    // Only the first concern that applies is worded, so the order of these tests is their rank: a
    // group with moving readings counted and a strong scatter is described by the moving readings
    // alone.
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

QString GroupText(const TGroupLog& group)
{
    return OutsideText(QString::fromStdString(group.Group));
}

// No number gives an empty cell, not a zero.
QString Shown(const std::optional<TShownNumber>& number)
{
    return number ? FixedNumberText(number->Value, number->Decimals) : QString();
}

} // namespace

std::shared_ptr<const TClassShown> ShownClass(std::vector<TGroupLog> groups)
{
    auto shown = std::make_shared<TClassShown>();
    // The summary has to be made before the groups are moved into the snapshot, since a moved-from
    // vector can no longer be relied on to hold them. Summary and groups then describe the same
    // rows, which the models rely on when they index both with one number.
    shown->Summary = SummariseClass(groups);
    shown->Groups = std::move(groups);
    return shown;
}

// `files` must hold one entry per group, in the groups' order, because data and setData index it
// by row. Both members change inside the reset, so no view reads new groups with old files.
void TClassGroupsModel::Show(std::shared_ptr<const TClassShown> shown, std::vector<TGroupFile> files)
{
    beginResetModel();
    m_shown = std::move(shown);
    m_files = std::move(files);
    endResetModel();
}

int TClassGroupsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_shown->Groups.size());
}

int TClassGroupsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TClassGroupsModel::AgreementCell(std::size_t g) const
{
    const TGroupSummary& group = m_shown->Summary.Groups[g];
    const QString agreement = AgreementText(group.Result);
    // Three moving readings in an agreeing group give the agreement text, a semicolon and the
    // count 3; with NoOwnValue set the count stands alone.
    if (group.Concern.MovingCounted == 0)
        return agreement;
    // Short in the row (the value's "–" says already that there is none of its own).
    const QString moving = Texts::tr("%n bewegte mitgezählt", nullptr, group.Concern.MovingCounted);
    return group.Concern.NoOwnValue ? moving : Texts::tr("%1; %2").arg(agreement, moving);
}

QVariant TClassGroupsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto g = static_cast<std::size_t>(index.row());
    const TGroupLog& group = m_shown->Groups[g];
    const TGroupSummary& summary = m_shown->Summary.Groups[g];
    const TGroupFile& file = m_files[g];
    const bool disagrees = summary.Result.Agreement == TAgreement::Disagrees;
    // A disagreement outranks a concern, so a row gets one tooltip and not both. A group that is
    // left out raises no concern, as it does not touch the class's value, but its disagreement is
    // still shown.
    const bool concern = group.Included && summary.Concern.Any() && !disagrees;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return GroupText(group);
        case ReadingsColumn:
            return QString::number(summary.Result.Estimate.Readings);
        case ChargeColumn:
            return ValueText(summary.Result.Estimate);
        case AgreementColumn:
            return AgreementCell(g);
        case FileColumn:
            return file.FromCsv ? Texts::tr("%1 (CSV)").arg(OutsideText(file.FileName)) : OutsideText(file.FileName);
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == ReadingsColumn || index.column() == ChargeColumn ? kRight : kLeft;
    case Qt::CheckStateRole:
        // Other columns return an empty value, which makes the view draw no check box there.
        return index.column() == NameColumn ? QVariant(group.Included ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DecorationRole:
        // The colour is chosen by the group's index, so the row serves as the key to the
        // histogram.
        return index.column() == NameColumn ? QVariant(TClassHistogram::GroupColour(g)) : QVariant();
    case Qt::UserRole:
        // The file's index in the window's list, not the row, so that code holding a table index
        // can find the file even where some files have no row.
        return index.column() == NameColumn ? QVariant(file.Place) : QVariant();
    case Qt::ForegroundRole:
        return index.column() == AgreementColumn && (concern || disagrees) ? QVariant(QBrush(kConcernColour)) : QVariant();
    case Qt::FontRole:
        // Bold sets a disagreement apart from a mere concern, which shares its colour.
        if (index.column() == AgreementColumn && disagrees) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        switch (index.column()) {
        case NameColumn:
            return Texts::tr("Angehakt: zählt in der Schätzung der Klasse.");
        case ChargeColumn:
            // The cell has room for the value alone; the tooltip words the whole estimate, with
            // the readings left out and the limit.
            return EstimateText(summary.Result.Estimate, summary.LeftOut, {}, summary.Limit);
        case AgreementColumn:
            if (disagrees)
                return Texts::tr("Der Wert dieser Gruppe weicht um mehr als das %1-Fache der gemeinsamen "
                                 "Unsicherheit vom mittleren Wert der Gruppen ab: Messungen prüfen.")
                    .arg(kAgreementDeviations);
            if (concern)
                return Texts::tr("Zählt in der Schätzung der Klasse mit: %1. Messungen der Gruppe prüfen "
                                 "oder den Haken entfernen.").arg(ConcernText(summary.Concern));
            return {};
        case FileColumn:
            if (file.FromCsv)
                //: %1: the step r is rounded to in µm (0,01).
                return Texts::tr("Aus einem CSV-Export: r nur auf %1 µm gerundet, das zählt in der "
                                 "Unsicherheit. Das gespeicherte Protokoll der Gruppe ist genauer.")
                    .arg(FixedNumberText(kShownRadiusStep * 1e6, kRadiusDecimals));
            return {};
        }
        return {};
    default:
        return {};
    }
}

bool TClassGroupsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the tick in the name column can be edited, matching flags and the check state in data.
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != NameColumn || index.row() >= rowCount())
        return false;
    // The model does not store the tick: the snapshot is constant, so the box shows the new state
    // once Show brings a snapshot that has it. The callback gets the file's place, not the row,
    // and anything but a full tick counts as left out.
    if (IncludedChanged)
        IncludedChanged(m_files[static_cast<std::size_t>(index.row())].Place, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags TClassGroupsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == NameColumn ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant TClassGroupsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    // Indexed by section, so the titles must stay in the order of the column enum.
    const QString titles[ColumnCount] = {Texts::tr("Gruppe"), Texts::tr("Messungen"), Texts::tr("e in 10⁻¹⁹ C"),
                                         Texts::tr("mit der Klasse"), Texts::tr("Datei")};
    return titles[section];
}

void TClassReadingsModel::Show(std::shared_ptr<const TClassShown> shown)
{
    beginResetModel();
    m_shown = std::move(shown);
    // The places point into the snapshot just taken, so they are rebuilt with it inside the same
    // reset. Groups with 2 and 3 readings give five places, and row 3 is then the second reading
    // of the second group.
    m_places.clear();
    m_voltageDecimals = 0;
    for (std::size_t g = 0; g < m_shown->Groups.size(); ++g) {
        const std::vector<TMeasurement>& rows = m_shown->Groups[g].Rows;
        // The largest number of decimals in any group is used for the whole column, so voltages
        // from different groups line up.
        m_voltageDecimals = std::max(m_voltageDecimals, VoltageDecimals(rows));
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_places.push_back({g, i});
    }
    endResetModel();
}

void TClassReadingsModel::ShowTrueCharges()
{
    // A second call must not announce the same columns again. There is no way back, and Show
    // leaves the flag alone, so the columns stay when the files are read again.
    if (m_trueCharges)
        return;
    // Qt takes the last column inclusively, hence the minus one. The flag changes between begin
    // and end because columnCount depends on it.
    beginInsertColumns({}, PupilColumnCount, TeacherColumnCount - 1);
    m_trueCharges = true;
    endInsertColumns();
}

int TClassReadingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_places.size());
}

int TClassReadingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_trueCharges ? TeacherColumnCount : PupilColumnCount;
}

std::optional<TRowColumn> TClassReadingsModel::RowColumnAt(int column) const
{
    // Column 0 is the group's name and has no entry, so table column 1 is entry 0 of the pupils'
    // list. The teacher's list starts again at 0 from PupilColumnCount. TrueChargeColumn gets no
    // value either, so callers must deal with these two columns before they use the result.
    if (column >= 1 && column < PupilColumnCount)
        return kClassTableColumns[static_cast<std::size_t>(column - 1)];
    if (column >= PupilColumnCount && column < TrueChargeColumn)
        return kTeacherTableColumns[static_cast<std::size_t>(column - PupilColumnCount)];
    return std::nullopt;
}

QVariant TClassReadingsModel::data(const QModelIndex& index, int role) const
{
    // Checking against columnCount keeps the teacher's columns empty until ShowTrueCharges has
    // been called.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // A view asks a cell for a dozen roles as it paints it: the reading's cells only for these.
    if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole && role != Qt::ForegroundRole && role != Qt::ToolTipRole)
        return {};
    const TPlace place = m_places[static_cast<std::size_t>(index.row())];
    const TGroupLog& group = m_shown->Groups[place.Group];
    const TMeasurement& reading = group.Rows[place.Row];
    // Reasons runs parallel to the group's rows, so one row number serves both.
    const TLeftOut reason = m_shown->Summary.Groups[place.Group].Reasons[place.Row];
    const TRowCells cells = RowCells(group.Rows, place.Row, reason, 0, m_voltageDecimals, true);
    const std::optional<TRowColumn> shown = RowColumnAt(index.column());
    // The droplet's true charge in e, marked where the group's q/e lies nearer another whole number.
    const std::optional<long> truth = index.column() == TrueChargeColumn ? TrueChargeNumber(reading) : std::nullopt;
    // With a true charge of 2, a q/e of 2.4 rounds to 2 and passes, while 2.6 rounds to 3 and is
    // marked. Without a q/e nothing is marked, and as the truth is worked out for its own column
    // alone, no other cell turns red.
    const bool missed = truth && cells.Multiple && std::lround(cells.Multiple->Value) != *truth;
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == GroupColumn)
            return GroupText(group);
        if (index.column() == TrueChargeColumn)
            return truth ? QStringLiteral("%1 e").arg(FixedNumberText(static_cast<double>(*truth), 0)) : QStringLiteral("–");
        if (shown == TRowColumn::InEstimate) // a group left out counts none of its readings
            return cells.InEstimate && group.Included ? Texts::tr("ja") : Texts::tr("nein");
        // The group and true charge columns have returned above, so `shown` holds a column here.
        return Shown(RowNumber(reading, cells, *shown)); // a number, or nothing
    case Qt::TextAlignmentRole:
        // Centres the dash that stands for no value; real charges are aligned right like the other
        // numbers.
        if (index.column() == TrueChargeColumn && !truth)
            return int(Qt::AlignCenter);
        return index.column() == GroupColumn || shown == TRowColumn::InEstimate ? kLeft : kRight;
    case Qt::ForegroundRole:
        return missed ? QVariant(QBrush(kConcernColour)) : QVariant();
    case Qt::ToolTipRole:
        if (index.column() != TrueChargeColumn)
            return {};
        if (!truth)
            return Texts::tr("Nur aus einer Messung beim Anklicken ohne brownsche Bewegung lässt sich die wahre "
                             "Ladung berechnen, nicht aus einer Fallzeit oder dem gerundeten r eines CSV-Exports.");
        // A missed reading has a q/e by definition, so Multiple can be read here without another
        // test.
        if (missed)
            return Texts::tr("Die Gruppe fand q/e = %1: Das Tröpfchen schwebte nicht genau genug.")
                .arg(FixedNumberText(cells.Multiple->Value, cells.Multiple->Decimals));
        return {};
    default:
        return {};
    }
}

QVariant TClassReadingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The limit is the current column count, so the teacher's titles appear only along with their
    // columns.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::ToolTipRole && section == TrueChargeColumn)
        return Texts::tr("Nur für die Lehrkraft (--teacher): die Ladung, die das Tröpfchen wirklich trug, aus "
                         "U, r und Drift der Messung berechnet. Rot: q/e der Gruppe liegt näher an einer anderen "
                         "ganzen Zahl.");
    if (role != Qt::DisplayRole)
        return {};
    if (section == GroupColumn)
        return Texts::tr("Gruppe");
    if (section == TrueChargeColumn)
        return Texts::tr("wahre Ladung");
    // The two columns without an entry in RowColumnAt are answered above, which is what allows the
    // dereference.
    return RowColumnTitle(*RowColumnAt(section));
}

QString ClassLine(const TClassShown& shown)
{
    if (shown.Groups.empty())
        return Texts::tr("Noch keine Protokolle: Füge die gespeicherten Protokolle der Gruppen hinzu "
                         "oder beobachte den Ordner, in dem sie speichern.");
    const TClassSummary& summary = shown.Summary;
    QString line = Texts::tr("Klasse: %1").arg(EstimateText(summary.Class, summary.LeftOut, {}, summary.Limit));
    // MainConcern is a group's index, valid for the groups and for their summaries alike. It adds
    // a second line that names this one group; without it the estimate stands alone.
    if (const std::optional<std::size_t> main = summary.MainConcern)
        line += QLatin1Char('\n') + Texts::tr("Zu prüfen, vor allem %1: %2.")
                                         .arg(GroupText(shown.Groups[*main]), ConcernText(summary.Groups[*main].Concern));
    return line;
}
