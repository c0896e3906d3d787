// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voltage_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTextEdit>

// Sends the Up, Down, page, Home and End keys to the voltage slider when the focused control has
// no use for them. An application-wide event filter sees events before their receiver; it picks
// out key presses in the main window or its tool windows and hands a copy to the slider, turns
// Shift+Up or Shift+Down into a fine step, or lets the event pass. A mouse press on a button while
// the speed slider has the focus moves the focus to the voltage slider.
TVoltageKeys::TVoltageKeys(QWidget* main, QSlider* voltage, QSlider* speed, std::function<void(int)> fineStep)
    : QObject(main)
    , m_main(main)
    , m_voltage(voltage)
    , m_speed(speed)
    , m_fineStep(std::move(fineStep))
{
    qApp->installEventFilter(this);
}

TVoltageKeys::~TVoltageKeys()
{
    qApp->removeEventFilter(this);
}

bool TVoltageKeys::IsVoltageKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool TVoltageKeys::UsesKeys(const QWidget* control)
{
    // The slider test matches the voltage slider too, which is why eventFilter compares with
    // m_voltage before it asks here.
    if (qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QComboBox*>(control) || qobject_cast<const QTabBar*>(control) ||
        qobject_cast<const QRadioButton*>(control) || qobject_cast<const QAbstractSlider*>(control))
        return true;
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(control))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(control))
        return !edit->isReadOnly();
    return false;
}

bool TVoltageKeys::IsOurs(const QWidget* widget) const
{
    if (!widget || !m_main)
        return false;
    const QWidget* window = widget->window();
    // The main window and its tool windows; dialogs and message boxes keep their keys.
    return window == m_main || (window->windowType() == Qt::Tool && window->parentWidget() == m_main);
}

bool TVoltageKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_voltage || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        // A button clicked while the speed slider holds the keys: they go back to the voltage.
        if (m_speed && m_speed->hasFocus() && qobject_cast<QAbstractButton*>(widget) && IsOurs(widget))
            m_voltage->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys on the numeric pad carry KeypadModifier, which would make the comparisons with
    // ShiftModifier and NoModifier fail.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool fine = modifiers == Qt::ShiftModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
    if (!fine && (!IsVoltageKey(key->key()) || modifiers != Qt::NoModifier))
        return false;
    // Only at the key's first stop, the focused control (or the window without one).
    QWidget* focus = QApplication::focusWidget();
    // Qt passes an ignored key press on to the parent, and this filter sees it again there;
    // without the test one press could act more than once.
    if (widget != (focus ? focus : QApplication::activeWindow()) || !IsOurs(widget))
        return false;
    if (fine && (widget == m_voltage || !UsesKeys(widget))) {
        if (m_fineStep)
            m_fineStep(key->key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    if (fine || widget == m_voltage)
        return false;
    if (UsesKeys(widget))
        return false;
    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   static_cast<ushort>(key->count()));
    // The copy runs through this filter as well, but the slider is not the focused widget at this
    // point, so it passes and is not forwarded again.
    QCoreApplication::sendEvent(m_voltage, &copy);
    return true;
}
