// SPDX-License-Identifier: GPL-3.0-or-later
// The steady slow motion in the real window: 25 droplets at 1 s in the experiment = k s on the
// screen (default 10) for 60 s of real time. Prints the ratio of simulated to real time, the
// program's processor use (from /proc/self/stat) and the largest gap between two frames (seen
// from a 1 ms timer that runs in the loop's idle wait). Usage: pace_bench [K] [SECONDS]
#include "model/droplet_table.h"
#include "model/motion_loop.h"
#include "model/simulated_clock.h"
#include "ui/main_window/Unit1.h"
#include "ui/program/picture_transfer.h"
#include "ui/main_window/vcl_font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>
#include <QtTest/QTest>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Processor time of this process so far, user and system, in seconds.
double CpuSeconds()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15)
            stime = std::stoll(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char* argv[])
{
    SendPicturesOverConnection();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    const int k = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 60;

    TForm1 form;
    form.RequestEnd = [] {};
    form.ShowAtStart();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("pace_bench: the window did not appear\n", stderr);
        return 1;
    }
    form.Lab().SetSlowMotion(k);

    QElapsedTimer wall;
    long double simulatedAtStart = 0, lastSimulated = 0;
    double cpuAtStart = 0;
    qint64 lastChangeNs = -1, largestGapNs = 0;
    long frames = 0;
    bool measuring = false;

    // Keeps 21 to 25 droplets in the lens: droplets that leave are replaced by a spray.
    QTimer topUp;
    QObject::connect(&topUp, &QTimer::timeout, [&] {
        if (DropletCount <= 20)
            form.Button2Click();
    });
    // Watches the simulated clock from inside the loop's idle wait: each change is one frame.
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!measuring)
            return;
        const long double now = form.Lab().Clock().Seconds();
        if (now != lastSimulated) {
            const qint64 t = wall.nsecsElapsed();
            if (lastChangeNs >= 0)
                largestGapNs = std::max(largestGapNs, t - lastChangeNs);
            lastChangeNs = t;
            lastSimulated = now;
            ++frames;
        }
        if (wall.elapsed() >= seconds * 1000) {
            const double real = wall.nsecsElapsed() * 1e-9;
            const double cpu = CpuSeconds() - cpuAtStart;
            const double ratio = static_cast<double>(form.Lab().Clock().Seconds() - simulatedAtStart) / real;
            std::printf("k = %d, %d droplets at the end: simulated/real = %.5f over %.1f s (target %.5f, %+.2f %%)\n", k,
                        DropletCount, ratio, real, 1.0 / k, (ratio * k - 1) * 100);
            std::printf("processor: %.2f %% of one core; frames: %ld (%.1f per second), largest gap %.1f ms\n",
                        cpu / real * 100, frames, frames / real, largestGapNs * 1e-6);
            std::fflush(stdout);
            measuring = false;
            topUp.stop();
            StopRequested = true;
            DropletCount = 0;
        }
    });
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < 5; ++i)
            QTimer::singleShot(50 * i, [&] { form.Button2Click(); });
        QTimer::singleShot(2000, [&] { // settled: 25 droplets, the loop at its pace
            wall.start();
            simulatedAtStart = lastSimulated = form.Lab().Clock().Seconds();
            cpuAtStart = CpuSeconds();
            measuring = true;
            topUp.start(1000);
            watch.start(4);
        });
    });
    QTimer::singleShot(static_cast<int>((seconds + 10) * 1000), [] { StopRequested = true; DropletCount = 0; });
    QTimer::singleShot(static_cast<int>((seconds + 12) * 1000), [] { QCoreApplication::exit(1); });
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // exit, not quit: the window refuses a close (it asks first), and quit closes the windows.
        if (!measuring && wall.isValid() && form.Lab().MotionDepth() == 0)
            QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
