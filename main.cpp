// SPDX-License-Identifier: GPL-3.0-or-later
// Zerbanik: the oil-drop experiment by the floating method, as a teaching simulation.
#include "assets/pictures.h"
#include "ui/Unit1.h"
#include "ui/vcl_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerbanik"));
    QApplication::setApplicationVersion(QStringLiteral(ZERBANIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("zerbanik"));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    // Qt's own dialogs (the file dialog of the export) speak the user's language where Qt has it.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    TForm1 form;
    form.ShowAtStart();
    return QApplication::exec();
}
