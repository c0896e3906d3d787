// SPDX-License-Identifier: GPL-3.0-or-later
// Where the described layout lies in the window, scrolled or not.
#include "ui/main_window/Unit1.h"

#include "ui/main_window/screen_fit.h"

#include <QScrollArea>
#include <QScrollBar>

QPoint TForm1::ScrollOffset() const
{
    return {m_scrollArea->horizontalScrollBar()->value(), m_scrollArea->verticalScrollBar()->value()};
}

QRect TForm1::LayoutArea() const
{
    return {m_layoutArea->mapTo(this, QPoint(0, 0)), kLayoutSize};
}
