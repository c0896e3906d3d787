// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's report, to print or to keep as PDF: what the window shows, on paper.
#include "ui/log/measurement_log_window.h"
#include "ui/shared/texts.h"

#include "model/charge_histogram.h"
#include "ui/log/charge_histogram.h"
#include "ui/log/log_file_dialogs.h"
#include "ui/log/log_window_texts.h"
#include "ui/log/measurement_table_model.h"
#include "ui/reports_exports/report_document.h"
#include "ui/reports_exports/report_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>

#include <utility>

// Builds the log's report as HTML with a histogram picture and hands it on to be saved as a file.
// Report() reads the log, the table's visible columns and the box that hides charges at the moment
// of the call, so nothing has to be prepared beforehand. Both save methods build it anew and pass
// on the same status label and FileCalls; one asks for the path first, the other is given it.
TReportContent TMeasurementLogWindow::Report() const
{
    const bool charges = !HideChargesBox->isChecked();
    TReportContent report;
    report.Title = Texts::tr("Öltröpfchenversuch – Messprotokoll");
    report.Html = ReportHead(report.Title, QString::fromStdString(m_log.Group()), QDateTime::currentDateTime());
    report.Html += TaskAndFormula();
    std::vector<int> columns;
    // Runs in the model's column order, so a column dragged elsewhere in the view still prints at
    // its model position.
    for (int column = 0; column < TableModel->columnCount(); ++column)
        if (!Table->isColumnHidden(column))
            columns.push_back(column);
    report.Html += QStringLiteral("<h2>%1</h2>").arg(Texts::tr("Messungen"));
    report.Html += m_log.Rows().empty() ? QStringLiteral("<p>%1</p>").arg(Texts::tr("Noch keine Messung."))
                                        : ModelTable(*TableModel, columns);
    // Leaves out histogram, estimate and limit together. The table above blanks its charges by the
    // model's own flag instead, so box and model must agree.
    if (charges) {
        const std::vector<double> shown = HistogramCharges(m_log.Rows(), m_log.LeftOut());
        int outside = 0; // as the picture on paper shows them
        // The callback also fills in outside, so the note below can only be built once the picture
        // is drawn.
        report.Histogram = ChartPicture<TChargeHistogram>([&](TChargeHistogram& chart) {
            chart.SetCharges(shown);
            outside = chart.Outside();
        });
        report.Html += QStringLiteral("<h2>%1</h2><p><img src=\"histogram\" width=\"640\" height=\"260\"/></p>")
                           .arg(Texts::tr("Histogramm von |q|/e")); // as its axis says
        if (const QString note = HistogramOutsideText(outside); !note.isEmpty())
            report.Html += QStringLiteral("<p>%1</p>").arg(Html(note));
        const TEstimateLines lines = EstimateLines(m_log);
        report.Html += QStringLiteral("<h2>%1</h2><p>%2</p>").arg(Texts::tr("Auswertung"), Html(lines.Estimate));
        if (!lines.Limit.isEmpty())
            report.Html += QStringLiteral("<p>%1</p>").arg(Html(lines.Limit));
    }
    return report;
}

void TMeasurementLogWindow::SaveReportAsPdf()
{
    // An empty path ends the save before any report is built.
    const QString path = ChooseReportPath(SuggestedLogFileName(QString::fromStdString(m_log.Group()), QStringLiteral("pdf")));
    if (!path.isEmpty())
        SaveReportBeside(this, StatusLabel, path, Report(), FileCalls);
}

bool TMeasurementLogWindow::SaveReportTo(QString path)
{
    return SaveReportSaying(this, StatusLabel, std::move(path), Report(), FileCalls);
}
