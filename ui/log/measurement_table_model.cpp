// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/log/measurement_table_model.h"
#include "model/row_table.h"
#include "model/row_words.h"
#include "ui/shared/row_column_titles.h"
#include "ui/log/log_window_texts.h"

#include "model/reading_charge.h"
#include "model/row_cells.h"
#include "model/simulated_clock.h"
#include "ui/shared/texts.h"

#include "ui/shared/shown_numbers.h"

#include <QColor>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// A moving row's colour and mark, so that it stands out in the columns on screen even where the
// note's column is out of view (a small window): a dark orange, legible on white (contrast 6.5:1).
const QColor kMovingRowColour(160, 64, 0);

// An up-and-down arrow beside the row's number, drawn rather than a character that a font may lack.
QPixmap MovingMark()
{
    // Painted on the first call and then returned again, since data() asks for it whenever a
    // moving row's number cell is drawn. The first call needs a running QGuiApplication, as every
    // QPixmap does.
    static const QPixmap mark = [] {
        QPixmap pixmap(12, 14);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kMovingRowColour, 1.6));
        painter.drawLine(QPointF(6, 1.5), QPointF(6, 12.5));
        // Each arrowhead is an open line of three points whose middle one is an end of the shaft:
        // (6, 1.5) at the top and (6, 12.5) at the bottom, as y grows downwards.
        painter.drawPolyline(QPolygonF({QPointF(2.5, 5), QPointF(6, 1.5), QPointF(9.5, 5)}));
        painter.drawPolyline(QPolygonF({QPointF(2.5, 9), QPointF(6, 12.5), QPointF(9.5, 9)}));
        return pixmap;
    }();
    return mark;
}

} // namespace

namespace {

// False for an empty list. The constructor and LogChanged() use it to learn whether notes may
// depend on other rows.
bool AnyRepeated(const std::vector<TLeftOut>& reasons)
{
    return std::find(reasons.begin(), reasons.end(), TLeftOut::Repeated) != reasons.end();
}

} // namespace

// Texts and titles are looked up in kLogTableColumns, while tooltips, ticks and alignment compare
// with the Column enum. If the two orders drift apart, the build stops here instead of a tooltip
// landing on the wrong column.
static_assert(kLogTableColumns[TMeasurementTableModel::NumberColumn] == TRowColumn::Number &&
              kLogTableColumns[TMeasurementTableModel::VoltageColumn] == TRowColumn::Voltage &&
              kLogTableColumns[TMeasurementTableModel::RadiusColumn] == TRowColumn::Radius &&
              kLogTableColumns[TMeasurementTableModel::ChargeColumn] == TRowColumn::Charge &&
              kLogTableColumns[TMeasurementTableModel::MultipleColumn] == TRowColumn::Multiple &&
              kLogTableColumns[TMeasurementTableModel::DriftColumn] == TRowColumn::Drift &&
              kLogTableColumns[TMeasurementTableModel::FlagColumn] == TRowColumn::Note &&
              kLogTableColumns[TMeasurementTableModel::MethodColumn] == TRowColumn::RadiusFrom &&
              kLogTableColumns[TMeasurementTableModel::SameDropletColumn] == TRowColumn::SameDroplet);

TMeasurementTableModel::TMeasurementTableModel(TMeasurementLog& log, QObject* parent)
    : QAbstractTableModel(parent), m_log(log), m_voltageDecimals(VoltageDecimals(log.Rows()))
    , m_hadRepeats(AnyRepeated(log.LeftOut()))
{
    // Comes last, when the decimals and the repeat flag already hold the log's present state:
    // LogChanged() compares against both.
    m_observing = m_log.Observe(*this);
}

TMeasurementTableModel::~TMeasurementTableModel()
{
    // Ends the observation while the members are still alive, so that no callback reaches a model
    // half destroyed.
    m_observing.End();
}

void TMeasurementTableModel::SetChargesHidden(bool hidden)
{
    if (m_chargesHidden == hidden)
        return;
    m_chargesHidden = hidden;
    // The pairing text is built with this flag, so the cells of that column have to be fetched
    // again. The flag is set first because views may read the new text during the signal.
    PairingsChanged();
}

int TMeasurementTableModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell in the same way as for the top level. A table's cells
    // have none, hence 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(m_log.Rows().size());
}

int TMeasurementTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Supplies the translated phrases and the locale's decimal sign to PairingWordsOf, which works on
// std::string, so language and number format are settled here. The row is used as an index
// unchecked: callers must pass one that is in the log.
QString TMeasurementTableModel::PairingText(int row) const
{
    const auto at = static_cast<std::size_t>(row);
    const TPairingWords words{Texts::tr("Nr. %1: U₁/U₂ = %2 = q₂/q₁").toStdString(), ", n₂/n₁ = %1/%2",
                              Texts::tr("Ladung nach Röntgen geändert").toStdString(),
                              Texts::tr("Ladung nach Röntgen unverändert").toStdString(), " – "};
    return QString::fromStdString(PairingWordsOf(m_log.PairingOf(at), m_log.Rows()[at].AfterXrays, !m_chargesHidden, words,
                                                 QLocale().decimalPoint().toStdString()));
}

// Makes the display text of one cell. Neither row nor column is checked here; data() has refused
// rows past the end before it calls this.
QString TMeasurementTableModel::CellText(int row, int column) const
{
    const TRowColumn shown = kLogTableColumns[static_cast<std::size_t>(column)];
    // Hidden charges are in no cell: a screen reader or any tool reading the table gets none of them.
    if (m_chargesHidden && InfoOf(shown).Charge)
        return {};
    const auto at = static_cast<std::size_t>(row);
    std::size_t repeats = 0;
    // Also fills repeats for this row, from which the note can name the row that the reading is
    // counted with.
    const TLeftOut reason = ReasonOf(row, &repeats);
    // The decimals belong to the whole voltage column, not to this row, so they come from the
    // cached member that LogChanged() keeps current. The last argument tells RowCells whether
    // charges may be shown, as the note has to respect hiding too.
    const TRowCells r = RowCells(m_log.Rows(), at, reason, repeats, m_voltageDecimals, !m_chargesHidden);
    const auto text = [](const TShownNumber& n) { return FixedNumberText(n.Value, n.Decimals); };
    switch (shown) {
    case TRowColumn::Charge:
        // An undetermined charge is spelled out, while the multiple derived from it gets only a
        // dash. SetColumnWidths() widens the charge column for this phrase when a row stands at 0
        // V.
        return r.Charge ? text(*r.Charge) : Texts::tr("nicht bestimmbar");
    case TRowColumn::Multiple:
        return r.Multiple ? text(*r.Multiple) : QStringLiteral("–");
    case TRowColumn::Drift:
        // Three forms are possible: value with uncertainty, value alone, or a dash where no drift
        // is known. An uncertainty without a drift also ends at the dash.
        if (r.Drift && r.DriftUncertainty)
            return QStringLiteral("%1 ± %2").arg(text(*r.Drift), text(*r.DriftUncertainty));
        return r.Drift ? text(*r.Drift) : QStringLiteral("–");
    case TRowColumn::Note: {
        // A moving row says the same, counted or not: the tick beside it says whether it counts.
        const std::string moving = Texts::tr("bewegt sich").toStdString();
        const TNoteWords words{moving, moving, Texts::tr("nicht in der Schätzung").toStdString(),
                               Texts::tr("nicht beobachtet").toStdString(),
                               //: Watched under Brownian motion too briefly for the drift to tell the charge from zero.
                               Texts::tr("zu kurz beobachtet").toStdString(),
                               //: A fall row beside the click reading of the same droplet at the same voltage.
                               Texts::tr("zählt einmal, wie Nr. %1").toStdString(),
                               //: Under Brownian motion q is corrected for the drift the pupil watched.
                               Texts::tr("q aus Drift berichtigt").toStdString()};
        return QString::fromStdString(NoteWordsOf(r, words));
    }
    case TRowColumn::RadiusFrom:
        if (r.Kind != TReadingKind::Fall)
            //: Where the radius came from: read on a click on the droplet.
            return Texts::tr("Klick");
        //: A fall row: the time as the stopwatch showed it, and the line gaps ("Abst.": Abstände) fallen.
        return r.FallSeconds.Value > 0 ? Texts::tr("Fall: %1 s, %2 Abst.").arg(text(r.FallSeconds)).arg(r.FallGaps)
                                       : Texts::tr("Fallzeit");
    case TRowColumn::SameDroplet:
        return PairingText(row);
    default: { // a number, or nothing
        // Number, voltage and radius arrive here, having no case of their own. A column for which
        // RowNumber finds no number stays empty.
        const std::optional<TShownNumber> number = RowNumber(m_log.Rows()[at], r, shown);
        return number ? text(*number) : QString();
    }
    }
}

