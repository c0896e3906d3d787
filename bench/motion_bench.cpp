// SPDX-License-Identifier: GPL-3.0-or-later
// The motion loop's pace in the real window: fixed scenarios with a fixed seed, each run in ten
// short blocks with drawing alternating with ten of its twin without (A B A B …), so that a passing
// disturbance of the machine spoils one block and not the result. Prints a table of the totals and
// one summary line per scenario: the median of the block ratios and their range.
// Run it on an X server (Xvfb) or with QT_QPA_PLATFORM=offscreen; see bench/README.md.
#include "assets/pictures.h"
#include "model/droplet_table.h"
#include "model/motion_loop.h"
#include "model/runtime_random.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/form_motion_host.h"
#include "ui/main_window/paint_box.h"
#include "ui/program/picture_transfer.h"
#include "ui/main_window/vcl_font.h"
#include "view/magnifier_view.h"
#include "view/message_pump.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = QElapsedTimer;

// Counts the paint events of the view (each is one flush of the lens to the screen) and how long
// a presented state waited for one.
class FlushWatch : public QObject {
public:
    long flushes = 0;
    qint64 pendingSinceNs = -1;
    qint64 maxAgeNs = 0;
    const Clock* clock = nullptr;

    void Presented()
    {
        if (pendingSinceNs < 0)
            pendingSinceNs = clock->nsecsElapsed();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++flushes;
            if (pendingSinceNs >= 0) {
                maxAgeNs = std::max(maxAgeNs, clock->nsecsElapsed() - pendingSinceNs);
                pendingSinceNs = -1;
            }
        }
        return false;
    }
};

struct Figures {
    long passes = 0;
    long double simulatedSeconds = 0;
    long redraws = 0;
    long flushes = 0;
    qint64 wallNs = 0;
    qint64 drawNs = 0;
    qint64 messageNs = 0;
    qint64 maxAgeNs = 0;
};

// The window's own host, timed, with drawing optionally switched off. It also keeps the scenario
// going: it ends the loop after a fixed number of passes and sprays again (as a pupil would) when
// droplets have left, so that the lens stays about as busy as the scenario says.
class MeasuringHost : public MotionHost {
public:
    MeasuringHost(TForm1& form, FlushWatch& watch, bool drawing, long passes, int keepAtLeast)
        : m_window(form), m_watch(watch), m_drawing(drawing), m_passes(passes), m_keepAtLeast(keepAtLeast)
    {
        m_clock.start();
    }

    Figures figures;

    void ProcessMessages() override
    {
        const qint64 t0 = m_clock.nsecsElapsed();
        m_window.ProcessMessages();
        figures.messageNs += m_clock.nsecsElapsed() - t0;
        if (++figures.passes >= m_passes)
            StopRequested = true;
        if (DropletCount <= m_keepAtLeast - 5)
            SprayDroplets();
        figures.simulatedSeconds += SpeedFactor * 1e-8L * (DropletCount + 1);
    }
    TLab& Lab() override { return m_window.Lab(); }
    bool LinesOn() const override { return m_drawing && m_window.LinesOn(); }
    void DrawScaleLines(bool on) override
    {
        qint64 t0 = m_clock.nsecsElapsed();
        PaintScaleLines(on);
        figures.drawNs += m_clock.nsecsElapsed() - t0;
        t0 = m_clock.nsecsElapsed();
        ::ProcessMessages();
        figures.messageNs += m_clock.nsecsElapsed() - t0;
        PresentView();
    }
    void EraseDroplet(std::int32_t col, std::int32_t row, int n) override
    {
        if (!m_drawing)
            return;
        const qint64 t0 = m_clock.nsecsElapsed();
        m_window.EraseDroplet(col, row, n);
        figures.drawNs += m_clock.nsecsElapsed() - t0;
    }
    void DrawDroplet(std::int32_t col, std::int32_t row, int n, double distance) override
    {
        ++figures.redraws;
        if (!m_drawing)
            return;
        const qint64 t0 = m_clock.nsecsElapsed();
        m_window.DrawDroplet(col, row, n, distance);
        figures.drawNs += m_clock.nsecsElapsed() - t0;
    }
    void PresentView() override
    {
        if (!m_drawing)
            return;
        const qint64 t0 = m_clock.nsecsElapsed();
        m_watch.Presented();
        m_window.PresentView();
        figures.drawNs += m_clock.nsecsElapsed() - t0;
    }

    qint64 Elapsed() const { return m_clock.nsecsElapsed(); }

private:
    TFormMotionHost m_window;
    FlushWatch& m_watch;
    bool m_drawing;
    long m_passes;
    int m_keepAtLeast;
    Clock m_clock;
};

struct Scenario {
    const char* name;
    int droplets;
    int volts;
    int speedPosition;
    bool lines;
};

long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Milliseconds since this process was started, from the kernel's start time (10 ms resolution).
double MillisecondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) // field 22: start time in clock ticks after boot
        fields >> field;
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
}

