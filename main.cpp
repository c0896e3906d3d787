// SPDX-License-Identifier: GPL-3.0-or-later
// Zerbanik: the oil-drop experiment by the floating method, as a teaching simulation.
#include "assets/pictures.h"
#include "ui/main_window/Unit1.h"
#include "storage/log_recovery.h"
#include "ui/program/command_line.h"
#include "ui/reports_exports/background_work.h"
#include "ui/program/desktop_session.h"
#include "ui/program/language.h"
#include "ui/program/parent_console.h"
#include "ui/program/picture_transfer.h"
#include "ui/main_window/screen_fit.h"
#include "ui/program/termination_signals.h"
#include "ui/shared/texts.h"
#include "ui/main_window/vcl_font.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Scales the whole window, as Qt's high-DPI scaling does, before the application starts: the
// factor asked for with --scale, else one that fits the layout (and the measuring windows' room)
// to the primary screen, unless the desktop already sets a scale of its own.
void ChooseScale(const std::optional<double>& requested, int argc, char** argv)
{
    double factor = 1;
    if (requested) {
        factor = *requested;
    } else {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
            return;
        // A short-lived application only to ask for the screen's size. It gets a copy of the
        // arguments: it takes Qt's options (-display, -platform …) out of what it is given, and
        // the real application needs them as well.
        std::vector<char*> copy(argv, argv + argc + 1);
        int copyCount = argc;
        QGuiApplication probe(copyCount, copy.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || screen->devicePixelRatio() != 1)
            return; // the desktop scales already
        factor = FitScale(screen->availableGeometry().size());
    }
    if (factor != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 2));
}

} // namespace

int main(int argc, char* argv[])
{
    SendPicturesOverConnection();
    IgnoreRelativeXdgPaths();
    // The command line first: --help and --version need no display, and a wrong option opens no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine command = ParseCommandLine(arguments, QStringLiteral(ZERBANIK_VERSION));
    const QString language =
        command.Language.isEmpty() ? LanguageFor(QLocale::system().uiLanguages()) : command.Language;
    const bool noDisplay = command.What == TCommandLine::Action::Run && !HasDisplay(arguments);
    if (command.What != TCommandLine::Action::Run || noDisplay) {
        // The help and the reasons in the chosen language: translations need an application object.
        int count = 1;
        char* name[] = {argv[0], nullptr};
        const QCoreApplication early(count, name);
        const auto translators = InstallLanguage(language);
        if (noDisplay) {
            std::fputs(qPrintable(Texts::tr("zerbanik: Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Starte "
                                            "Zerbanik auf einem Desktop oder wähle mit -platform eine andere Ausgabe.\n")),
                       stderr);
            return 2;
        }
        command = ParseCommandLine(arguments, QStringLiteral(ZERBANIK_VERSION));
        PrintToParentConsole();
        const bool error = command.What == TCommandLine::Action::Error;
        std::fputs(command.Text.toLocal8Bit().constData(), error ? stderr : stdout);
        return error ? 2 : 0; // 2: the command line's usual status for a wrong argument
    }
    ChooseScale(command.Scale, argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerbanik"));
    QApplication::setApplicationVersion(QStringLiteral(ZERBANIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zerbanik.Zerbanik"));
    QApplication::setWindowIcon(ProgramIcon());
    // Fusion, as on every desktop, unless the user asked for a style of Qt's (which Qt has set by now).
    if (!StyleChosen(arguments, qEnvironmentVariable("QT_STYLE_OVERRIDE")))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    // The program's texts, and Qt's own dialogs (the file dialog of the export), in one language.
    const auto translators = InstallLanguage(language);

    TExperiment experiment; // the lab and the log for the whole run, whichever windows come and go
    TForm1 form(experiment);
    TTerminationSignals terminations;
    QObject::connect(&terminations, &TTerminationSignals::Received, &form, &TForm1::EndBySignal);
    form.UseRecovery(std::make_unique<TLogRecovery>(DefaultRecoveryFolder()));
    if (command.Teacher)
        form.ShowTrueCharges();
    form.ShowAtStart();
    // Once the window is up: first a log an earlier run left, then the one asked for (which asks
    // before it replaces a restored one).
    QTimer::singleShot(0, &form, [&form, file = command.File] {
        form.OfferRecovery();
        if (!file.isEmpty())
            form.OpenLogFile(file);
    });
    const int status = QApplication::exec();
    // A save begun beside the experiment and the recovery copy: waited for at most two seconds in all.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndWaitMs);
    StopWorkUnderWay(deadline);
    form.EndRecoveryKeeping(deadline);
    // Ended by a signal: the conventional status, 128 + its number.
    return terminations.Last() != 0 ? 128 + terminations.Last() : status;
}