QVariant TMeasurementTableModel::data(const QModelIndex& index, int role) const
{
    // The row is used as an index into the log below, so an index that outlived its row gets an
    // empty answer instead of a read past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TMeasurement& m = m_log.Rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Sentences start at the left; numbers stand at the right, so that their digits line up
        // from row to row.
        return index.column() == FlagColumn || index.column() == SameDropletColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // The colour applies to all cells of a moving row, the mark below only to its number cell.
        return IsMoving(m) ? QVariant(kMovingRowColour) : QVariant();
    case Qt::DecorationRole:
        return index.column() == NumberColumn && IsMoving(m) ? QVariant(MovingMark()) : QVariant();
    case Qt::AccessibleTextRole:
        //: What a screen reader says for a moving row's number, e.g. "2, bewegt sich".
        return index.column() == NumberColumn && IsMoving(m) ? QVariant(Texts::tr("%1, bewegt sich").arg(m.Number))
                                                             : QVariant();
    case Qt::CheckStateRole:
        // An invalid QVariant means no check box at all, which differs from an unticked one. The
        // condition must stay the same as in flags(), or a box would appear that cannot be
        // clicked, or the reverse.
        if (index.column() == FlagColumn && IsMoving(m))
            return m.IncludeAnyway ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ToolTipRole:
        // The first test that matches decides, so the order of these branches matters. The limit
        // is scaled from m/s to µm/s: 5e-7 m/s, for example, would read as 0.5.
        if (index.column() == NumberColumn && IsMoving(m))
            return Texts::tr("Bewegt sich: Das Tröpfchen schwebte beim Anklicken nicht (mehr als %1 µm/s Drift). "
                             "Die Zeile zählt nur, wenn sie angehakt ist.")
                .arg(FixedNumberText(kFloatingDriftLimit * 1e6, 1));
        // Stands before the reasons for leaving a row out: in a moving row this cell carries the
        // tick, and the tooltip explains the tick even if another reason applies as well.
        if (index.column() == FlagColumn && IsMoving(m))
            return Texts::tr("Angehakt: trotzdem in Histogramm und Schätzung mitzählen.");
        if (index.column() == FlagColumn && ReasonOf(index.row()) == TLeftOut::Repeated)
            return Texts::tr("Dasselbe Tröpfchen bei derselben Spannung wie eine frühere Zeile: Seine Ladung zählt in "
                             "Histogramm und Schätzung nur einmal, mit der früheren Zeile.");
        if (index.column() == FlagColumn && ReasonOf(index.row()) == TLeftOut::Implausible)
            return Texts::tr("Mehr als %1 oder weniger als %2 Elementarladungen: So lädt sich kein Tröpfchen "
                             "dieses Versuchs auf. Die Messung bleibt aus der Schätzung.")
                .arg(kMostElementaryCharges)
                .arg(FixedNumberText(kFewestElementaryCharges, 1));
        if (index.column() == FlagColumn && ReasonOf(index.row()) == TLeftOut::WatchedTooBriefly)
            return Texts::tr("Bei brownscher Bewegung zu kurz beobachtet: Die Drift ist so unsicher, dass sie die Ladung "
                             "nicht von null unterscheidet. Die Messung zählt nicht – beobachte das Tröpfchen länger und "
                             "klicke es dann erneut an.");
        // Reached only by rows that are neither moving, repeated, implausible nor watched too
        // briefly. The second argument keeps the charge out of the tooltip while charges are
        // hidden.
        if (index.column() == FlagColumn && IsDriftCorrected(m))
            return DriftCorrectionText(m, !m_chargesHidden);
        if (index.column() == FlagColumn && ReasonOf(index.row()) == TLeftOut::Unwatched)
            return Texts::tr("Bei brownscher Bewegung angeklickt, bevor das Tröpfchen bei dieser Spannung beobachtet "
                             "wurde: Nichts zeigt, ob es schwebte. Die Messung zählt nicht – beobachte es einige "
                             "Sekunden und klicke es dann erneut an.");
        // A missing drift is handled first, so the next branch speaks only of a drift that exists
        // and has an uncertainty.
        if (index.column() == DriftColumn && !HasDrift(m))
            return Texts::tr("Bei brownscher Bewegung keine Drift: Ob das Tröpfchen schwebte, zeigt nur der Blick "
                                  "durch das Zittern.");
        if (index.column() == DriftColumn && m.DriftUncertainty > 0)
            return Texts::tr("Bei brownscher Bewegung die mittlere Drift, seit die Spannung zuletzt geändert wurde, mit "
                             "ihrer Unsicherheit: Je länger du beobachtest, desto genauer.");
        // Needs a charge that can be computed and shown. At 0 V the charge column falls through to
        // its own explanation further down, which gives no value away and so appears even with
        // charges hidden.
        if ((index.column() == ChargeColumn || index.column() == MultipleColumn) && !m_chargesHidden &&
            ChargeOf(m.Voltage, m.Radius)) {
            const QString uncertainty = ReadingUncertaintyText(m);
            // A corrected row explains the correction first and the uncertainty on a second line.
            return IsDriftCorrected(m) ? DriftCorrectionText(m, true) + u'\n' + uncertainty : uncertainty;
        }
        if (index.column() == SameDropletColumn && m.AfterXrays != TChargeAfterXrays::NotIrradiated)
            return m.AfterXrays == TChargeAfterXrays::Changed
                ? Texts::tr("Seit der vorigen Messung dieses Tröpfchens wirkten Röntgenstrahlen und haben seine Ladung "
                            "geändert: Es schwebt jetzt bei einer anderen Spannung.")
                : Texts::tr("Seit der vorigen Messung dieses Tröpfchens wirkten Röntgenstrahlen, seine Ladung ist aber "
                            "dieselbe: Es schwebt bei derselben Spannung wie vorher.");
        // The gap is scaled from metres to micrometres and shown without decimals: 1e-5 m gives
        // 10.
        if (index.column() == MethodColumn && m.Kind == TReadingKind::Fall)
            //: %1: the distance between two scale lines in µm (10).
            return Texts::tr("Fallmethode: Fallzeit und Zahl der Linienabstände (je %1 µm), aus denen r berechnet ist.")
                .arg(FixedNumberText(static_cast<double>(kScaleLineGap * 1e6L), 0));
        if (index.column() == ChargeColumn && !ChargeOf(m.Voltage, m.Radius))
            return Texts::tr("Bei 0 V hält keine elektrische Kraft das Tröpfchen: q = … / U ist nicht bestimmt.");
        return {};
    default:
        return {};
    }
}

