// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports_exports/report_texts.h"
#include "ui/shared/texts.h"

#include "model/physical_constants.h"
#include "ui/reports_exports/report_document.h"
#include "ui/shared/shown_numbers.h"

#include <QColor>

// Builds the HTML pieces a report is put together from: a head, a fixed block with task, constants
// and formula, and a table read cell by cell from a model. Each function closes the tags it opens,
// so the pieces can simply be concatenated. Title, group name and cell texts pass through Html()
// first, while the translated sentences go in raw because some carry subscripts and entities of
// their own; a translation therefore has to stay valid HTML.
QString ReportHead(const QString& title, const QString& group, const QDateTime& when)
{
    QString html = QStringLiteral("<h1>%1</h1><p>").arg(Html(title));
    if (!group.isEmpty())
        html += Texts::tr("Gruppe: %1").arg(Html(group)) + QStringLiteral("<br/>");
    //: %1: the date and time the report was made
    html += Texts::tr("Datum: %1").arg(DateTimeText(when));
    return html + QStringLiteral("</p>");
}

QString TaskAndFormula()
{
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(Texts::tr("Aufgabe"),
                            Texts::tr("Geladene Öltröpfchen schweben im Plattenkondensator, wenn die Spannung U ihre "
                                      "Gewichtskraft ausgleicht. Aus U und dem Radius r folgt die Ladung q jedes "
                                      "Tröpfchens; die Ladungen sind Vielfache der Elementarladung e."));
    // The inner arg fills in the three constants before the finished sentence replaces the outer
    // %1. The factor 1e3 turns metres into the millimetres the text names (0.005 m becomes 5). The
    // paragraph opened here is closed after the formula.
    html += QStringLiteral("<p>%1<br/>").arg(Texts::tr("Konstanten: ρ<sub>Öl</sub> = %1 kg/m³, g = %2 m/s², d = %3 mm")
                                                 .arg(FixedNumberText(static_cast<double>(kOilDensity), 1),
                                                      FixedNumberText(static_cast<double>(kGravity), 2),
                                                      FixedNumberText(static_cast<double>(kPlateDistance) * 1e3, 0)));
    html += Texts::tr("Formel: |q| = (4/3) · π · ρ<sub>Öl</sub> · g · d · r³ / U; das Vorzeichen aus der Polung: Ist die "
                      "obere Platte +, trägt das schwebende Tröpfchen Elektronen, q &lt; 0 (umgepolt: q &gt; 0).") +
            QStringLiteral("</p>");
    return html;
}

// `columns` holds model column numbers in the order they are shown. Header and body walk the same
// list, so they stay aligned; a model without rows gives the header alone.
QString ModelTable(const QAbstractItemModel& model, const std::vector<int>& columns, const QString& unticked)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (int column : columns)
        html += QStringLiteral("<th>%1</th>").arg(Html(model.headerData(column, Qt::Horizontal).toString()));
    html += QStringLiteral("</tr></thead>");
    for (int row = 0; row < model.rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column : columns) {
            const QModelIndex index = model.index(row, column);
            QString text = model.data(index).toString();
            // A ticked box in the window ("counted although it moved") says so on paper.
            if (text.isEmpty() && model.data(index, Qt::CheckStateRole).toInt() == Qt::Checked)
                text = QStringLiteral("✓");
            // A cell without a box gives an invalid variant, whose toInt() is 0, the value of
            // Qt::Unchecked. Without isValid() plain cells would get the note as well.
            const QVariant box = model.data(index, Qt::CheckStateRole);
            if (!unticked.isEmpty() && box.isValid() && box.toInt() == Qt::Unchecked)
                text += QStringLiteral(" (%1)").arg(unticked);
            // One minus sign on paper, the typographic one, as in the formulas (the window's "-" is
            // what a spreadsheet reads back).
            const bool number = model.data(index, Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            // Only the leading sign of a right-aligned cell changes; a left-aligned name that
            // starts with a hyphen keeps it.
            if (number && text.startsWith(QLatin1Char('-')))
                text.replace(0, 1, QChar(0x2212));
            // Escaping has to come before the colour square is put in front, or the square's span
            // would be printed as text.
            QString cell = Html(text);
            if (const QVariant colour = model.data(index, Qt::DecorationRole); colour.canConvert<QColor>())
                cell = QStringLiteral("<span style=\"color: %1;\">■</span> ").arg(colour.value<QColor>().name()) + cell;
            html += number ? QStringLiteral("<td class=\"n\" align=\"right\">%1</td>").arg(cell)
                           : QStringLiteral("<td>%1</td>").arg(cell);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}
