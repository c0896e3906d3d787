// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results as the window shows them: each group's row, every reading, the files it cannot read.
#include "ui/class_results/class_results_window.h"
#include "ui/shared/texts.h"

#include "model/charge_histogram.h"
#include "model/reading_uncertainty.h"
#include "model/row_cells.h"
#include "model/true_charge.h"
#include "ui/class_results/class_histogram.h"
#include "ui/reports_exports/csv_export.h"
#include "ui/reports_exports/spreadsheet_export.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/log/log_file_dialogs.h"
#include "ui/log/log_window_texts.h"
#include "ui/shared/outside_text.h"
#include "ui/reports_exports/report_document.h"
#include "ui/reports_exports/report_texts.h"
#include "ui/shared/shown_numbers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {


QString ValueText(const TChargeEstimate& estimate)
{
    const std::optional<TChargeCandidate> e = SingleValue(estimate);
    if (!e)
        return QStringLiteral("–");
    return Texts::tr("%1 ± %2").arg(FixedNumberText(e->ElementaryCharge * 1e19, 3),
                                    FixedNumberText(e->StandardError * 1e19, 3));
}

QString AgreementText(const TGroupResult& result)
{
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

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

// The teacher's columns, after the six every window shows: the group's q/e and drift, to judge a
// reading by, and the droplet's true charge.
constexpr int kMultipleColumn = 6;
constexpr int kDriftColumn = 7;
constexpr int kTrueChargeColumn = 8;

// The droplet's true charge in e, marked where the group's q/e lies nearer another whole number.
QTableWidgetItem* TrueChargeCell(const TMeasurement& reading, const TRowCells& cells)
{
    const std::optional<long> truth = TrueChargeNumber(reading);
    if (!truth) {
        QTableWidgetItem* none = Cell(QStringLiteral("–"), Qt::AlignCenter);
        none->setToolTip(Texts::tr("Nur aus einer Messung beim Anklicken ohne brownsche Bewegung lässt sich die wahre "
                                   "Ladung berechnen, nicht aus einer Fallzeit oder dem gerundeten r eines CSV-Exports."));
        return none;
    }
    QTableWidgetItem* item = Cell(QStringLiteral("%1 e").arg(FixedNumberText(static_cast<double>(*truth), 0)),
                                  Qt::AlignRight | Qt::AlignVCenter);
    if (cells.Multiple && std::lround(cells.Multiple->Value) != *truth) {
        item->setForeground(QColor(0xa0, 0, 0));
        item->setToolTip(Texts::tr("Die Gruppe fand q/e = %1: Das Tröpfchen schwebte nicht genau genug.")
                             .arg(FixedNumberText(cells.Multiple->Value, cells.Multiple->Decimals)));
    }
    return item;
}

} // namespace

