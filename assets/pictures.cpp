// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage RenderSvg(const QString& resource, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

QImage ApparatusPicture()
{
    return RenderSvg(QStringLiteral(":/pictures/apparatus.svg"), QSize(740, 640));
}
