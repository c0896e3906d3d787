// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/up_down.h"

#include <QToolButton>

#include <algorithm>

namespace {
// Two arrow buttons step a bounded integer. Both clicks run through Step, which checks the limits,
// stores the new position and then emits Click; SetPosition clamps instead and stays silent.
QToolButton* MakeArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true); // held down, it keeps stepping like the original control
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

TUpDown::TUpDown(QWidget* parent, int minimum, int maximum, int position)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_position(std::clamp(position, minimum, maximum))
    , m_up(MakeArrowButton(this, Qt::UpArrow))
    , m_down(MakeArrowButton(this, Qt::DownArrow))
{
    connect(m_up, &QToolButton::clicked, this, [this] { Step(Arrow::Up); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(Arrow::Down); });
}

void TUpDown::SetPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void TUpDown::Step(Arrow arrow)
{
    const int next = arrow == Arrow::Up ? m_position + 1 : m_position - 1;
    if (next < m_minimum || next > m_maximum)
        return; // no wrap
    // Stored before the signal, so a slot that calls Position() reads the new value.
    m_position = next;
    emit Click(arrow);
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    // At an odd height the lower button gets the spare pixel: 65 splits into 32 and 33.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
