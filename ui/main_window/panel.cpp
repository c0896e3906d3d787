// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/panel.h"

#include <QPainter>

// Paints a solid panel with an optional bevel. Qt does not clear the background of an opaque
// widget, so paintEvent has to fill the whole rectangle itself.
TPanel::TPanel(QWidget* parent, QColor colour, bool raisedBevel)
    : QWidget(parent)
    , m_colour(colour)
    , m_raisedBevel(raisedBevel)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    if (!m_raisedBevel)
        return;
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(m_colour.lighter(150));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the light lines, so the two shared corners come out dark.
    painter.setPen(m_colour.darker(160));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}
