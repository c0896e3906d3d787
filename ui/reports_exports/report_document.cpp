// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reports_exports/report_document.h"
#include "ui/shared/outside_text.h"
#include "ui/reports_exports/background_work.h"
#include "ui/shared/texts.h"

#include "ui/shared/file_problem_texts.h"
#include "ui/log/log_file_dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace {

// The height of a page's foot, which holds its number.
double FooterHeight(const QPagedPaintDevice& device)
{
    return device.logicalDpiY() * 0.4; // inches
}

// Paints the document's pages one after the other, each with its number at the foot, and tells
// `progress` of each; false when it was told to stop. QTextDocument::print would paint the same,
// but only for a QPrinter and without a word in between.
bool PaintPages(QTextDocument& document, QPagedPaintDevice& device, TWorkProgress& progress)
{
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double footer = FooterHeight(device);
    const int pages = document.pageCount();
    QPainter painter(&device);
    for (int p = 0; p < pages; ++p) {
        if (!progress.Step(p, pages))
            return false;
        if (p > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -p * (page.height() - footer));
        const QRectF clip(0, p * (page.height() - footer), page.width(), page.height() - footer);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        painter.setClipRect(clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(document.defaultFont());
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignCenter,
                         Texts::tr("Seite %1 von %2").arg(p + 1).arg(pages));
    }
    return true;
}

std::unique_ptr<QTextDocument> ReportDocument(const TReportContent& content, QPagedPaintDevice& device)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    document->setDefaultFont(font);
    // The device and the page first: the HTML is then laid out once, for them (set afterwards, each
    // lays the whole document out again, seconds for thousands of rows).
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    document->documentLayout()->setPaintDevice(&device); // fonts measured as the device draws them
    document->setPageSize(QSizeF(page.width(), page.height() - FooterHeight(device)));
    document->setDefaultStyleSheet(QStringLiteral(
        // Separate borders: collapsed ones cost the layout milliseconds a row (20 s for 10,000 rows).
        "h1 { font-size: 16pt; } h2 { font-size: 12pt; } table { border-style: solid; border-color: #888888; } "
        "th { background-color: #e8e8e8; } th, td { padding: 2px 6px; } td.n { text-align: right; }"));
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("histogram")), content.Histogram);
    document->setHtml(content.Html);
    document->setMetaInformation(QTextDocument::DocumentTitle, content.Title);
    return document;
}

} // namespace

QString Html(const QString& text)
{
    return OutsideText(text).toHtmlEscaped();
}

std::optional<QString> SaveReportPdf(const QString& path, const TReportContent& content, const TFileCalls& calls,
                                     TWorkProgress& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(content.Title);
        writer.setCreator(QStringLiteral("Zerbanik"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
        // A screen's resolution: the layout in the pixels the HTML's sizes mean. Text and lines are
        // drawn as vectors all the same, and the histogram's picture keeps its own, higher one.
        writer.setResolution(96);
        const std::unique_ptr<QTextDocument> document = ReportDocument(content, writer);
        if (!PaintPages(*document, writer, progress))
            return std::nullopt;
    }
    const TWriteResult written = WriteFileDurably(QFile::encodeName(path).toStdString(),
                                                  std::string_view(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size())), calls);
    return WriteProblemText(path, written);
}

namespace {

// A report's PDF written on a work's thread into `done` (no value: stopped before it was written).
std::function<bool(TWorkProgress&)> PdfWork(const QString& path, const TReportContent& content, const TFileCalls& calls,
                                            const std::shared_ptr<std::optional<QString>>& done)
{
    return [path, content, calls, done](TWorkProgress& progress) {
        *done = SaveReportPdf(path, content, calls, progress);
        return done->has_value();
    };
}

// Says how a PDF's save went (no value: cancelled); true when saved.
bool SayHowSaved(QWidget* parent, QLabel* status, const QString& path, const std::optional<QString>& error)
{
    if (!error) {
        status->setText(Texts::tr("Bericht nicht gespeichert: abgebrochen."));
        return false;
    }
    if (!error->isEmpty()) {
        status->setText(Texts::tr("Nicht gespeichert: %1").arg(*error));
        WarnPlainly(parent, Texts::tr("Speichern fehlgeschlagen"), *error);
        return false;
    }
    status->setText(Texts::tr("Bericht gespeichert in „%1“.").arg(OutsidePath(path)));
    return true;
}

QString PdfPath(QString path)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

// A printer chosen in its dialog over `parent`, shared with the work that prints (which may
// outlive the call at the program's end); none when cancelled.
std::shared_ptr<QPrinter> ChosenPrinter(QWidget* parent, const TReportContent& content)
{
    const auto printer = std::make_shared<QPrinter>(QPrinter::ScreenResolution); // as the PDF: the HTML's sizes in its pixels
    printer->setDocName(content.Title);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(Texts::tr("Bericht drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace

bool SaveReportSaying(QWidget* parent, QLabel* status, QString path, const TReportContent& content,
                      const TFileCalls& calls)
{
    path = PdfPath(std::move(path));
    const auto done = std::make_shared<std::optional<QString>>();
    const bool ended = WorkInBackground(parent, Texts::tr("Bericht wird gespeichert …"), PdfWork(path, content, calls, done));
    return SayHowSaved(parent, status, path, ended ? *done : std::nullopt);
}

void SaveReportBeside(QWidget* parent, QLabel* status, QString path, const TReportContent& content,
                      const TFileCalls& calls)
{
    path = PdfPath(std::move(path));
    const auto done = std::make_shared<std::optional<QString>>();
    StartInBackground(parent, Texts::tr("Bericht wird gespeichert …"), PdfWork(path, content, calls, done),
                      [parent, status = QPointer<QLabel>(status), path, done](bool ended) {
                          if (status)
                              SayHowSaved(parent, status, path, ended ? *done : std::nullopt);
                      });
}

bool PrintReport(QWidget* parent, const TReportContent& content)
{
    const std::shared_ptr<QPrinter> printer = ChosenPrinter(parent, content);
    if (!printer)
        return false;
    // A printer may be painted on from another thread, as an image may; the experiment goes on.
    StartInBackground(parent, Texts::tr("Bericht wird gedruckt …"), [printer, content](TWorkProgress& progress) {
        const std::unique_ptr<QTextDocument> document = ReportDocument(content, *printer);
        if (PaintPages(*document, *printer, progress))
            return true;
        printer->abort();
        return false;
    }, [](bool) {});
    return true;
}

QString AskForReportPath(QWidget* parent, const QString& name)
{
    QFileDialog dialog(parent, Texts::tr("Bericht als PDF speichern"), QDir(DocumentsFolder()).filePath(name),
                       Texts::tr("PDF-Dateien (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    return ChosenFile(dialog);
}