void TClassResultsWindow::ShowGroups(std::vector<TClassFiles::TRepeat>& repeats)
{
    std::vector<std::size_t> places;
    const std::vector<TGroupLog> groups = m_files.Groups(&places, &repeats);
    const TClassResults results = PoolClassResults(groups);
    GroupTable->setRowCount(static_cast<int>(groups.size()));
    std::vector<std::vector<double>> charges;
    std::vector<TMeasurement> included;
    std::vector<TLeftOut> reasons;
    TLeftOutCounts leftOut;
    std::vector<TGroupConcern> concerns;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int row = static_cast<int>(g);
        const TGroupLog& group = groups[g];
        const TGroupResult& result = results.Groups[g];
        const std::vector<TLeftOut> why = WhyLeftOut(group.Rows);
        const TLeftOutCounts groupLeftOut = CountLeftOut(why);
        charges.push_back(group.Included ? HistogramCharges(group.Rows, why) : std::vector<double>{});
        if (group.Included) {
            included.insert(included.end(), group.Rows.begin(), group.Rows.end());
            reasons.insert(reasons.end(), why.begin(), why.end());
            leftOut += groupLeftOut;
        }
        auto* name = new QTableWidgetItem(OutsideText(QString::fromStdString(group.Group)));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        name->setCheckState(group.Included ? Qt::Checked : Qt::Unchecked);
        name->setData(Qt::DecorationRole, TClassHistogram::GroupColour(g));
        name->setData(Qt::UserRole, static_cast<int>(places[g]));
        name->setToolTip(Texts::tr("Angehakt: zählt in der Schätzung der Klasse."));
        GroupTable->setItem(row, GroupNameColumn, name);
        GroupTable->setItem(row, ReadingsColumn, Cell(QString::number(result.Estimate.Readings), Qt::AlignRight | Qt::AlignVCenter));
        QTableWidgetItem* value = Cell(ValueText(result.Estimate), Qt::AlignRight | Qt::AlignVCenter);
        value->setToolTip(EstimateText(result.Estimate, groupLeftOut, {}, MainLimit(group.Rows, why)));
        GroupTable->setItem(row, ChargeColumn, value);
        const TGroupConcern concern = ConcernOf(group, result);
        concerns.push_back(concern);
        QTableWidgetItem* agreement = Cell(AgreementText(result));
        // Short in the row (the value's "–" says already that there is none of its own).
        if (concern.MovingCounted > 0) {
            const QString moving = Texts::tr("%n bewegte mitgezählt", nullptr, concern.MovingCounted);
            agreement->setText(concern.NoOwnValue ? moving : Texts::tr("%1; %2").arg(agreement->text(), moving));
        }
        if (group.Included && concern.Any() && result.Agreement != TAgreement::Disagrees) {
            agreement->setForeground(QColor(0xa0, 0, 0));
            agreement->setToolTip(Texts::tr("Zählt in der Schätzung der Klasse mit: %1. Messungen der Gruppe prüfen "
                                            "oder den Haken entfernen.").arg(ConcernText(concern)));
        }
        if (result.Agreement == TAgreement::Disagrees) {
            agreement->setForeground(QColor(0xa0, 0, 0));
            QFont bold = agreement->font();
            bold.setBold(true);
            agreement->setFont(bold);
            agreement->setToolTip(Texts::tr("Der Wert dieser Gruppe weicht um mehr als das %1-Fache der gemeinsamen "
                                            "Unsicherheit vom mittleren Wert der Gruppen ab: Messungen prüfen.")
                                      .arg(kAgreementDeviations));
        }
        GroupTable->setItem(row, AgreementColumn, agreement);
        QTableWidgetItem* file = Cell(OutsideText(QFileInfo(m_files.Files()[places[g]].Path).fileName()));
        if (m_files.Files()[places[g]].Reading.FromCsv) {
            file->setText(Texts::tr("%1 (CSV)").arg(file->text()));
            file->setToolTip(Texts::tr("Aus einem CSV-Export: r nur auf 0,01 µm gerundet, das zählt in der "
                                       "Unsicherheit. Das gespeicherte Protokoll der Gruppe ist genauer."));
        }
        GroupTable->setItem(row, FileColumn, file);
    }
    GroupTable->resizeColumnsToContents();
    m_charges = charges;
    Histogram->SetGroups(std::move(charges));
    ShowReadings(groups);
    if (groups.empty()) {
        ClassLabel->setText(Texts::tr("Noch keine Protokolle: Füge die gespeicherten Protokolle der Gruppen hinzu "
                                      "oder beobachte den Ordner, in dem sie speichern."));
        return;
    }
    QString line = Texts::tr("Klasse: %1").arg(EstimateText(results.Class, leftOut, {}, MainLimit(included, reasons)));
    if (const std::optional<std::size_t> main = MainConcern(groups, concerns))
        line += QLatin1Char('\n') + Texts::tr("Zu prüfen, vor allem %1: %2.")
                                         .arg(OutsideText(QString::fromStdString(groups[*main].Group)),
                                              ConcernText(concerns[*main]));
    ClassLabel->setText(line);
}

