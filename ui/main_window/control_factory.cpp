// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/control_factory.h"

#include "ui/main_window/vcl_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace controls {

QLabel* MakeLabel(QWidget* parent, const QString& caption, int pixelHeight, bool bold, QColor colour)
{
    auto* label = new QLabel(caption, parent);
    SetFont(label, pixelHeight, bold, colour);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* MakePicture(QWidget* parent, const QImage& picture)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, QColor textColour)
{
    auto* button = new QPushButton(caption, parent);
    SetFont(button, 13, true, textColour);
    return button;
}

// A borderless, read-only text field: what is shown must be what the simulation uses.
QLineEdit* MakeDisplay(QWidget* parent, QColor background, int pixelHeight)
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setReadOnly(true);
    SetFont(edit, pixelHeight, true, kWindowText);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, background);
    edit->setPalette(palette);
    return edit;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& caption)
{
    auto* radio = new QRadioButton(caption, parent);
    SetFont(radio, 13, false, Qt::white);
    // The style draws the checked dot in the text colour: black on the white circle, so the state
    // is plain to see; the caption keeps its white.
    QPalette palette = radio->palette();
    palette.setColor(QPalette::Text, Qt::black);
    radio->setPalette(palette);
    return radio;
}

} // namespace controls
