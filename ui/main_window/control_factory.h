// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's controls as the layout wants them: fonts in pixels, fixed colours, fixed places.
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {

inline const QColor kDarkGrey(85, 85, 85);
inline const QColor kMidGrey(174, 174, 174);
inline const QColor kSilver(192, 192, 192);
inline const QColor kYellow(255, 255, 0);
inline const QColor kWindowText(0, 0, 0);

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, int pixelHeight, bool bold, QColor colour);
QLabel* MakePicture(QWidget* parent, const QImage& picture);
QPushButton* MakeButton(QWidget* parent, const QString& caption, QColor textColour);
// A borderless, read-only text field: what is shown must be what the simulation uses.
QLineEdit* MakeDisplay(QWidget* parent, QColor background, int pixelHeight);
QRadioButton* MakeRadio(QWidget* parent, const QString& caption);

} // namespace controls