void TClassResultsWindow::ShowReadings(const std::vector<TGroupLog>& groups)
{
    int count = 0;
    int decimals = 0; // one format for the whole U column: tenths if any group set them
    for (const TGroupLog& group : groups) {
        count += static_cast<int>(group.Rows.size());
        decimals = std::max(decimals, VoltageDecimals(group.Rows));
    }
    ReadingTable->setRowCount(count);
    int row = 0;
    for (const TGroupLog& group : groups) {
        const std::vector<TLeftOut> why = WhyLeftOut(group.Rows);
        for (std::size_t i = 0; i < group.Rows.size(); ++i, ++row) {
            const TRowCells cells = RowCells(group.Rows, i, why[i], 0, decimals, true);
            const auto right = Qt::AlignRight | Qt::AlignVCenter;
            ReadingTable->setItem(row, 0, Cell(OutsideText(QString::fromStdString(group.Group))));
            ReadingTable->setItem(row, 1, Cell(QString::number(cells.Number), right));
            ReadingTable->setItem(row, 2, Cell(FixedNumberText(cells.Voltage.Value, cells.Voltage.Decimals), right));
            ReadingTable->setItem(row, 3, Cell(FixedNumberText(cells.Radius.Value, cells.Radius.Decimals), right));
            ReadingTable->setItem(row, 4, Cell(cells.Charge ? FixedNumberText(cells.Charge->Value, cells.Charge->Decimals)
                                                            : QString(), right));
            ReadingTable->setItem(row, 5, Cell(cells.InEstimate && group.Included ? Texts::tr("ja") : Texts::tr("nein")));
            if (m_trueCharges) {
                ReadingTable->setItem(row, kMultipleColumn,
                                      Cell(cells.Multiple ? FixedNumberText(cells.Multiple->Value, cells.Multiple->Decimals)
                                                          : QString(), right));
                ReadingTable->setItem(row, kDriftColumn,
                                      Cell(cells.Drift ? FixedNumberText(cells.Drift->Value, cells.Drift->Decimals)
                                                       : QString(), right));
                ReadingTable->setItem(row, kTrueChargeColumn, TrueChargeCell(group.Rows[i], cells));
            }
        }
    }
    ReadingTable->resizeColumnsToContents();
}

void TClassResultsWindow::ShowProblems(const std::vector<TClassFiles::TRepeat>& repeats)
{
    QStringList problems;
    QStringList once;
    for (const TClassFiles::TFile& file : m_files.Files()) {
        if (!file.SameFileAs.isEmpty())
            once << Texts::tr("„%1“ ist dieselbe Datei wie „%2“ (ein zweiter Name für sie).")
                        .arg(OutsidePath(file.Path), OutsidePath(file.SameFileAs));
        else if (!file.Reading)
            problems << GroupFileProblemText(file.Path, file.Reading);
    }
    for (const TClassFiles::TRepeat& repeat : repeats) {
        const TClassFiles::TFile& file = m_files.Files()[repeat.File];
        const TClassFiles::TFile& counted = m_files.Files()[repeat.Counted];
        once << Texts::tr("„%1“ wiederholt die Gruppe „%2“ aus „%3“.")
                    .arg(OutsidePath(file.Path), OutsideText(m_files.GroupName(counted)), OutsidePath(counted.Path));
    }
    QStringList lines;
    if (!problems.isEmpty())
        lines << Texts::tr("Nicht gelesen:\n%1").arg(problems.join(QLatin1Char('\n')));
    if (!once.isEmpty())
        lines << Texts::tr("Nur einmal gezählt:\n%1").arg(once.join(QLatin1Char('\n')));
    ProblemLabel->setText(lines.join(QLatin1Char('\n')));
    ProblemLabel->setVisible(!lines.isEmpty());
}

void TClassResultsWindow::ShowTrueCharges()
{
    if (m_trueCharges)
        return;
    m_trueCharges = true;
    ReadingTable->setColumnCount(kTrueChargeColumn + 1);
    ReadingTable->setHorizontalHeaderItem(kMultipleColumn, new QTableWidgetItem(Texts::tr("q/e")));
    ReadingTable->setHorizontalHeaderItem(kDriftColumn, new QTableWidgetItem(Texts::tr("Drift in µm/s")));
    auto* header = new QTableWidgetItem(Texts::tr("wahre Ladung"));
    header->setToolTip(Texts::tr("Nur für die Lehrkraft (--teacher): die Ladung, die das Tröpfchen wirklich trug, aus "
                                 "U, r und Drift der Messung berechnet. Rot: q/e der Gruppe liegt näher an einer anderen "
                                 "ganzen Zahl."));
    ReadingTable->setHorizontalHeaderItem(kTrueChargeColumn, header);
    Update();
}
