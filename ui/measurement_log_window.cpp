// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measurement_log_window.h"

#include "model/simulated_clock.h"
#include "ui/charge_histogram.h"
#include "ui/csv_export.h"
#include "ui/shown_numbers.h"

#include <QCheckBox>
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
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

enum Column {
    NumberColumn, VoltageColumn, RadiusColumn, ChargeColumn, MultipleColumn, DriftColumn, FlagColumn, MethodColumn,
    SameDropletColumn, ColumnCount
};

// Single values q/n scattering by more than this share of e mean the charges are no clear multiples.
constexpr double kWideScatter = 0.03;

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString Rows(std::size_t n)
{
    return n == 1 ? QStringLiteral("1 Zeile") : QStringLiteral("%1 Zeilen").arg(n);
}

} // namespace

TMeasurementLogWindow::TMeasurementLogWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Messprotokoll"));
    resize(900, 420);
    ChooseExportPath = [this] {
        QFileDialog dialog(this, QStringLiteral("Messprotokoll exportieren"), QStringLiteral("Messprotokoll.csv"),
                           QStringLiteral("CSV-Dateien (*.csv)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };

    Table = new QTableWidget(0, ColumnCount, this);
    Table->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("U in V"), QStringLiteral("r in µm"),
                                      QStringLiteral("q in 10⁻¹⁹ C"), QStringLiteral("q/e"),
                                      QStringLiteral("Drift in µm/s"), QStringLiteral("Hinweis"), QStringLiteral("r aus"),
                                      QStringLiteral("gleiches Tröpfchen")});
    Table->verticalHeader()->hide();
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->horizontalHeaderItem(MethodColumn)->setToolTip(
        QStringLiteral("Woher der Radius stammt: „Klick“ – beim Anklicken abgelesen, „Fallzeit“ – mit der Fallmethode gemessen."));
    Table->horizontalHeaderItem(SameDropletColumn)->setToolTip(
        QStringLiteral("Dasselbe Tröpfchen bei zwei Spannungen (etwa nach einer Ladungsänderung durch die Röntgenquelle): "
                       "U₁/U₂ steht neben n₂/n₁."));
    Table->horizontalHeaderItem(DriftColumn)->setToolTip(
        QStringLiteral("Senkrechte Geschwindigkeit beim Anklicken, positiv nach oben: je näher an 0, desto besser schwebte das Tröpfchen."));
    Table->horizontalHeaderItem(FlagColumn)->setToolTip(
        QStringLiteral("„bewegt sich“: schneller als %1 µm/s – das Tröpfchen schwebte nicht (etwa 1 V neben dem Schwebepunkt). "
                       "Solche Messungen zählen nur, wenn sie angehakt sind.")
            .arg(FixedNumberText(kFloatingDriftLimit * 1e6, 1)));

    SnapshotLabel = new QLabel(this);
    SnapshotLabel->setWordWrap(true);
    AddButton = new QPushButton(QStringLiteral("Messung übernehmen"), this);
    DeleteButton = new QPushButton(QStringLiteral("Zeile löschen"), this);
    DeleteButton->setToolTip(QStringLiteral("Die markierten Zeilen löschen (Entf). Strg+Z holt sie zurück."));
    HideChargesBox = new QCheckBox(QStringLiteral("Ladungen ausblenden"), this);
    ExportButton = new QPushButton(QStringLiteral("Exportieren…"), this);
    auto* fallLabel = new QLabel(QStringLiteral("Fallmethode: gefallen über"), this);
    FallGapsBox = new QSpinBox(this);
    FallGapsBox->setRange(1, 6);
    FallGapsBox->setSuffix(QStringLiteral(" Linienabstände"));
    FallGapsBox->setAccessibleName(QStringLiteral("Gefallene Linienabstände"));
    fallLabel->setBuddy(FallGapsBox);
    FallButton = new QPushButton(QStringLiteral("Fallzeit übernehmen"), this);
    FallButton->setToolTip(QStringLiteral("r aus der Zeit der Stoppuhr (bei 0 V gemessen), U aus dem letzten Klick auf das schwebende Tröpfchen."));
    Histogram = new TChargeHistogram(this);
    Histogram->setAccessibleName(QStringLiteral("Histogramm von q/e"));
    HistogramNote = new QLabel(this);
    EstimateLabel = new QLabel(this);
    EstimateLabel->setWordWrap(true);
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton);
    buttons->addWidget(DeleteButton);
    buttons->addWidget(HideChargesBox);
    buttons->addStretch();
    buttons->addWidget(ExportButton);
    auto* tableColumn = new QVBoxLayout;
    tableColumn->addWidget(SnapshotLabel);
    tableColumn->addLayout(buttons);
    auto* fallRow = new QHBoxLayout;
    fallRow->addWidget(fallLabel);
    fallRow->addWidget(FallGapsBox);
    fallRow->addWidget(FallButton);
    fallRow->addStretch();
    tableColumn->addLayout(fallRow);
    tableColumn->addWidget(Table, 1);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(Histogram, 1);
    chartColumn->addWidget(HistogramNote);
    chartColumn->addWidget(EstimateLabel);
    auto* columns = new QHBoxLayout;
    columns->addLayout(tableColumn, 2);
    columns->addLayout(chartColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(StatusLabel);

    connect(AddButton, &QPushButton::clicked, this, &TMeasurementLogWindow::AddSnapshot);
    connect(DeleteButton, &QPushButton::clicked, this, &TMeasurementLogWindow::DeleteSelectedRows);
    connect(ExportButton, &QPushButton::clicked, this, &TMeasurementLogWindow::Export);
    connect(FallButton, &QPushButton::clicked, this, [this] { TakeFallMeasurement(FallGapsBox->value()); });
    connect(HideChargesBox, &QCheckBox::toggled, this, &TMeasurementLogWindow::Refresh);
    connect(Table, &QTableWidget::itemChanged, this, &TMeasurementLogWindow::RowFlagChanged);
    connect(Table, &QTableWidget::itemSelectionChanged, this,
            [this] { DeleteButton->setEnabled(Table->selectionModel()->hasSelection()); });
    auto* deleteKey = new QShortcut(QKeySequence::Delete, Table);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TMeasurementLogWindow::DeleteSelectedRows);
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &TMeasurementLogWindow::UndoDelete);
    Refresh();
}

