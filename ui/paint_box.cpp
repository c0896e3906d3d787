// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

// Copies the exposed parts of ViewBitmap to the screen and turns mouse presses into MouseDown
// signals.
TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TPaintBox::ShowViewBitmap(const QRegion& area)
{
    // repaint draws before it returns; update would queue the area and merge it with later ones.
    repaint(area);
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, ViewBitmap, area);
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}
