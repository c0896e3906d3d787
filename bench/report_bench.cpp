// SPDX-License-Identifier: GPL-3.0-or-later
// The log's PDF report with many rows: a log of 10², 10³ and 10⁴ readings (each its own droplet) is
// opened in the log window, and the report is built and saved as PDF. Prints the time of each step
// and its ratio to the size ten times smaller (linear: about 10).
// Run it with QT_QPA_PLATFORM=offscreen or on an X server; see bench/README.md.
// Usage: report_bench [LARGEST [FOLDER]]   (default 10000; the PDFs are kept in FOLDER when given)
#include "ui/log/measurement_log_window.h"
#include "ui/reports_exports/background_work.h"
#include "ui/reports_exports/report_document.h"
#include "ui/main_window/vcl_font.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<TMeasurement> Rows(int count)
{
    std::vector<TMeasurement> rows(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        TMeasurement& m = rows[static_cast<std::size_t>(k)];
        m.Number = k + 1;
        m.Radius = (0.40 + 0.01 * (k % 60)) * 1e-6;
        m.Voltage = 40 + (k * 7) % 400;
        m.Drift = 0.1e-6;
        m.Droplet = static_cast<std::uint64_t>(k + 1);
    }
    return rows;
}

double Seconds(QElapsedTimer& clock)
{
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    const int largest = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir temporary;
    const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    std::printf("%8s %12s %12s %8s %10s\n", "rows", "content s", "PDF s", "ratio", "PDF KB");
    double before = 0;
    for (int size = 100; size <= largest; size *= 10) {
        TMeasurementLog log;
        log.Restore(Rows(size), size + 1, TMeasurementLog::TRestored::AsSaved);
        TMeasurementLogWindow window(log);
        QElapsedTimer clock;
        clock.start();
        const TReportContent content = window.Report();
        const double contentSeconds = Seconds(clock);
        const QString path = folder.filePath(QStringLiteral("report-%1.pdf").arg(size));
        TWorkProgress progress;
        const QString error = SaveReportPdf(path, content, SystemFileCalls(), progress).value_or(QStringLiteral("stopped"));
        const double pdfSeconds = Seconds(clock);
        char ratio[16] = "";
        if (before > 0)
            std::snprintf(ratio, sizeof ratio, "%.1f", (contentSeconds + pdfSeconds) / before);
        std::printf("%8d %12.3f %12.3f %8s %10lld%s\n", size, contentSeconds, pdfSeconds, ratio,
                    QFileInfo(path).size() / 1024, error.isEmpty() ? "" : "  FAILED");
        std::fflush(stdout);
        before = contentSeconds + pdfSeconds;
    }
    return 0;
}
