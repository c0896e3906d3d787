// SPDX-License-Identifier: GPL-3.0-or-later
// Zerbanik: the oil-drop experiment by the floating method, as a teaching simulation.
#include "assets/pictures.h"
#include "ui/Unit1.h"
#include "ui/log_recovery.h"
#include "ui/picture_transfer.h"
#include "ui/screen_fit.h"
#include "ui/termination_signals.h"
#include "ui/vcl_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

// Scales the whole window, as Qt's high-DPI scaling does, before the application starts: the
// factor asked for with --scale, else one that fits the layout to the primary screen, unless the
// desktop already sets a scale of its own. False when --scale was refused.
bool ChooseScale(int& argc, char** argv)
{
    const TScaleArgument requested = TakeScaleArgument(argc, argv);
    if (!requested.Error.empty()) {
        std::fprintf(stderr, "zerbanik: %s\n", requested.Error.c_str());
        return false;
    }
    double factor = 1;
    if (requested.Factor) {
        factor = *requested.Factor;
    } else {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
            return true;
        // A short-lived application only to ask for the screen's size.
        QGuiApplication probe(argc, argv);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || screen->devicePixelRatio() != 1)
            return true; // the desktop scales already
        factor = FitScale(screen->availableGeometry().size());
    }
    if (factor != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 2));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    SendPicturesOverConnection();
    if (!ChooseScale(argc, argv))
        return 2; // the command line's usual status for a wrong argument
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
    TTerminationSignals terminations;
    QObject::connect(&terminations, &TTerminationSignals::Received, &form, &TForm1::EndBySignal);
    form.UseRecovery(std::make_unique<TLogRecovery>(DefaultRecoveryFolder()));
    form.ShowAtStart();
    QTimer::singleShot(0, &form, &TForm1::OfferRecovery); // once the window is up
    const int status = QApplication::exec();
    // Ended by a signal: the conventional status, 128 + its number.
    return terminations.Last() != 0 ? 128 + terminations.Last() : status;
}
