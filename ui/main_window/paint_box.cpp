// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TPaintBox::ShowViewBitmap(const QRegion& area)
{
    repaint(area);
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // One pixel more on every side, clipped to what is repainted: at a fractional scale a device
    // pixel on the edge of the area belongs half to it, and would otherwise keep what covered it
    // (a closed popup left a line). At scale 1 the clip makes it the same picture.
    for (const QRect& area : event->region()) {
        const QRect wider = area.adjusted(-1, -1, 1, 1) & rect();
        painter.drawImage(wider, ViewBitmap, wider);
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