void TMeasurementLogWindow::PlaceBeside(const QWidget& main, const QRect& layout)
{
    const QRect area = main.screen() ? main.screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QRect used(main.mapToGlobal(layout.topLeft()), layout.size());
    constexpr int kGap = 8;
    constexpr int kTitleBar = 32; // room for the window manager's frame above the client area
    if (area.right() - used.right() >= 560) {
        setGeometry(used.right() + kGap, used.top(), std::min(900, area.right() - used.right() - 2 * kGap),
                    std::min(used.height(), area.bottom() - used.top()));
    } else if (area.bottom() - used.bottom() >= 240) {
        const int top = used.bottom() + kGap + kTitleBar;
        setGeometry(used.left(), top, std::min(used.width(), area.width()), area.bottom() - top - kGap);
    } else {
        // No free room: over the bottom right of the screen, where it hides the least of the lens.
        move(area.right() - width() - kGap, area.bottom() - height() - kGap);
    }
}

void TMeasurementLogWindow::SetSnapshot(double voltage, double radius, double drift, std::uint64_t droplet)
{
    m_snapshot = TMeasurement{0, voltage, radius, drift, droplet, false};
    m_snapshotTaken = false;
    Refresh();
}

QString TMeasurementLogWindow::WhyNotTaken() const
{
    if (!m_snapshot)
        return QStringLiteral("Noch keine Messung: Klicke zuerst ein Tröpfchen in der Lupe an.");
    if (m_snapshotTaken)
        return QStringLiteral("Diese Messung steht schon im Protokoll. Klicke ein Tröpfchen erneut an.");
    if (m_snapshot->Radius <= 0)
        return QStringLiteral("Kein Radius: Beim Anklicken wird er nicht angezeigt. Miss ihn mit der Fallmethode "
                              "(Stoppuhr, dann „Fallzeit übernehmen“).");
    return SameDropletReason();
}

QString TMeasurementLogWindow::SameDropletReason() const
{
    if (m_snapshot->Droplet != 0) {
        const auto same = std::find_if(m_measurements.begin(), m_measurements.end(), [this](const TMeasurement& m) {
            return m.Droplet == m_snapshot->Droplet && m.Voltage == m_snapshot->Voltage;
        });
        if (same != m_measurements.end())
            return QStringLiteral("Dieses Tröpfchen steht bei %1 V schon im Protokoll (Nr. %2). "
                                  "Miss es bei einer anderen Spannung oder wähle ein anderes.")
                .arg(FixedNumberText(same->Voltage, 0))
                .arg(same->Number);
    }
    return {};
}

