// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/durable_file.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class TWorkProgress;
class QTextDocument;
class QWidget;

// A report to print or to keep as PDF: its body as HTML (a table's header row in <thead> repeats on
// every page, rows are never split) and the histogram it shows, named "histogram" in the HTML.
struct TReportContent {
    QString Title;
    QString Html;
    QImage Histogram;
};

// Writes the report as a PDF file (durably, as every file the program writes); empty when it was
// written, else what went wrong, in the program's language. Tells `progress` of every page and
// stops when it asks: then nothing is written (no value).
std::optional<QString> SaveReportPdf(const QString& path, const TReportContent& content, const TFileCalls& calls,
                                     TWorkProgress& progress);
// Saves the report as PDF at `path` (".pdf" added to a name without suffix) and says how it went:
// in `status`, and in a warning over `parent` when it failed. The window stays responsive while it
// is written, with a progress dialog and Cancel when that takes a while. True when saved.
bool SaveReportSaying(QWidget* parent, QLabel* status, QString path, const TReportContent& content,
                      const TFileCalls& calls = SystemFileCalls());
// The same, returning at once: the experiment goes on while the PDF is written, and `status` says
// how it went once it has.
void SaveReportBeside(QWidget* parent, QLabel* status, QString path, const TReportContent& content,
                      const TFileCalls& calls = SystemFileCalls());
// Asks for a printer and prints the report beside the experiment (as a PDF is saved, with Cancel);
// false when the printer's dialog was cancelled.
bool PrintReport(QWidget* parent, const TReportContent& content);
// Asks where to save the report as PDF, offering `name` in the user's documents; empty: cancelled.
QString AskForReportPath(QWidget* parent, const QString& name);

// Text for HTML: its special characters escaped.
QString Html(const QString& text);
