// SPDX-License-Identifier: GPL-3.0-or-later
// The class's results with many groups: 30 groups' saved logs of 20 readings each in a folder, the
// window watching it. Times opening (reading every file, pooling, the tables and the histogram
// shown and painted) and a redraw after one group's file changed, each as the median of several
// runs (the reading again runs on a thread of its own). Prints the figures; asserts nothing. Run it on an X server (Xvfb) or with
// QT_QPA_PLATFORM=offscreen; see bench/README.md. Usage: class_bench [GROUPS READINGS RUNS]
#include "model/physical_constants.h"
#include "storage/log_file.h"
#include "ui/class_results/class_results_window.h"
#include "ui/main_window/vcl_font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStyleFactory>
#include <QAbstractItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QFileInfo>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

TSavedLog GroupLog(int group, int readings)
{
    TSavedLog log;
    log.Group = "Gruppe " + std::to_string(group);
    log.SavedAt = 1'797'000'000;
    for (int k = 0; k < readings; ++k) {
        TMeasurement m;
        m.Number = k + 1;
        m.Voltage = std::round((60 + 13.7 * ((k * 7 + group) % 25)) * 10) / 10;
        const int multiple = 1 + (k * 5 + group) % 7;
        m.Radius = std::cbrt(multiple * static_cast<double>(kElementaryCharge) * m.Voltage /
                             static_cast<double>(kFourThirdsPi * kOilDensity * kGravity * kPlateDistance)) *
                   (1 + 0.002 * ((k % 5) - 2));
        m.VoltageStep = 0.1;
        m.Droplet = static_cast<std::uint64_t>(k + 1);
        log.Rows.push_back(m);
    }
    log.NextNumber = readings + 1;
    return log;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Shows the window, then times its watching the folder until it has painted what it read.
double OpenedMilliseconds(TClassResultsWindow& window, const QString& folder)
{
    window.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    QEventLoop read; // the folder is read on a thread of its own, then shown
    QObject::connect(&window, &TClassResultsWindow::FilesReadAgain, &read, &QEventLoop::quit);
    window.WatchFolder(folder);
    if (window.Reading())
        read.exec();
    window.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    const int groups = argc > 1 ? std::atoi(argv[1]) : 30;
    const int readings = argc > 2 ? std::atoi(argv[2]) : 20;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    QTemporaryDir share;
    for (int g = 1; g <= groups; ++g)
        if (!WriteLogFile(share.filePath(QStringLiteral("gruppe%1.zerbanik").arg(g)).toStdString(), GroupLog(g, readings))) {
            std::printf("the groups' files could not be written\n");
            return 1;
        }
    std::vector<double> opening, redrawing, held;
    QSize shown;
    for (int run = 0; run < runs; ++run) {
        TClassResultsWindow window; // at the size it opens with on this screen
        opening.push_back(OpenedMilliseconds(window, share.path()));
        shown = window.size();
        if (window.GroupTable->model()->rowCount() != groups) {
            std::printf("only %d of %d groups read\n", window.GroupTable->model()->rowCount(), groups);
            return 1;
        }
        // One group saves again: its file is read, everything pooled and shown anew.
        const int changed = 1 + run % groups;
        TSavedLog again = GroupLog(changed, readings + 1);
        WriteLogFile(share.filePath(QStringLiteral("gruppe%1.zerbanik").arg(changed)).toStdString(), again);
        QEventLoop shown;
        QObject::connect(&window, &TClassResultsWindow::FilesReadAgain, &shown, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        window.Refresh(); // read on a thread of its own: the window waits here for nothing
        held.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        shown.exec();
        window.repaint();
        redrawing.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        WriteLogFile(share.filePath(QStringLiteral("gruppe%1.zerbanik").arg(changed)).toStdString(), GroupLog(changed, readings));
    }
    std::printf("%d groups x %d readings in a %d x %d window, median of %d runs (min-max):\n", groups, readings,
                shown.width(), shown.height(), runs);
    std::printf("  open (read, pool, show, paint)   %7.1f ms  (%.1f-%.1f)\n", Median(opening),
                *std::min_element(opening.begin(), opening.end()), *std::max_element(opening.begin(), opening.end()));
    std::printf("  one group changed, redrawn       %7.1f ms  (%.1f-%.1f)\n", Median(redrawing),
                *std::min_element(redrawing.begin(), redrawing.end()), *std::max_element(redrawing.begin(), redrawing.end()));
    std::printf("    of it the window's thread held by the reading %5.2f ms  (%.2f-%.2f)\n", Median(held),
                *std::min_element(held.begin(), held.end()), *std::max_element(held.begin(), held.end()));
    // A log of a million readings and a hard link to it in the watched folder: written by a child
    // process, so that the peak memory printed is the window's alone.
    const QString large = share.filePath(QStringLiteral("riesig.zerbanik"));
    if (const pid_t child = fork(); child == 0) {
        _exit(WriteLogFile(large.toStdString(), GroupLog(99, 1'000'000)) ? 0 : 1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
    }
    if (link(QFile::encodeName(large).constData(), QFile::encodeName(share.filePath(QStringLiteral("riesig2.zerbanik"))).constData()) != 0) {
        std::printf("the large log could not be linked\n");
        return 1;
    }
    TClassResultsWindow window;
    const double milliseconds = OpenedMilliseconds(window, share.path());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  with a %lld MB log of 10^6 readings and a hard link to it: open %.1f ms, peak memory %ld MB, %d groups\n",
                QFileInfo(large).size() >> 20, milliseconds, usage.ru_maxrss / 1024, window.GroupTable->model()->rowCount());
    // The large log saved again with one reading more, as a group's growing log is: read again.
    if (const pid_t child = fork(); child == 0) {
        _exit(WriteLogFile(large.toStdString(), GroupLog(99, 1'000'001)) ? 0 : 1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
    }
    QEventLoop readAgain;
    QObject::connect(&window, &TClassResultsWindow::FilesReadAgain, &readAgain, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    window.Refresh();
    const double heldMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    readAgain.exec();
    window.repaint();
    std::printf("  that log saved again: shown after %.1f ms, the window's thread held %.2f ms\n",
                static_cast<double>(clock.nsecsElapsed()) / 1e6, heldMs);
    return 0;
}
