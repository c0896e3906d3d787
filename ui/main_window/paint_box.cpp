// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

bool TPaintBox::WholeScale() const
{
    return devicePixelRatioF() == std::floor(devicePixelRatioF());
}

void TPaintBox::ShowViewBitmap(const QRegion& area)
{
    if (WholeScale()) {
        repaint(area);
        return;
    }
    // Smoothed, a changed pixel reaches into the device pixels its neighbours share: two more on
    // every side, so that the repainted device pixels take in all it reaches.
    QRegion wider;
    for (const QRect& part : area)
        wider += part.adjusted(-2, -2, 2, 2);
    repaint(wider & rect());
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (WholeScale()) {
        // One pixel more on every side, clipped to what is repainted. At a whole scale each view
        // pixel is whole device pixels: a part of the picture is the same as the whole.
        for (const QRect& area : event->region()) {
            const QRect wider = area.adjusted(-1, -1, 1, 1) & rect();
            painter.drawImage(wider, ViewBitmap, wider);
        }
    } else {
        // At a fractional scale a view pixel covers a fraction of device pixels: the whole picture,
        // scaled once and smoothly, and clipped to what is repainted, so that a part drawn alone
        // matches the whole and every scale line has the same weight (scaled pixel by pixel, every
        // other line was twice as thick).
        painter.setClipRegion(event->region());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), ViewBitmap);
    }
    if (m_mark) {
        painter.setPen(QPen(QColor(kMarkColour), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*m_mark, m_markRadius, m_markRadius);
    }
}

QRect TPaintBox::MarkArea() const
{
    return m_mark ? QRect(m_mark->x() - m_markRadius - 1, m_mark->y() - m_markRadius - 1, 2 * m_markRadius + 3,
                          2 * m_markRadius + 3)
                  : QRect();
}

void TPaintBox::SetMark(std::optional<QPoint> centre, int radius)
{
    if (centre == m_mark && radius == m_markRadius)
        return;
    update(MarkArea());
    m_mark = centre;
    m_markRadius = radius;
    update(MarkArea());
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}
