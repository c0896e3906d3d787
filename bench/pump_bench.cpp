// SPDX-License-Identifier: GPL-3.0-or-later
// What one pass of the original loop spends on its message handling with nothing pending, in the
// real window: the full handling the loop does (processEvents, then the posted events), and each
// half alone, for comparison. Prints nanoseconds per call. Usage: pump_bench [CALLS]
#include "ui/main_window/Unit1.h"
#include "ui/program/picture_transfer.h"
#include "ui/main_window/vcl_font.h"
#include "view/message_pump.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

int main(int argc, char* argv[])
{
    SendPicturesOverConnection();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    const long calls = argc > 1 ? std::atol(argv[1]) : 300000;
    TForm1 form;
    form.RequestEnd = [] {};
    form.ShowAtStart();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(300);
    const auto measure = [calls](const char* what, const std::function<void()>& call) {
        double best = 1e18;
        for (int run = 0; run < 3; ++run) { // the best of three: a busy moment spoils one run
            QElapsedTimer clock;
            clock.start();
            for (long i = 0; i < calls; ++i)
                call();
            best = std::min(best, static_cast<double>(clock.nsecsElapsed()) / calls);
        }
        std::printf("%-58s %8.0f ns per pass\n", what, best);
    };
    measure("the loop's handling (processEvents + sendPostedEvents)", [] { ProcessMessages(); });
    measure("processEvents alone", [] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    measure("sendPostedEvents alone", [] { QCoreApplication::sendPostedEvents(); });
    measure("the event dispatcher's own round", [] { QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); });
    return 0;
}
