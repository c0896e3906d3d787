// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrow buttons over an integer position, as Qt has no stand-alone up-down control.
// An arrow click moves the position by one step within the range and then emits Click; at the
// limit nothing moves and nothing is emitted. Setting the position from code emits nothing.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { Up, Down };

    TUpDown(QWidget* parent, int minimum, int maximum, int position);

    int Position() const { return m_position; }
    void SetPosition(int position);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void Click(TUpDown::Arrow arrow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(Arrow arrow);

    int m_minimum;
    int m_maximum;
    int m_position;
    QToolButton* m_up;
    QToolButton* m_down;
};
