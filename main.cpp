// SPDX-License-Identifier: GPL-3.0-or-later
// Zerbanik: the oil-drop experiment by the floating method, as a teaching simulation.
#include "ui/Unit1.h"
#include "ui/vcl_font.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerbanik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zerbanik"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();

    TForm1 form;
    form.ShowAtStart();
    return QApplication::exec();
}
