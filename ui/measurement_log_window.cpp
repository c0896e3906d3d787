// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurement_log_window.h"

#include "ui/charge_histogram.h"
#include "ui/csv_export.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

enum Column { NumberColumn, VoltageColumn, RadiusColumn, ChargeColumn, MultipleColumn, DriftColumn, ColumnCount };

// A spread of single estimates above this share of e means the charges are no clear multiples.
constexpr double kWideSpread = 0.03;

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString Number(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

} // namespace

TMeasurementLogWindow::TMeasurementLogWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Messprotokoll"));
    resize(640, 620);

    Table = new QTableWidget(0, ColumnCount, this);
    Table->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("U in V"), QStringLiteral("r in µm"),
                                      QStringLiteral("q in 10⁻¹⁹ C"), QStringLiteral("q/e"),
                                      QStringLiteral("Drift in µm/s")});
    Table->verticalHeader()->hide();
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Table->horizontalHeaderItem(DriftColumn)->setToolTip(
        QStringLiteral("Senkrechte Geschwindigkeit beim Anklicken, positiv nach oben: je näher an 0, desto besser schwebte das Tröpfchen."));

    SnapshotLabel = new QLabel(this);
    AddButton = new QPushButton(QStringLiteral("Messung übernehmen"), this);
    DeleteButton = new QPushButton(QStringLiteral("Zeile löschen"), this);
    HideChargesBox = new QCheckBox(QStringLiteral("Ladungen ausblenden"), this);
    ExportButton = new QPushButton(QStringLiteral("Exportieren…"), this);
    Histogram = new TChargeHistogram(this);
    EstimateLabel = new QLabel(this);
    EstimateLabel->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton);
    buttons->addWidget(DeleteButton);
    buttons->addWidget(HideChargesBox);
    buttons->addStretch();
    buttons->addWidget(ExportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SnapshotLabel);
    layout->addLayout(buttons);
    layout->addWidget(Table, 2);
    layout->addWidget(Histogram, 1);
    layout->addWidget(EstimateLabel);

    connect(AddButton, &QPushButton::clicked, this, &TMeasurementLogWindow::AddSnapshot);
    connect(DeleteButton, &QPushButton::clicked, this, &TMeasurementLogWindow::DeleteSelectedRows);
    connect(ExportButton, &QPushButton::clicked, this, &TMeasurementLogWindow::Export);
    connect(HideChargesBox, &QCheckBox::toggled, this, &TMeasurementLogWindow::Refresh);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, Table);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TMeasurementLogWindow::DeleteSelectedRows);
    Refresh();
}

void TMeasurementLogWindow::SetSnapshot(double voltage, double radius, double drift)
{
    m_snapshot = TMeasurement{0, voltage, radius, drift};
    m_snapshotTaken = false;
    Refresh();
}

void TMeasurementLogWindow::AddSnapshot()
{
    if (!m_snapshot || m_snapshotTaken)
        return;
    TMeasurement row = *m_snapshot;
    row.Number = m_nextNumber++;
    m_measurements.push_back(row);
    m_snapshotTaken = true;
    Refresh();
    Table->scrollToBottom();
}

void TMeasurementLogWindow::DeleteSelectedRows()
{
    std::vector<int> rows;
    for (const QModelIndex& index : Table->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows)
        m_measurements.erase(m_measurements.begin() + row);
    Refresh();
}

void TMeasurementLogWindow::Export()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Messprotokoll exportieren"),
                                                      QStringLiteral("Messprotokoll.csv"),
                                                      QStringLiteral("CSV-Dateien (*.csv)"));
    if (path.isEmpty())
        return;
    const QString error = ExportMeasurementsCsv(path, m_measurements, !HideChargesBox->isChecked());
    if (!error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Export fehlgeschlagen"),
                             QStringLiteral("Das Messprotokoll konnte nicht gespeichert werden:\n%1").arg(error));
}

