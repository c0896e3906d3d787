// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement log's pace with many rows: the log window is shown, filled to 10, 100 and 1,000
// rows, and each of take, delete, undo and "Ladungen ausblenden" is timed from the call until the
// window has repainted, the recovery copy written as in the program. Prints the median and the
// largest of a few tries per size.
// Run it on an X server (Xvfb) or with QT_QPA_PLATFORM=offscreen; see bench/README.md.
// Usage: log_bench [SIZES...]   (default 10 100 1000)
#include "model/physical_constants.h"
#include "storage/log_recovery.h"
#include "storage/recovery_keeper.h"
#include "ui/shared/file_problem_texts.h"
#include "ui/log/measurement_log_window.h"
#include "ui/main_window/vcl_font.h"

#include <QTableView>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kTries = 7;

// A reading of a floating droplet with a few elementary charges, different for every row.
void Snapshot(TMeasurementLog& log, int k)
{
    TMeasurement reading;
    reading.Radius = (0.40 + 0.01 * (k % 60)) * 1e-6;
    reading.Voltage = 40 + (k * 7) % 400;
    reading.Drift = 0.1e-6;
    reading.Droplet = static_cast<std::uint64_t>(k + 1);
    log.SetSnapshot(reading);
}

// Milliseconds from the call until the window has handled its updates and painted itself again.
template <typename Action>
double Timed(TMeasurementLogWindow& log, Action action)
{
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    action();
    QApplication::processEvents(); // layout requests and update requests posted by the change
    log.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

struct Figures {
    double median;
    double largest;
};
Figures Summary(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10, 100, 1000};

    std::printf("%8s  %-22s %-22s %-22s %-22s\n", "rows", "take ms (median/max)", "delete ms", "undo ms",
                "hide charges ms");
    for (int size : sizes) {
        // As in the program: every change is handed to the recovery copy's thread, which writes
        // the newest state to the disk (flushed) while the window goes on.
        TMeasurementLog rows;
        QTemporaryDir folder;
        TLogRecovery recovery(folder.path());
        TMeasurementLogWindow log(rows);
        TRecoveryKeeper copies(recovery, [&log, folder = recovery.Folder()](const TRecoveryKeeper::TResult& result) {
            QMetaObject::invokeMethod(&log, [&log, problem = RecoveryProblemText(result, folder)] { log.ShowRecoveryProblem(problem); },
                                      Qt::QueuedConnection);
        });
        TLogChangeListener keeper([&] {
            if (const auto known = copies.Keep(rows))
                log.ShowRecoveryProblem(RecoveryProblemText(*known, recovery.Folder()));
        });
        const TSubscription keeping = rows.Observe(keeper);
        log.resize(TMeasurementLogWindow::kOpeningSize);
        log.show();
        QApplication::processEvents();
        int k = 0;
        QElapsedTimer fill;
        fill.start();
        for (; k < size - 1; ++k) {
            Snapshot(rows, k);
            log.AddSnapshot();
        }
        QApplication::processEvents();
        const double fillSeconds = static_cast<double>(fill.elapsed()) / 1000;

        std::vector<double> take, remove, undo, hide;
        for (int t = 0; t < kTries; ++t) {
            // Take the size-th row, delete it, bring it back, delete it again for the next try.
            Snapshot(rows, k);
            take.push_back(Timed(log, [&] { log.AddSnapshot(); }));
            log.Table->selectRow(size - 1);
            remove.push_back(Timed(log, [&] { log.DeleteSelectedRows(); }));
            undo.push_back(Timed(log, [&] { log.UndoDelete(); }));
            hide.push_back(Timed(log, [&] { log.HideChargesBox->toggle(); }));
            log.Table->selectRow(size - 1);
            log.DeleteSelectedRows();
            ++k;
        }
        const auto [tm, tx] = Summary(take);
        const auto [dm, dx] = Summary(remove);
        const auto [um, ux] = Summary(undo);
        const auto [hm, hx] = Summary(hide);
        std::printf("%8d  %9.2f / %-10.2f %9.2f / %-10.2f %9.2f / %-10.2f %9.2f / %-10.2f (filled in %.1f s)\n", size,
                    tm, tx, dm, dx, um, ux, hm, hx, fillSeconds);
        std::fflush(stdout);
    }

    // The estimate alone, which every change of the rows repeats: charges of 1 to 40 e (the largest
    // it uses) with 5 % scatter and uncertainty (falls over one line gap), and the same with one
    // oversized reading (6.5·10⁻¹⁵ C: a fall of 6 gaps timed as 0.02 s), which it leaves out.
    std::printf("\n%8s  %-18s %-18s %-18s\n", "readings", "estimate ms", "with one 6.5e-15 C", "no multiples");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> multiple(1, 40);
    std::normal_distribution<double> scatter(1, 0.05);
    for (int size : sizes) {
        std::vector<TChargeReading> charges;
        for (int i = 0; i < size; ++i) {
            const double q = multiple(random) * static_cast<double>(kElementaryCharge) * scatter(random);
            charges.push_back({q, 0.05 * q});
        }
        const auto time = [](const std::vector<TChargeReading>& q) {
            std::vector<double> runs;
            for (int t = 0; t < kTries; ++t) {
                QElapsedTimer clock;
                clock.start();
                const TChargeEstimate estimate = EstimateElementaryCharge(q);
                runs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6 + 0 * estimate.Readings);
            }
            return Summary(runs).median;
        };
        const double plain = time(charges);
        charges.back() = {6.5e-15, 3e-16};
        const double oversized = time(charges);
        // The worst for the listing: any charges from 0.5 to 40 e, each given to 0.1 %.
        std::uniform_real_distribution<double> any(0.5, 40);
        for (TChargeReading& r : charges) {
            r.Charge = any(random) * static_cast<double>(kElementaryCharge);
            r.Uncertainty = 0.001 * r.Charge;
        }
        std::printf("%8d  %-18.3f %-18.3f %-18.3f\n", size, plain, oversized, time(charges));
    }
    return 0;
}
