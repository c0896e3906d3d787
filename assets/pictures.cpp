// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"
#include "assets/vector_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>

namespace {

// Gives the opaque white ground the pictures are painted on. The fill is needed because a QImage
// created from a size starts with undefined pixels.
QImage BlankImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Lays out an HTML page from the resources in the given width and paints it at the given place.
void RenderHtml(QImage& image, const QString& resource, QPointF topLeft, qreal width)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    QTextDocument document;
    // Without this, the document's default margin would shift the text from topLeft and narrow its
    // lines.
    document.setDocumentMargin(0);
    document.setHtml(QString::fromUtf8(file.readAll()));
    document.setTextWidth(width);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(topLeft);
    document.drawContents(&painter);
}

// Where the voltmeter's unit stands in the apparatus picture: on the panel's grey, below the display.
constexpr QRect kUnitArea(634, 322, 55, 24);
constexpr int kUnitBaseline = 340;

// Read anew at each request for a picture or text, so both follow the same language.
QString g_language = QStringLiteral("de");
QStringList g_folders;

// The HTML source of a page, for its picture and for its text: the page in the chosen language from
// a translation folder or the program's own, else the English one; German pages have no suffix.
QString InfoPageSource(InfoPage page)
{
    QString name;
    switch (page) {
    case InfoPage::Informationen:
        name = QStringLiteral("info_informationen");
        break;
    case InfoPage::Anleitung:
        name = QStringLiteral("info_anleitung");
        break;
    case InfoPage::Konstanten:
        name = QStringLiteral("info_konstanten");
        break;
    }
    if (g_language == QLatin1String("de"))
        return QStringLiteral(":/pictures/%1.html").arg(name);
    // The program's own pages come last, so a folder's page wins. For "fr" and Anleitung, each
    // folder is tried for info_anleitung_fr.html, then :/pictures, and after the loop the English
    // page is taken.
    for (const QString& folder : g_folders + QStringList{QStringLiteral(":/pictures")}) {
        const QString path = QStringLiteral("%1/%2_%3.html").arg(folder, name, g_language);
        if (QFileInfo::exists(path))
            return path;
    }
    return QStringLiteral(":/pictures/%1_en.html").arg(name);
}

} // namespace

// Only stores the choice: pictures and texts already handed out keep their language until
// requested again.
void SetInfoPagesLanguage(const QString& language, const QStringList& folders)
{
    g_language = language;
    g_folders = folders;
}

QImage InfoPagePicture(InfoPage page)
{
    switch (page) {
    case InfoPage::Informationen: {
        QImage image = BlankImage(QSize(746, 534));
        RenderHtml(image, InfoPageSource(page), QPointF(20, 14), 520);
        DrawForceDiagram(image, QRectF(560, 60, 170, 260));
        return image;
    }
    case InfoPage::Anleitung: {
        QImage image = BlankImage(QSize(746, 253));
        RenderHtml(image, InfoPageSource(page), QPointF(20, 14), 700);
        return image;
    }
    case InfoPage::Konstanten: {
        QImage image = BlankImage(QSize(746, 187));
        RenderHtml(image, InfoPageSource(page), QPointF(20, 14), 700);
        return image;
    }
    }
    return {};
}

QString InfoPageText(InfoPage page)
{
    QFile file(InfoPageSource(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The replacements work on the HTML, not on the plain text, because the sup and sub tags that
    // mark powers and indices would be lost there.
    QString html = QString::fromUtf8(file.readAll());
    // Formulas as they are spoken: the symbols become words, indices and powers are separated.
    const std::pair<const char*, const char*> german[] = {
        {"<sup>", " hoch "},         {"−", "minus "},           {"<sub>", " "},
        {"(4/3)", " vier Drittel "}, {"4/3", " vier Drittel "}, {"·", " mal "},
        {"/", " geteilt durch "},    {"&nbsp;=&nbsp;", " gleich "}, {" = ", " gleich "},
        {"π", " pi "},               {"ρ", " rho "},            {"η", " eta "}};
    // Order matters: "(4/3)" must come before "4/3", or its brackets would remain, and both before
    // "/", or the fraction would be read as a division. A power of −11 becomes " to the power of
    // minus 11".
    const std::pair<const char*, const char*> english[] = {
        {"<sup>", " to the power of "}, {"−", "minus "},          {"<sub>", " "},
        {"(4/3)", " four thirds "},     {"4/3", " four thirds "}, {"·", " times "},
        {"/", " divided by "},          {"&nbsp;=&nbsp;", " equals "}, {" = ", " equals "},
        {"π", " pi "},                  {"ρ", " rho "},           {"η", " eta "}};
    // The second argument must equal the table's words for "/", spaces included: "</p>" first
    // becomes "< divided by p>", and only an exact match restores it.
    const auto replace = [&html](const auto& spoken, const char* divided) {
        for (const auto& [symbol, words] : spoken)
            html.replace(QString::fromUtf8(symbol), QString::fromUtf8(words));
        // Closing tags keep their slash: undo the replacement there.
        html.replace(QStringLiteral("<") + QString::fromUtf8(divided), QStringLiteral("</"));
    };
    if (g_language != QLatin1String("de")) // the symbols' English names for any other language
        replace(english, " divided by ");
    else
        replace(german, " geteilt durch ");
    QTextDocument document;
    document.setHtml(html);
    // Collapses line breaks and the double spaces left by the padded words into single spaces.
    return document.toPlainText().simplified();
}

QImage ApparatusPicture(bool reversed, const QString& unit)
{
    QImage image = ApparatusDrawing(reversed);
    if (unit == QLatin1String("Volt"))
        return image;
    QPainter painter(&image);
    painter.fillRect(kUnitArea, QColor(0xbf, 0xbf, 0xbf));
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int width = painter.fontMetrics().horizontalAdvance(unit);
    painter.drawText(kUnitArea.center().x() + 1 - width / 2, kUnitBaseline, unit);
    return image;
}