std::vector<double> TMeasurementLogWindow::Charges() const
{
    std::vector<double> charges;
    for (const TMeasurement& m : m_measurements)
        if (const auto q = ChargeOf(m.Voltage, m.Radius))
            charges.push_back(*q);
    return charges;
}

void TMeasurementLogWindow::UpdateAddButton()
{
    AddButton->setEnabled(m_snapshot && !m_snapshotTaken);
    if (!m_snapshot)
        AddButton->setToolTip(QStringLiteral("Noch keine Messung: Klicke zuerst ein Tröpfchen in der Lupe an."));
    else if (m_snapshotTaken)
        AddButton->setToolTip(QStringLiteral("Diese Messung steht schon im Protokoll. Klicke ein Tröpfchen erneut an."));
    else
        AddButton->setToolTip(QStringLiteral("Die letzte Messung als Zeile ins Protokoll übernehmen."));
}

void TMeasurementLogWindow::Refresh()
{
    UpdateAddButton();
    if (m_snapshot)
        SnapshotLabel->setText(QStringLiteral("Letzte Messung: U = %1 V, r = %2 µm, Drift = %3 µm/s")
                                   .arg(Number(m_snapshot->Voltage, 0), Number(m_snapshot->Radius * 1e6, 2),
                                        Number(m_snapshot->Drift * 1e6, 2)));
    else
        SnapshotLabel->setText(QStringLiteral("Noch keine Messung: Klicke ein schwebendes Tröpfchen in der Lupe an."));

    Table->setRowCount(static_cast<int>(m_measurements.size()));
    for (int row = 0; row < Table->rowCount(); ++row) {
        const TMeasurement& m = m_measurements[static_cast<std::size_t>(row)];
        Table->setItem(row, NumberColumn, Cell(QString::number(m.Number)));
        Table->setItem(row, VoltageColumn, Cell(Number(m.Voltage, 0)));
        Table->setItem(row, RadiusColumn, Cell(Number(m.Radius * 1e6, 2)));
        if (const auto q = ChargeOf(m.Voltage, m.Radius)) {
            Table->setItem(row, ChargeColumn, Cell(Number(*q * 1e19, 3)));
            Table->setItem(row, MultipleColumn, Cell(Number(*q / kElementaryCharge, 2)));
        } else {
            auto* none = Cell(QStringLiteral("nicht bestimmbar"));
            none->setToolTip(QStringLiteral("Bei 0 V hält keine elektrische Kraft das Tröpfchen: q = … / U ist nicht bestimmt."));
            Table->setItem(row, ChargeColumn, none);
            Table->setItem(row, MultipleColumn, Cell(QStringLiteral("–")));
        }
        Table->setItem(row, DriftColumn, Cell(Number(m.Drift * 1e6, 2)));
    }
    const bool hide = HideChargesBox->isChecked();
    Table->setColumnHidden(ChargeColumn, hide);
    Table->setColumnHidden(MultipleColumn, hide);
    DeleteButton->setEnabled(!m_measurements.empty());
    ExportButton->setEnabled(!m_measurements.empty());

    const std::vector<double> charges = Charges();
    Histogram->SetCharges(charges);
    Histogram->setVisible(!hide);
    EstimateLabel->setVisible(!hide);
    if (charges.size() < 3) {
        EstimateLabel->setText(QStringLiteral("Eine Schätzung der Elementarladung erscheint ab drei Messungen mit Ladung."));
        return;
    }
    const auto estimate = EstimateElementaryCharge(charges);
    QString text = QStringLiteral("Schätzung der Elementarladung aus %1 Messungen: e ≈ (%2 ± %3) · 10⁻¹⁹ C")
                       .arg(estimate->Readings)
                       .arg(Number(estimate->ElementaryCharge * 1e19, 3), Number(estimate->Spread * 1e19, 3));
    if (estimate->Spread > kWideSpread * estimate->ElementaryCharge)
        text += QStringLiteral(" – die Ladungen streuen stark und passen schlecht zu Vielfachen einer Ladung.");
    EstimateLabel->setText(text);
}
