// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QSlider;
class QWidget;

// The voltage keys from anywhere in the program: the arrow, Page and Home/End keys pressed in any
// of its windows change the voltage slider, unless the focused control uses them itself (a table,
// a spin box, tabs, radio buttons, a text field, the speed slider while the pupil works it). A
// button click hands keys a control kept back to the voltage, and so do Escape and Enter in such a
// control. Shift+↑/↓ step the voltage by a tenth of a volt, on the voltage slider too.
class TVoltageKeys : public QObject {
    Q_OBJECT
public:
    // main: the window whose own and tool windows count as the program's.
    // fineStep: called with +1 or −1 tenth of a volt. scaleEnd: End (false) and Home (true) set
    // exactly 0,0 V and 500,0 V through it, the tenths dropped.
    TVoltageKeys(QWidget* main, QSlider* voltage, QSlider* speed, std::function<void(int)> fineStep,
                 std::function<void(bool)> scaleEnd);
    ~TVoltageKeys() override;

    static bool IsVoltageKey(int key);
    // Whether the control uses these keys for itself.
    static bool UsesKeys(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOurs(const QWidget* widget) const;
    void GiveKeysBack(); // from a control that uses the keys itself, to the voltage

    // As plain widgets: events arrive while they are being destroyed, when they are no sliders any more.
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_voltage;
    QPointer<QWidget> m_speed;
    std::function<void(int)> m_fineStep;
    std::function<void(bool)> m_scaleEnd;
};