bool TMeasurementTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // flags() checks the index and that the row is moving, so this one test also guards the row
    // number used below. Any other edit is refused with false.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // Only a full tick counts the row; a partial state is taken as unticked. No dataChanged is
    // emitted here: it comes from RowChanged(), when the log reports the change.
    m_log.SetIncludeAnyway(static_cast<std::size_t>(index.row()),
                           value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags TMeasurementTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Only here can the user overrule the exclusion of a moving row; setData() relies on this flag
    // and makes no test of its own.
    if (index.column() == FlagColumn && IsMoving(m_log.Rows()[static_cast<std::size_t>(index.row())]))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TMeasurementTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        // The range is tested before the cast, because a negative section would become a huge
        // index.
        return section >= 0 && section < ColumnCount ? RowColumnTitle(kLogTableColumns[static_cast<std::size_t>(section)])
                                                     : QVariant(); // in the language of the moment
    }
    // The wide last column's title at its left, where its text starts: seen whole as soon as the
    // column scrolls into view, not cut off in its middle.
    if (role == Qt::TextAlignmentRole && section == SameDropletColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case ChargeColumn:
        case MultipleColumn:
            return Texts::tr("Die Ladung mit Vorzeichen. Ihr Betrag: |q| = (4/3)·π·ρ_Öl·g·d·r³/U; das Vorzeichen aus der "
                             "Polung: Ist die obere Platte +, trägt das schwebende Tröpfchen Elektronen, q < 0; nach "
                             "„Umpolen“ schweben positiv geladene, q > 0.");
        case MethodColumn:
            return Texts::tr("Woher der Radius stammt: „Klick“ – beim Anklicken abgelesen, „Fallzeit“ – mit der "
                                  "Fallmethode gemessen.");
        // A floating droplet's weight is balanced by a force proportional to q·U, so with the
        // radius unchanged the product stays the same. Floating at 300 V and later at 200 V gives
        // U₁/U₂ = 1.5 = q₂/q₁, the fraction 3/2.
        case SameDropletColumn:
            return Texts::tr("Dasselbe Tröpfchen bei zwei Spannungen (etwa nach einer Ladungsänderung durch die "
                                  "Röntgenquelle), nur bei Messungen, die zählen: Der Radius kürzt sich heraus, "
                                  "q₂/q₁ = U₁/U₂. Prüfe, ob das ein Bruch kleiner ganzer Zahlen n₂/n₁ ist.");
        case DriftColumn:
            return Texts::tr("Senkrechte Geschwindigkeit beim Anklicken, positiv nach oben: je näher an 0, desto "
                                  "besser schwebte das Tröpfchen.");
        case FlagColumn:
            return Texts::tr("„bewegt sich“: schneller als %1 µm/s – das Tröpfchen schwebte nicht (etwa 1 V neben "
                                  "dem Schwebepunkt). Solche Messungen zählen nur, wenn sie angehakt sind.")
                .arg(FixedNumberText(kFloatingDriftLimit * 1e6, 1));
        default:
            return {};
        }
    }
    return {};
}