QString TMeasurementLogWindow::SameDropletText(std::size_t row) const
{
    // The same droplet taken before at another voltage, with both charges known.
    const TMeasurement& now = m_measurements[row];
    if (now.Droplet == 0)
        return {};
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
        const TMeasurement& before = m_measurements[earlier];
        if (before.Droplet != now.Droplet || before.Voltage == now.Voltage || before.Voltage == 0 || now.Voltage == 0)
            continue;
        QString text = QStringLiteral("Nr. %1: U₁/U₂ = %2")
                           .arg(before.Number)
                           .arg(FixedNumberText(before.Voltage / now.Voltage, 2));
        const auto q1 = ChargeOf(before.Voltage, before.Radius);
        const auto q2 = ChargeOf(now.Voltage, now.Radius);
        if (!HideChargesBox->isChecked() && q1 && q2) {
            const long n1 = std::lround(*q1 / static_cast<double>(kElementaryCharge));
            const long n2 = std::lround(*q2 / static_cast<double>(kElementaryCharge));
            text += QStringLiteral(", n₂/n₁ = %1/%2").arg(n2).arg(n1);
        }
        return text;
    }
    return {};
}

QString TMeasurementLogWindow::WhyNoFallRow(int gaps) const
{
    if (!m_snapshot)
        return QStringLiteral("Kein Tröpfchen gewählt: Klicke das Tröpfchen an, wenn es schwebt.");
    if (gaps < 1 || gaps > 6)
        return QStringLiteral("Gib an, über wie viele Linienabstände (1 bis 6) das Tröpfchen gefallen ist.");
    if (!m_stopwatch || m_stopwatch->Running())
        return QStringLiteral("Die Stoppuhr läuft noch: Halte sie an, wenn das Tröpfchen die Linie erreicht.");
    if (m_stopwatch->Elapsed() <= 0)
        return QStringLiteral("Die Stoppuhr zeigt 0 s: Miss zuerst die Fallzeit bei 0 V.");
    if (m_snapshot->Voltage == 0)
        return QStringLiteral("Das Tröpfchen wurde bei 0 V angeklickt: Stelle die Schwebespannung ein und klicke es dann an.");
    if (m_snapshotTaken)
        return QStringLiteral("Diese Messung steht schon im Protokoll. Klicke ein Tröpfchen erneut an.");
    return SameDropletReason();
}

bool TMeasurementLogWindow::TakeFallMeasurement(int gaps)
{
    const QString why = WhyNoFallRow(gaps);
    if (!why.isEmpty()) {
        FallButton->setToolTip(why);
        StatusLabel->setText(QStringLiteral("Keine Zeile: %1").arg(why));
        return false;
    }
    TMeasurement row = *m_snapshot;
    row.Radius = static_cast<double>(FallMethodRadius(gaps * kScaleLineGap, m_stopwatch->Elapsed()));
    row.RadiusFromFall = true;
    row.Number = m_nextNumber++;
    m_measurements.push_back(row);
    m_snapshotTaken = true;
    m_unsaved = true;
    StatusLabel->setText(QStringLiteral("Messung Nr. %1 übernommen: r = %2 µm aus %3 in %4 s.")
                             .arg(row.Number)
                             .arg(FixedNumberText(row.Radius * 1e6, 2),
                                  gaps == 1 ? QStringLiteral("1 Linienabstand") : QStringLiteral("%1 Linienabständen").arg(gaps),
                                  FixedNumberText(static_cast<double>(m_stopwatch->Elapsed()), 2)));
    Refresh();
    Table->scrollToBottom();
    return true;
}

void TMeasurementLogWindow::AddSnapshot()
{
    if (!WhyNotTaken().isEmpty())
        return;
    TMeasurement row = *m_snapshot;
    row.Number = m_nextNumber++;
    m_measurements.push_back(row);
    m_snapshotTaken = true;
    m_unsaved = true;
    StatusLabel->setText(QStringLiteral("Messung Nr. %1 übernommen.").arg(row.Number));
    Refresh();
    Table->scrollToBottom();
}

void TMeasurementLogWindow::DeleteSelectedRows()
{
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : Table->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<std::size_t, TMeasurement>> deleted;
    for (std::size_t row : rows)
        deleted.emplace_back(row, m_measurements[row]);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_measurements.erase(m_measurements.begin() + static_cast<std::ptrdiff_t>(*it));
    m_deleted.push_back(std::move(deleted));
    m_unsaved = true;
    StatusLabel->setText(QStringLiteral("%1 gelöscht – Strg+Z holt sie zurück.").arg(Rows(rows.size())));
    Table->clearSelection();
    Refresh();
}

