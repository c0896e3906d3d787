// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one droplet step (also with a lab effect on), of one redraw of a droplet in the lens
// picture as the loop does it, and of one pass of the motion loop over 5 and 25
// droplets with a window that does nothing.
#include "model/droplet_dynamics.h"
#include "model/extra_physics.h"
#include "model/lab_state.h"
#include "model/motion_loop.h"
#include "model/runtime_random.h"

#include "assets/pictures.h"
#include "view/magnifier_view.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_StepDroplet(benchmark::State& state)
{
    TDroplet droplet;
    droplet.Radius = 0.5e-6;
    droplet.Charge = 1.602176462e-19;
    for (auto _ : state) {
        const TStepResult result = StepDroplet(droplet, 168.4L, 1.2e-7L);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_StepDroplet);

// The same step as the loop takes it with a lab effect on: Brownian motion (two normal draws)
// or the ionising source (one subtraction, rarely a draw).
void BM_StepDropletWith(benchmark::State& state)
{
    TDroplet droplet;
    droplet.Radius = 0.5e-6;
    droplet.Charge = 1.602176462e-19;
    const bool brownian = state.range(0) == 1;
    TExtraRandom random;
    random.Seed(1);
    for (auto _ : state) {
        TStepResult result = StepDroplet(droplet, 168.4L, 1.2e-7L);
        if (brownian)
            result = BrownianStep(droplet, 1.2e-7L, random);
        else
            IoniseStep(droplet, 1.2e-7L, random);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(brownian ? "Brownian motion" : "ionising source");
}
BENCHMARK(BM_StepDropletWith)->Arg(1)->Arg(2);

// Each benchmark iteration is one pass: the loop asks for the next one in its message handling.
class PassCountingHost : public MotionHost {
public:
    explicit PassCountingHost(benchmark::State& state)
        : m_state(state)
    {
        lab.SetWholeVolts(95);
    }
    void ProcessMessages() override
    {
        if (!m_state.KeepRunning())
            StopRequested = true;
    }
    TLab& Lab() override { return lab; }
    TLab lab;
    bool LinesOn() const override { return false; }
    void DrawScaleLines(bool) override {}
    void EraseDroplet(std::int32_t, std::int32_t, int) override {}
    void DrawDroplet(std::int32_t, std::int32_t, int, double) override {}
    void PresentView() override {}

private:
    benchmark::State& m_state;
};

void BM_Pass(benchmark::State& state)
{
    RandSeed = 20261215;
    DropletCount = 0;
    for (int i = 0; i < state.range(0) / 5; ++i)
        SprayDroplets();
    SpeedFactor = 0.1L; // slow enough that no droplet leaves during the run: the count stays
    PassCountingHost host(state);
    RunMotion(host);
    state.counters["droplets"] = static_cast<double>(DropletCount);
}
BENCHMARK(BM_Pass)->Arg(5)->Arg(25);

// A view surface that shows nothing: the redraw is measured without the screen's own cost.
class SilentSurface : public ViewSurfaceTarget {
public:
    void ShowViewBitmap(const QRegion&) override {}
};

// One redraw as the motion loop does it when a droplet's row changes: the scale lines first when
// they are on (without their message handling), erase at the old place, draw at the new, present.
void BM_Redraw(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const bool lines = state.range(1) == 1;
    SilentSurface surface;
    CreateViewBitmap(440, 440);
    ViewSurface = &surface;
    CopyBackground(ApparatusPicture());
    FlushView();
    int row = 150;
    for (auto _ : state) {
        if (lines)
            PaintScaleLines(true);
        EraseDroplet(220, row, n);
        row = row == 300 ? 150 : row + 1; // sinking by a pixel each time, as a droplet does
        DrawDroplet(220, row, n, 1e-5);
        PresentView();
    }
    ViewSurface = nullptr;
    state.SetLabel(lines ? "lines on" : "lines off");
}
BENCHMARK(BM_Redraw)->Args({1, 0})->Args({5, 0})->Args({1, 1})->Args({5, 1});

} // namespace

int main(int argc, char** argv)
{
    // The lens picture needs Qt's image and painting machinery, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