class FirstPaint : public QObject {
public:
    double ms = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && ms < 0)
            ms = MillisecondsSinceProcessStart();
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    SendPicturesOverConnection(); // as the program does
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutes();
    long passes = 1000000; // per scenario and kind: ten blocks of 100,000 passes
    if (argc > 1)
        passes = std::max(1000L, std::atol(argv[1]));

    TForm1 form;
    form.RequestEnd = [] {};
    FirstPaint firstPaint;
    form.PaintBox1->installEventFilter(&firstPaint);
    form.ShowAtStart();
    while (firstPaint.ms < 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double firstFrameMs = firstPaint.ms;
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();

    FlushWatch watch;
    Clock clock;
    clock.start();
    watch.clock = &clock;
    form.PaintBox1->installEventFilter(&watch);

    const std::array<Scenario, 3> scenarios{{
        {"S1  5 droplets, 95 V, speed 2.0, lines off", 5, 95, 20, false},
        {"S2 25 droplets,  0 V, speed 6.0, lines on ", 25, 0, 60, true},
        {"S3 25 droplets, 500 V, speed 6.0, lines off", 25, 500, 60, false},
    }};

    std::printf("platform: %s, %ld passes per run\n", qPrintable(QGuiApplication::platformName()), passes);
    std::printf("first frame of the window: %.0f ms after process start\n\n", firstFrameMs);
    std::printf("%-45s %-7s %10s %9s %9s %9s %7s %7s %8s %8s %7s\n", "scenario", "drawing", "passes/s",
                "sim s/s", "redraw/s", "flush/s", "draw %", "msgs %", "max age", "RSS MB", "ratio");

    const QImage apparatus = ApparatusPicture();
    constexpr int kBlocks = 10;
    const long blockPasses = std::max(1000L, passes / kBlocks);
    std::vector<std::string> summary;
    for (const Scenario& s : scenarios) {
        // One block: the scenario from its seed, for blockPasses passes.
        const auto runBlock = [&](bool drawing) {
            RandSeed = 20261215;
            DropletCount = 0;
            while (DropletCount < s.droplets)
                SprayDroplets();
            form.TrackBar1->setValue(500 - s.volts);
            form.TrackBar2->setValue(s.speedPosition);
            (s.lines ? form.RadioButton2 : form.RadioButton1)->setChecked(true);
            CopyBackground(apparatus);
            PresentView();
            QApplication::processEvents();

            watch.flushes = 0;
            watch.maxAgeNs = 0;
            watch.pendingSinceNs = -1;
            MeasuringHost host(form, watch, drawing, blockPasses, s.droplets);
            RunMotion(host);
            QApplication::processEvents();
            Figures f = host.figures;
            f.wallNs = host.Elapsed();
            f.flushes = watch.flushes;
            f.maxAgeNs = watch.maxAgeNs;
            return f;
        };
        const auto rate = [](const Figures& f) { return static_cast<double>(f.passes) * 1e9 / static_cast<double>(f.wallNs); };
        Figures total[2];
        std::vector<double> ratios;
        for (int block = 0; block < kBlocks; ++block) {
            const Figures twin = runBlock(false);
            const Figures drawn = runBlock(true);
            ratios.push_back(rate(drawn) / rate(twin));
            for (int i = 0; i < 2; ++i) {
                const Figures& f = i == 0 ? twin : drawn;
                Figures& t = total[i];
                t.passes += f.passes;
                t.simulatedSeconds += f.simulatedSeconds;
                t.redraws += f.redraws;
                t.flushes += f.flushes;
                t.wallNs += f.wallNs;
                t.drawNs += f.drawNs;
                t.messageNs += f.messageNs;
                t.maxAgeNs = std::max(t.maxAgeNs, f.maxAgeNs);
            }
        }
        std::sort(ratios.begin(), ratios.end());
        const double median = (ratios[kBlocks / 2 - 1] + ratios[kBlocks / 2]) / 2;
        for (int i = 0; i < 2; ++i) {
            const Figures& f = total[i];
            const double seconds = static_cast<double>(f.wallNs) / 1e9;
            std::printf("%-45s %-7s %10.0f %9.4f %9.0f %9.0f %7.1f %7.1f %5.1f ms %8.1f %7s\n", s.name,
                        i == 1 ? "on" : "off", rate(f), static_cast<double>(f.simulatedSeconds) / seconds,
                        static_cast<double>(f.redraws) / seconds, static_cast<double>(f.flushes) / seconds,
                        100.0 * static_cast<double>(f.drawNs) / static_cast<double>(f.wallNs),
                        100.0 * static_cast<double>(f.messageNs) / static_cast<double>(f.wallNs),
                        static_cast<double>(f.maxAgeNs) / 1e6, static_cast<double>(PeakRssKb()) / 1024.0,
                        i == 1 ? qPrintable(QString::asprintf("%.3f", median)) : "-");
        }
        summary.push_back(QString::asprintf("%.2s median ratio %.3f (%.2f-%.2f)", s.name, median, ratios.front(),
                                            ratios.back()).toStdString());
    }
    std::printf("\n");
    for (const std::string& line : summary)
        std::printf("%s\n", line.c_str());
    DropletCount = 0;
    return 0;
}
