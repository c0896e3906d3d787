// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/voltage_keys.h"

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

// Watches the whole application's events and steers the voltage keys to the voltage slider. A key
// press is looked at once, at the focused control: Escape and Enter may move the focus back, Shift
// with an arrow and Home/End go to the callbacks, and the other voltage keys are sent on to the
// slider as a copy. UsesKeys decides which controls keep their keys, IsOurs which windows take
// part.
TVoltageKeys::TVoltageKeys(QWidget* main, QSlider* voltage, QSlider* speed, std::function<void(int)> fineStep,
                           std::function<void(bool)> scaleEnd)
    : QObject(main)
    , m_main(main)
    , m_voltage(voltage)
    , m_speed(speed)
    , m_fineStep(std::move(fineStep))
    , m_scaleEnd(std::move(scaleEnd))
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
    // Sliders count as well, the voltage slider among them, so callers that mean to treat it
    // differently compare with m_voltage themselves.
    if (qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QComboBox*>(control) || qobject_cast<const QTabBar*>(control) ||
        qobject_cast<const QRadioButton*>(control) || qobject_cast<const QAbstractSlider*>(control))
        return true;
    // A read-only field has no use for the keys, so they may go to the voltage.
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

void TVoltageKeys::GiveKeysBack()
{
    QWidget* focus = QApplication::focusWidget();
    // Nothing to do unless one of our controls other than the voltage slider is holding the keys.
    if (!focus || focus == m_voltage || !UsesKeys(focus) || !IsOurs(focus))
        return;
    // In another window the control would take the keys again when that window is next active.
    if (focus->window() != m_voltage->window())
        focus->clearFocus();
    m_voltage->setFocus(Qt::OtherFocusReason);
}

bool TVoltageKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer turns null once the slider is destroyed; the type check makes the cast below
    // valid.
    if (!m_voltage || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        // A button clicked while a control holds the keys (the speed slider, the pace, a spin box,
        // the log's table): they go back to the voltage.
        if (qobject_cast<QAbstractButton*>(widget) && !UsesKeys(widget) && IsOurs(widget))
            GiveKeysBack();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys on the numeric pad carry this modifier and should count as plain ones.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Only at the key's first stop, the focused control (or the window without one).
    QWidget* focus = QApplication::focusWidget();
    // An ignored key travels on to the parent widgets and passes this filter again at each;
    // without the check one press could act several times.
    const bool firstStop = widget == (focus ? focus : QApplication::activeWindow()) && IsOurs(widget);
    const bool done = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (done && modifiers == Qt::NoModifier && firstStop) {
        GiveKeysBack(); // the control still gets the key (Enter commits a spin box's value)
        return false;
    }
    const bool fine = modifiers == Qt::ShiftModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
    if (!fine && (!IsVoltageKey(key->key()) || modifiers != Qt::NoModifier))
        return false;
    if (!firstStop)
        return false;
    const bool forVoltage = widget == m_voltage || !UsesKeys(widget);
    if (fine && forVoltage) {
        if (m_fineStep)
            m_fineStep(key->key() == Qt::Key_Up ? 1 : -1);
        // Consumed even without a callback, so the slider does not take a whole step instead.
        return true;
    }
    // Without a callback these two keys are handled like the other voltage keys.
    if ((key->key() == Qt::Key_End || key->key() == Qt::Key_Home) && forVoltage && m_scaleEnd) {
        m_scaleEnd(key->key() == Qt::Key_Home);
        return true;
    }
    // The slider handles its plain keys itself; Shift with an arrow stays with a control that uses
    // it.
    if (fine || widget == m_voltage)
        return false;
    if (UsesKeys(widget))
        return false;
    // The copy passes this filter too, but the slider is not the focused widget then, so it fails
    // the first-stop test and is delivered without being forwarded again.
    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   static_cast<ushort>(key->count()));
    QCoreApplication::sendEvent(m_voltage, &copy);
    // The original ends here, so the focused control does not act on it as well.
    return true;
}
