// SPDX-License-Identifier: GPL-3.0-or-later
// A window smaller than its layout: scroll bars bring every control within reach.
#include "ui/Unit1.h"

#include "ui/panel.h"
#include "ui/screen_fit.h"

#include <QResizeEvent>
#include <QScrollBar>

// Keeps a layout of fixed size reachable in a smaller window. Each resize runs UpdateScrollBars,
// which sizes the bars and their ranges; a bar's change of value leads to ScrollTo, which moves
// the form's children and records the offset in m_scrolled. ScrollOffset and LayoutArea report
// that state.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateScrollBars();
}

QPoint TForm1::ScrollOffset() const
{
    return m_scrolled;
}

// Scrolled right by 30, the layout starts at x = -30 in the window.
QRect TForm1::LayoutArea() const
{
    return {-m_scrolled, kLayoutSize};
}

void TForm1::UpdateScrollBars()
{
    // Both bars exist before either is connected, since the handler reads both values.
    if (!m_horizontalBar) {
        m_horizontalBar = new QScrollBar(Qt::Horizontal, this);
        m_verticalBar = new QScrollBar(Qt::Vertical, this);
        m_horizontalBar->setAccessibleName(QStringLiteral("Fenster waagrecht verschieben"));
        m_verticalBar->setAccessibleName(QStringLiteral("Fenster senkrecht verschieben"));
        for (QScrollBar* bar : {m_horizontalBar, m_verticalBar}) {
            bar->setFocusPolicy(Qt::NoFocus);
            bar->hide();
            connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollTo(QPoint(m_horizontalBar->value(), m_verticalBar->value())); });
        }
    }
    const int thickness = m_verticalBar->sizeHint().width();
    const bool across = width() < kLayoutSize.width();
    const bool down = height() < kLayoutSize.height();
    const int viewWidth = width() - (down ? thickness : 0);
    const int viewHeight = height() - (across ? thickness : 0);
    m_horizontalBar->setVisible(across);
    m_verticalBar->setVisible(down);
    // Suppose both bars are needed, the layout is 100 wider than the window and a bar is 16 thick:
    // the view loses 16, so the range ends at 116. A shrinking range can cut the value, which
    // scrolls the layout back.
    m_horizontalBar->setRange(0, across ? kLayoutSize.width() - viewWidth : 0);
    m_verticalBar->setRange(0, down ? kLayoutSize.height() - viewHeight : 0);
    m_horizontalBar->setPageStep(viewWidth);
    m_verticalBar->setPageStep(viewHeight);
    m_horizontalBar->setGeometry(0, height() - thickness, viewWidth, thickness);
    m_verticalBar->setGeometry(width() - thickness, 0, thickness, viewHeight);
    m_horizontalBar->raise();
    m_verticalBar->raise();
    ScrollTo(QPoint(m_horizontalBar->value(), m_verticalBar->value()));
}

void TForm1::ScrollTo(QPoint offset)
{
    // Going from 0 to 30 gives -30: the contents move left.
    const QPoint by = m_scrolled - offset;
    if (by.isNull())
        return;
    m_scrolled = offset;
    // Moves every control; the scroll bars go back to the window's edges.
    scroll(by.x(), by.y());
    for (QScrollBar* bar : {m_horizontalBar, m_verticalBar})
        bar->move(bar->pos() - by);
}
