// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures rendered from their SVG files when the program runs.
#include "assets/pictures.h"
#include "assets/vector_pictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

void RenderSvg(QImage& image, QSvgRenderer& renderer, const QRectF& area)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, area);
}

} // namespace

QImage ApparatusDrawing(bool reversed)
{
    QImage image(QSize(740, 640), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the white must go in before the SVG is drawn
    // over it.
    image.fill(Qt::white);
    QFile file(QStringLiteral(":/pictures/apparatus.svg"));
    file.open(QIODevice::ReadOnly);
    QByteArray svg = file.readAll();
    // The swap edits the SVG's text before it is parsed. The placeholder #RED keeps the former
    // reds apart; without it the second replacement's reds would turn blue again with them.
    if (reversed) {
        // The same picture with red and blue swapped and the upper terminal's plus turned into the lower's.
        svg.replace("#fe4949", "#RED").replace("#4949fe", "#fe4949").replace("#RED", "#4949fe");
        svg.replace("M586.5 295.5 h12 M592.5 289.5 v12", "M586.5 295.5 h12");
        // The closing quote limits the match to a path that ends after h12. The added stroke
        // crosses the bar, 587.5 to 599.5, at its middle, 593.5.
        svg.replace("M587.5 345.5 h12\"", "M587.5 345.5 h12 M593.5 339.5 v12\"");
    }
    QSvgRenderer renderer(svg);
    RenderSvg(image, renderer, QRectF(0, 0, 740, 640));
    return image;
}

void DrawForceDiagram(QImage& page, const QRectF& area)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/force_diagram.svg"));
    RenderSvg(page, renderer, area);
}

QImage SquareImageOf(QSvgRenderer& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a target rectangle the renderer fills the whole image, whatever its size.
    svg.render(&painter);
    // Painting must end before the image is handed back.
    painter.end();
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Parsed once, then drawn afresh at each size rather than scaled from one bitmap.
    QSvgRenderer renderer(QStringLiteral(":/pictures/zerbanik.svg"));
    for (int size : kProgramIconSizes)
        icon.addPixmap(QPixmap::fromImage(SquareImageOf(renderer, size)));
    return icon;
}
