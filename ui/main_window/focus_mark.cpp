// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

// Keeps a frame around the focused control while the keyboard is in use. An application-wide event
// filter notes whether a key or a mouse button was pressed last and watches the target's moves;
// focus changes arrive by signal. Each of these leads to Follow(), which picks the target anew and
// places or hides the mark.
TFocusMark::TFocusMark(QWidget* area)
    : QWidget(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

bool TFocusMark::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!m_keyboardUsed) {
            m_keyboardUsed = true;
            Follow();
        }
        break;
    case QEvent::MouseButtonPress:
        if (m_keyboardUsed) {
            m_keyboardUsed = false;
            Follow();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The mark's own moves pass through here too; as it is not the target, Follow() does not
        // set itself off again.
        if (watched == m_target)
            Follow();
        break;
    default:
        break;
    }
    // The filter only watches; true would swallow the event.
    return false;
}

void TFocusMark::Follow()
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* area = parentWidget();
    m_target = focus && area->isAncestorOf(focus) ? focus : nullptr;
    if (!m_keyboardUsed || !m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    const QRect place(m_target->mapTo(area, QPoint(0, 0)), m_target->size());
    // A 99 by 25 control gets a mark of 105 by 31, and the mask cuts the 99 by 25 out again.
    setGeometry(place.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    // Only the band belongs to the mark: the control itself stays visible and clickable.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(kWidth, kWidth, -kWidth, -kWidth)));
    raise();
    show();
    update();
}

void TFocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, Qt::black);
    // Of the 3 pixels left by the mask, the outer one stays black and two are yellow.
    painter.fillRect(outer.adjusted(1, 1, -1, -1), QColor(kBand));
}
