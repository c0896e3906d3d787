// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as PNGs rendered from the SVG files on the building machine (zerbanik_render_pictures),
// for a build without Qt's SVG module.
#include "assets/pictures.h"
#include "assets/vector_pictures.h"

#include <QPainter>
#include <QPixmap>

QImage ApparatusDrawing(bool reversed)
{
    return QImage(reversed ? QStringLiteral(":/rendered/apparatus_reversed.png") : QStringLiteral(":/rendered/apparatus.png"))
        .convertToFormat(QImage::Format_RGB32);
}

void DrawForceDiagram(QImage& page, const QRectF& area)
{
    QPainter painter(&page);
    painter.drawImage(area.topLeft(), QImage(QStringLiteral(":/rendered/force_diagram.png")));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : kProgramIconSizes)
        icon.addPixmap(QPixmap(QStringLiteral(":/rendered/zerbanik_%1.png").arg(size)));
    return icon;
}