void TMeasurementLogWindow::UndoDelete()
{
    if (m_deleted.empty())
        return;
    const auto rows = std::move(m_deleted.back());
    m_deleted.pop_back();
    for (const auto& [place, measurement] : rows) // ascending places: each lands where it was
        m_measurements.insert(m_measurements.begin() + static_cast<std::ptrdiff_t>(std::min(place, m_measurements.size())),
                              measurement);
    m_unsaved = true;
    StatusLabel->setText(QStringLiteral("%1 wiederhergestellt.").arg(Rows(rows.size())));
    Refresh();
}

bool TMeasurementLogWindow::Export()
{
    const QString path = ChooseExportPath();
    if (path.isEmpty())
        return false;
    return ExportTo(path);
}

bool TMeasurementLogWindow::ExportTo(QString path)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const bool withCharges = !HideChargesBox->isChecked();
    const QString error = ExportMeasurementsCsv(path, m_measurements, withCharges, QLocale().decimalPoint());
    if (!error.isEmpty()) {
        StatusLabel->setText(QStringLiteral("Nicht gespeichert: %1").arg(error));
        QMessageBox::warning(this, QStringLiteral("Export fehlgeschlagen"),
                             QStringLiteral("Das Messprotokoll wurde nicht gespeichert.\n%1").arg(error));
        return false;
    }
    m_unsaved = false;
    StatusLabel->setText(QStringLiteral("%1 gespeichert in „%2“%3.")
                             .arg(Rows(m_measurements.size()), QDir::toNativeSeparators(path),
                                  withCharges ? QString() : QStringLiteral(" (ohne Ladungen)")));
    return true;
}

void TMeasurementLogWindow::RowFlagChanged(QTableWidgetItem* item)
{
    if (m_refreshing || item->column() != FlagColumn)
        return;
    const auto row = static_cast<std::size_t>(item->row());
    if (row >= m_measurements.size())
        return;
    m_measurements[row].IncludeAnyway = item->checkState() == Qt::Checked;
    m_unsaved = true;
    Refresh();
}

void TMeasurementLogWindow::UpdateAddButton()
{
    const QString why = WhyNotTaken();
    AddButton->setEnabled(why.isEmpty());
    AddButton->setToolTip(why.isEmpty() ? QStringLiteral("Die letzte Messung als Zeile ins Protokoll übernehmen.") : why);
}

void TMeasurementLogWindow::Refresh()
{
    m_refreshing = true;
    UpdateAddButton();
    if (m_snapshot) {
        const QString radius =
            m_snapshot->Radius > 0 ? FixedNumberText(m_snapshot->Radius * 1e6, 2) + QStringLiteral(" µm") : QStringLiteral("?");
        QString text = QStringLiteral("Letzte Messung: U = %1 V, r = %2, Drift = %3 µm/s")
                           .arg(FixedNumberText(m_snapshot->Voltage, 0), radius, FixedNumberText(m_snapshot->Drift * 1e6, 2));
        if (IsMoving(*m_snapshot))
            text += QStringLiteral(" – bewegt sich, schwebt nicht");
        SnapshotLabel->setText(text);
    } else {
        SnapshotLabel->setText(QStringLiteral("Noch keine Messung: Klicke ein schwebendes Tröpfchen in der Lupe an."));
    }

    std::vector<double> charges;
    int leftOut = 0;
    Table->setRowCount(static_cast<int>(m_measurements.size()));
    for (int row = 0; row < Table->rowCount(); ++row) {
        const TMeasurement& m = m_measurements[static_cast<std::size_t>(row)];
        Table->setItem(row, NumberColumn, Cell(QString::number(m.Number)));
        Table->setItem(row, VoltageColumn, Cell(FixedNumberText(m.Voltage, 0)));
        Table->setItem(row, RadiusColumn, Cell(FixedNumberText(m.Radius * 1e6, 2)));
        const auto q = ChargeOf(m.Voltage, m.Radius);
        if (q) {
            Table->setItem(row, ChargeColumn, Cell(FixedNumberText(*q * 1e19, 3)));
            Table->setItem(row, MultipleColumn, Cell(FixedNumberText(*q / static_cast<double>(kElementaryCharge), 2)));
        } else {
            auto* none = Cell(QStringLiteral("nicht bestimmbar"));
            none->setToolTip(QStringLiteral("Bei 0 V hält keine elektrische Kraft das Tröpfchen: q = … / U ist nicht bestimmt."));
            Table->setItem(row, ChargeColumn, none);
            Table->setItem(row, MultipleColumn, Cell(QStringLiteral("–")));
        }
        Table->setItem(row, DriftColumn, Cell(FixedNumberText(m.Drift * 1e6, 2)));
        auto* flag = new QTableWidgetItem;
        flag->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (IsMoving(m)) {
            flag->setText(QStringLiteral("bewegt sich"));
            flag->setFlags(flag->flags() | Qt::ItemIsUserCheckable);
            flag->setCheckState(m.IncludeAnyway ? Qt::Checked : Qt::Unchecked);
            flag->setToolTip(QStringLiteral("Angehakt: trotzdem in Histogramm und Schätzung mitzählen."));
        }
        Table->setItem(row, FlagColumn, flag);
        Table->setItem(row, MethodColumn, Cell(m.RadiusFromFall ? QStringLiteral("Fallzeit") : QStringLiteral("Klick")));
        Table->setItem(row, SameDropletColumn, Cell(SameDropletText(static_cast<std::size_t>(row))));
        if (q) {
            if (Counts(m))
                charges.push_back(*q);
            else
                ++leftOut;
        }
    }
    const bool hide = HideChargesBox->isChecked();
    Table->setColumnHidden(ChargeColumn, hide);
    Table->setColumnHidden(MultipleColumn, hide);
    DeleteButton->setEnabled(Table->selectionModel()->hasSelection());
    ExportButton->setEnabled(!m_measurements.empty());

    Histogram->SetCharges(charges);
    Histogram->setVisible(!hide);
    HistogramNote->setVisible(!hide && Histogram->Outside() > 0);
    HistogramNote->setText(Histogram->Outside() == 1
                               ? QStringLiteral("1 Messung liegt außerhalb von 0 bis 11 e und fehlt im Bild.")
                               : QStringLiteral("%1 Messungen liegen außerhalb von 0 bis 11 e und fehlen im Bild.")
                                     .arg(Histogram->Outside()));
    EstimateLabel->setVisible(!hide);
    UpdateEstimate(charges, leftOut);
    m_refreshing = false;
}

