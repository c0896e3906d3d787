// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl_font.h"

#include <QPalette>
#include <QWidget>

namespace {
// Gives widgets a pixel-sized font of one family and a single text colour; substitutes are
// registered under the same family name the fonts ask for, so both must keep using this constant.
const QString kFormFamily = QStringLiteral("MS Sans Serif");
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(kFormFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont FormFont(int pixelHeight, bool bold)
{
    QFont font(kFormFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetFont(QWidget* widget, int pixelHeight, bool bold, QColor colour)
{
    widget->setFont(FormFont(pixelHeight, bold));
    QPalette palette = widget->palette();
    // Labels, buttons and input fields draw their text from different palette roles.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}
