// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A clear mark around the control that has the keyboard focus: a yellow band inside a black line,
// drawn just outside the control, so that it stands out at ≥ 3 : 1 on the dark panels and on the
// light popup alike. It shows once the keyboard is used (Tab, arrows, any key) and hides on a
// mouse click, as a focus mark "for keyboard users" does; the window at start looks as before.
class TFocusMark : public QWidget {
    Q_OBJECT
public:
    // Marks the focused control among the descendants of area, and scrolls with them.
    explicit TFocusMark(QWidget* area);
    static constexpr QRgb kBand = qRgb(255, 221, 0);
    static constexpr int kWidth = 3; // pixels outside the control

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    QPointer<QWidget> m_target;
    bool m_keyboardUsed = false;
};
