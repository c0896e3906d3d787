// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/vcl_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {
#ifdef Q_OS_WIN
// Windows has a bitmap font of the old name, with other sizes: the window's font by its own name,
// shipped beside the program.
const QString kFormFamily = QStringLiteral("Liberation Sans");
#else
const QString kFormFamily = QStringLiteral("MS Sans Serif");
#endif
}

void InstallFontSubstitutes()
{
#ifdef Q_OS_WIN
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    // Both the folder's path and the font database need the application object to exist. A missing
    // folder gives an empty list, so nothing is loaded here.
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
#endif
    QFont::insertSubstitutions(kFormFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont FormFont(int pixelHeight, bool bold)
{
    QFont font(kFormFamily);
    // In pixels, not points, so that the screen's DPI setting does not change the size and
    // FitCaptionToWidth can read it back with pixelSize().
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetFont(QWidget* widget, int pixelHeight, bool bold, QColor colour)
{
    widget->setFont(FormFont(pixelHeight, bold));
    // Different kinds of control draw their text with different roles: labels with WindowText,
    // buttons with ButtonText, line edits with Text.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void FitCaptionToWidth(QLabel* label)
{
    QFont font = label->font();
    // Stops at 8 pixels even if the caption is still too wide. The label needs its final width
    // before the call.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}
