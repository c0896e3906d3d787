// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/vcl_font.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {
// Makes the window's fonts and applies them to controls; the family name is shared, so the
// substitutes are registered for the very name FormFont asks for.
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
    // Labels, buttons and text fields take their text colour from different palette roles, so all
    // three are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void FitCaptionToWidth(QLabel* label)
{
    QFont font = label->font();
    // Stops at 8 pixels even if the caption is still too wide.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}