void TMeasurementTableModel::BeforeInsert(std::size_t row)
{
    // Qt wants this call before the row count changes, and rowCount() reads the log directly, so
    // the log must call it before it stores the row. First and last are equal because one row
    // comes at a time. AfterInsert() has to follow.
    beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
}

void TMeasurementTableModel::AfterInsert()
{
    endInsertRows();
}

void TMeasurementTableModel::BeforeRemove(std::size_t row)
{
    // The row must still be in the log here, as views may read it while they prepare for the
    // removal. AfterRemove() closes the step.
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
}

void TMeasurementTableModel::AfterRemove()
{
    endRemoveRows();
}

void TMeasurementTableModel::RowChanged(std::size_t row)
{
    const int r = static_cast<int>(row);
    // Without a list of roles, views fetch everything again: a changed tick or drift can alter
    // text, colour, mark and tooltip across the row.
    emit dataChanged(index(r, 0), index(r, ColumnCount - 1));
}

void TMeasurementTableModel::BeforeReset()
{
    // For changes too large to name row by row. Views drop their selection and persistent indexes,
    // and AfterReset() must follow.
    beginResetModel();
}

void TMeasurementTableModel::AfterReset()
{
    endResetModel();
}

void TMeasurementTableModel::PairingsChanged()
{
    // In an empty log the last row would be -1, which makes no valid index.
    if (rowCount() > 0)
        emit dataChanged(index(0, SameDropletColumn), index(rowCount() - 1, SameDropletColumn), {Qt::DisplayRole});
}

// Both lists are indexed by the log's row, so they need an entry for each row. Callers that want
// just the reason leave repeats null.
TLeftOut TMeasurementTableModel::ReasonOf(int row, std::size_t* repeats) const
{
    const auto at = static_cast<std::size_t>(row);
    if (repeats)
        *repeats = m_log.RepeatedRows()[at];
    return m_log.LeftOut()[at];
}

void TMeasurementTableModel::LogChanged()
{
    // A row may count again, or no longer, when another row of its droplet comes or goes: only
    // where repeated readings are, or were, the whole column is shown anew.
    const bool before = m_hadRepeats;
    // The old value is kept above because the last repeat may just have gone: when the earlier of
    // two rows of a droplet is deleted, before is true and the new value false, yet the remaining
    // row's note has to be redrawn.
    m_hadRepeats = AnyRepeated(m_log.LeftOut());
    if ((before || m_hadRepeats) && rowCount() > 0)
        emit dataChanged(index(0, FlagColumn), index(rowCount() - 1, FlagColumn), {Qt::DisplayRole, Qt::ToolTipRole});
    // One format for the column: a row with tenths gives every row its tenths.
    if (const int decimals = VoltageDecimals(m_log.Rows()); decimals != m_voltageDecimals) {
        // Stored before the signal, since CellText() formats with it as soon as a view asks again.
        m_voltageDecimals = decimals;
        if (rowCount() > 0)
            emit dataChanged(index(0, VoltageColumn), index(rowCount() - 1, VoltageColumn), {Qt::DisplayRole});
    }
    // An optional callback, run last so that its receiver finds the cached decimals and repeat
    // flag up to date.
    if (Changed)
        Changed();
}
