// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of the real window: droplets sprayed again whenever some have left, the voltage
// swept slowly through the range where droplets float, the lens cleared every half minute. Prints
// the resident memory at start and end and the passes done. Usage: soak [SECONDS] (default 600).
#include "model/droplet_table.h"
#include "model/motion_loop.h"
#include "ui/main_window/Unit1.h"
#include "ui/program/picture_transfer.h"
#include "ui/main_window/vcl_font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char* argv[])
{
    SendPicturesOverConnection(); // as the program does
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    const int seconds = argc > 1 ? std::max(20, std::atoi(argv[1])) : 600;

    TForm1 form;
    form.RequestEnd = [] {};
    form.ShowAtStart();

    QElapsedTimer clock;
    clock.start();
    double startMb = 0;
    long long startPasses = 0;
    int clears = 0;
    int sprays = 0;

    // One step of the pupil's routine every 200 ms, as a chain of single-shot timers: a spray may
    // start the motion loop inside the handler, and the chain goes on inside the loop.
    std::function<void()> tick = [&] {
        const qint64 ms = clock.elapsed();
        if (ms > seconds * 1000LL) {
            form.Button1->click();
            QTimer::singleShot(0, [] { QApplication::exit(0); });
            return;
        }
        QTimer::singleShot(200, tick);
        if (startMb == 0 && ms > 10000) { // after the warm-up
            startMb = ResidentMegabytes();
            startPasses = form.Lab().MotionPasses();
            std::printf("start: %.1f MB resident after %.0f s\n", startMb, ms / 1000.0);
        }
        // Sweep 150 .. 250 V and back over a minute: droplets float, sink and rise in turn.
        const int phase = static_cast<int>((ms / 600) % 200);
        form.TrackBar1->setValue(500 - (150 + (phase < 100 ? phase : 200 - phase)));
        if (ms / 30000 > clears) {
            ++clears;
            form.Button1->click();
        }
        if (DropletCount <= 20) {
            ++sprays;
            form.Button2->click();
        }
    };
    QTimer::singleShot(200, tick);
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [&] {
        std::printf("%4.0f s: %.1f MB resident, %lld passes, %d droplets\n", clock.elapsed() / 1000.0,
                    ResidentMegabytes(), form.Lab().MotionPasses(), DropletCount);
        std::fflush(stdout);
    });
    report.start(60000);

    QApplication::exec();
    const double endMb = ResidentMegabytes();
    std::printf("end: %.1f MB resident after %.0f s; growth %.2f MB; %lld passes since the start figure; "
                "%d sprays, %d clears\n",
                endMb, clock.elapsed() / 1000.0, endMb - startMb, form.Lab().MotionPasses() - startPasses, sprays, clears);
    return 0;
}
