// SPDX-License-Identifier: GPL-3.0-or-later
// Restoring a large recovery copy, as the next start does after a run was killed: a copy of N rows
// (each droplet its own, the hardest case for keeping droplets apart) is written by a run that
// then ends, and the next run's look at the folder (read and checked) and the restore into the
// shown log window (until it has painted, the median of five) are timed. Prints the file's size and both times.
// Run it on an X server (Xvfb) or with QT_QPA_PLATFORM=offscreen; see bench/README.md.
// Usage: restore_bench [ROWS...]   (default 150000 500000 1000000)
#include "model/measurement_log_file.h"
#include "storage/log_recovery.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/log/measurement_log_window.h"
#include "ui/main_window/vcl_font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>
#include <utility>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {150'000, 500'000, kHighestRowNumber};

    std::printf("%9s  %10s  %18s  %18s\n", "rows", "file MB", "read and check s", "restore shown s");
    for (const int size : sizes) {
        QTemporaryDir folder;
        double megabytes = 0;
        {
            auto killed = std::make_unique<TLogRecovery>(folder.path());
            TMeasurementLog log;
            std::vector<TMeasurement> rows(static_cast<std::size_t>(size));
            for (int k = 0; k < size; ++k) {
                TMeasurement& m = rows[static_cast<std::size_t>(k)];
                m.Number = k + 1;
                m.Voltage = 40 + (k * 7) % 400 + 0.1 * (k % 10);
                m.Radius = (0.40 + 0.01 * (k % 60)) * 1e-6;
                m.Drift = 0.1e-6;
                m.Droplet = static_cast<std::uint64_t>(k + 1);
                m.VoltageStep = 0.1;
            }
            log.Restore(std::move(rows), size + 1);
            if (const QString problem = RecoveryProblemText(killed->Save(log), folder.path()); !problem.isEmpty()) {
                std::printf("the copy could not be written: %s\n", qPrintable(problem));
                return 1;
            }
            megabytes = static_cast<double>(QFileInfo(killed->FilePath()).size()) / 1e6;
        } // the run ends without a clean end: its copy stays, its lock goes

        TLogRecovery next(folder.path());
        QElapsedTimer clock;
        clock.start();
        std::vector<TLogRecovery::TLeftCopy> left = next.TakeLeftCopies();
        const double readSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        if (left.size() != 1 || !left[0].Reading.Error.empty()) {
            std::printf("%9d  the copy was not read back: %s\n", size,
                        left.empty() ? "none found" : left[0].Reading.Error.c_str());
            return 1;
        }
        std::vector<double> restores; // the median of five windows, each restoring the copy once
        for (int run = 0; run < 5; ++run) {
            TMeasurementLog restored;
            TMeasurementLogWindow window(restored);
            window.resize(TMeasurementLogWindow::kOpeningSize);
            window.show();
            QApplication::processEvents();
            TSavedLog copy = left[0].Reading.Log; // as the program has it: read, then moved in
            clock.restart();
            window.Restore(std::move(copy));
            QApplication::processEvents();
            window.repaint();
            restores.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        }
        std::sort(restores.begin(), restores.end());
        const double restoreSeconds = restores[restores.size() / 2];
        next.Discard(left[0]);
        std::printf("%9d  %10.1f  %18.3f  %18.3f\n", size, megabytes, readSeconds, restoreSeconds);
        std::fflush(stdout);
    }
    return 0;
}