void TMeasurementLogWindow::UpdateEstimate(const std::vector<double>& charges, int leftOut)
{
    const QString notCounted =
        leftOut == 0 ? QString()
                     : QStringLiteral(" (%1 nicht mitgezählt: bewegt sich)").arg(leftOut == 1 ? QStringLiteral("1 Messung")
                                                                                             : QStringLiteral("%1 Messungen").arg(leftOut));
    const TChargeEstimate estimate = EstimateElementaryCharge(charges);
    using Outcome = TChargeEstimate::Outcome;
    QString text;
    switch (estimate.Result) {
    case Outcome::TooFewReadings:
        text = QStringLiteral("Eine Schätzung der Elementarladung erscheint ab drei Messungen mit Ladung");
        break;
    case Outcome::InvalidCharge:
        text = QStringLiteral("Keine Schätzung: Eine Ladung ist null oder negativ");
        break;
    case Outcome::NoFit:
        text = QStringLiteral("Keine Schätzung: Die Ladungen sind für keinen Wert zwischen 1,3 und 1,9 · 10⁻¹⁹ C "
                              "ganze Vielfache");
        break;
    case Outcome::Unique: {
        const TChargeCandidate& e = estimate.Candidates.front();
        text = QStringLiteral("Schätzung der Elementarladung aus %1 Messungen: e ≈ (%2 ± %3) · 10⁻¹⁹ C "
                              "(± Standardfehler des Mittelwerts)")
                   .arg(estimate.Readings)
                   .arg(FixedNumberText(e.ElementaryCharge * 1e19, 3), FixedNumberText(e.StandardError * 1e19, 3));
        if (e.Scatter > kWideScatter)
            text += QStringLiteral(" – die Ladungen streuen stark und passen schlecht zu Vielfachen einer Ladung");
        break;
    }
    case Outcome::Ambiguous: {
        std::vector<double> values;
        for (const TChargeCandidate& c : estimate.Candidates)
            values.push_back(c.ElementaryCharge);
        std::sort(values.begin(), values.end());
        QStringList shown;
        for (double v : values)
            shown << FixedNumberText(v * 1e19, 2);
        text = QStringLiteral("Die Messungen passen zu %1 · 10⁻¹⁹ C – miss Tröpfchen mit verschiedenen Ladungen")
                   .arg(shown.join(QStringLiteral(" / ")));
        break;
    }
    }
    EstimateLabel->setText(text + notCounted + QStringLiteral("."));
}
