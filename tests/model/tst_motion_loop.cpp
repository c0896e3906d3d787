// SPDX-License-Identifier: GPL-3.0-or-later
// The motion loop against a scripted window: what it steps, draws, removes, and when it stops.
#include "model/droplet_dynamics.h"
#include "model/lab_state.h"
#include "model/motion_loop.h"
#include "model/runtime_random.h"
#include "model/simulated_clock.h"

#include <QtTest>

#include <functional>
#include <vector>

namespace {

constexpr double kElementaryCharge = 1.602176462e-19;
constexpr std::uint64_t kRecordedFingerprint = 5537077342374488276ull; // recorded before the extra physics

struct Call {
    enum Kind { Messages, Lines, Erase, Draw, Present } kind;
    int col = 0;
    int row = 0;
    int n = 0;
};

// Records the loop's calls; `onMessages` runs inside each message handling, like a window handler.
class ScriptedHost : public MotionHost {
public:
    TLab lab;
    bool linesOn = false;
    std::function<void(int messageRound)> onMessages;
    std::function<void()> onLines;
    std::vector<Call> calls;
    int messageRounds = 0;
    int safetyPasses = 100000; // every test stops the loop well before this

    void ProcessMessages() override
    {
        calls.push_back({Call::Messages});
        ++messageRounds;
        if (onMessages)
            onMessages(messageRounds);
        if (messageRounds >= safetyPasses)
            StopRequested = true;
    }
    ScriptedHost() { lab.SetWholeVolts(95); }
    TLab& Lab() override { return lab; }
    bool LinesOn() const override { return linesOn; }
    void DrawScaleLines(bool) override
    {
        calls.push_back({Call::Lines});
        if (onLines)
            onLines();
    }
    void EraseDroplet(std::int32_t col, std::int32_t row, int n) override { calls.push_back({Call::Erase, col, row, n}); }
    void DrawDroplet(std::int32_t col, std::int32_t row, int n, double) override
    {
        calls.push_back({Call::Draw, col, row, n});
    }
    void PresentView() override { calls.push_back({Call::Present}); }

    int count(Call::Kind kind) const
    {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [kind](const Call& c) { return c.kind == kind; }));
    }
};

void ResetState()
{
    DropletCount = 0;
    StopRequested = false;
    LoopHalted = false;
    SpeedFactor = 2.0L;
    Voltage = 0;
}

// A droplet placed `microns` above the centre, at rest.
void AddAt(double xMicrons, double yMicrons, double radius = 0.5e-6, int charges = 1)
{
    AddDroplet(xMicrons * 1e-6, yMicrons * 1e-6, 0, 0, charges * kElementaryCharge, radius);
}

} // namespace

class TestMotionLoop : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetState(); }
    void timeStep_data();
    void timeStep();
    void voltageComesFromTheSliderAtStart();
    void voltageChangeAppliesFromTheNextStep();
    void redrawOnlyWhenTheRowChanges();
    void linesAreDrawnBeforeEachRedraw();
    void clearInsideTheLinesEndsThePass();
    void highestLeavingSlotGoesFirst();
    void endsOnItsOwnWhenTheLensIsEmpty();
    void stopRequestEndsAfterThePass();
    void pauseStateFollowsTheLoop();
    void sprayInsideAddsToTheRunningPass();
    void clockAddsEachPassTimeStep();
    void sameTableBitForBit();
    void stopwatchReadsTheClock();
    void fallMethodGivesTheRadiusBack_data();
    void fallMethodGivesTheRadiusBack();
};

void TestMotionLoop::timeStep_data()
{
    QTest::addColumn<int>("droplets");
    QTest::addColumn<double>("speedFactor");
    QTest::addColumn<double>("dt");
    QTest::newRow("start-up: 5 at 2.0") << 5 << 2.0 << 1.2e-7;
    QTest::newRow("largest: 25 at 6.0") << 25 << 6.0 << 1.56e-6;
    QTest::newRow("slowest: 1 at 0.1") << 1 << 0.1 << 2e-9;
}

void TestMotionLoop::timeStep()
{
    QFETCH(int, droplets);
    QFETCH(double, speedFactor);
    QFETCH(double, dt);
    for (int i = 0; i < droplets; ++i)
        AddAt(-20 + i, 0);
    SpeedFactor = speedFactor;
    ScriptedHost host;
    host.onMessages = [](int) { StopRequested = true; }; // one pass
    RunMotion(host);
    // Starting at rest, one step gives VY = AY * dt.
    const long double measured = Droplets[1].VY / Droplets[1].AY;
    QVERIFY2(qAbs(measured / dt - 1) < 1e-12L, qPrintable(QString::number(static_cast<double>(measured))));
}

void TestMotionLoop::voltageComesFromTheSliderAtStart()
{
    AddAt(0, 0);
    Voltage = 7;
    ScriptedHost host;
    host.lab.SetWholeVolts(169);
    host.onMessages = [](int) { StopRequested = true; };
    RunMotion(host);
    QCOMPARE(Voltage, 169.0L);
}

void TestMotionLoop::voltageChangeAppliesFromTheNextStep()
{
    AddAt(0, 0, 0.5e-6, 1);
    ScriptedHost host;
    host.lab.SetWholeVolts(0); // 0 V: sinks
    long double accelerationBefore = 0;
    host.onMessages = [&](int round) {
        if (round == 2) {
            accelerationBefore = Droplets[1].AY;
            host.lab.SetWholeVolts(500); // the lab alone, no window listening: it reaches the droplets
        }
        if (round == 3)
            StopRequested = true;
    };
    RunMotion(host);
    QVERIFY(accelerationBefore < 0);
    QVERIFY(Droplets[1].AY > 0);
}

void TestMotionLoop::redrawOnlyWhenTheRowChanges()
{
    AddAt(0, 0, 1.09e-6, 1); // sinks at 0 V, about 126 µm/s at the end
    ScriptedHost host;
    host.lab.SetWholeVolts(0);
    SpeedFactor = 6.0L;
    host.onMessages = [](int round) {
        if (Droplets[1].Row >= 225 || round > 500000)
            StopRequested = true;
    };
    RunMotion(host);
    QVERIFY(host.messageRounds < 500000);
    // Rows 220 -> 225: five moves, each an erase at the old row, a draw at the new one and a present.
    QCOMPARE(host.count(Call::Draw), 5);
    QCOMPARE(host.count(Call::Erase), 5);
    QCOMPARE(host.count(Call::Lines), 0);
    QCOMPARE(host.count(Call::Present), 5 + 1); // and once when the loop ends
    const auto firstErase = std::find_if(host.calls.begin(), host.calls.end(), [](const Call& c) { return c.kind == Call::Erase; });
    QCOMPARE(firstErase->row, 220);
    QCOMPARE(firstErase->n, 5);
    QCOMPARE(std::next(firstErase)->kind, Call::Draw);
    QCOMPARE(std::next(firstErase)->row, 221);
}

void TestMotionLoop::linesAreDrawnBeforeEachRedraw()
{
    AddAt(0, 0, 1.09e-6, 1);
    ScriptedHost host;
    host.lab.SetWholeVolts(0);
    host.linesOn = true;
    SpeedFactor = 6.0L;
    host.onMessages = [](int) {
        if (Droplets[1].Row >= 222)
            StopRequested = true;
    };
    RunMotion(host);
    QCOMPARE(host.count(Call::Lines), 2);
    for (std::size_t i = 0; i < host.calls.size(); ++i)
        if (host.calls[i].kind == Call::Erase) {
            QCOMPARE(host.calls[i - 1].kind, Call::Lines);
        }
}

// Regression guard: a clear handled inside the line drawing must not leave the loop erasing or
// drawing a droplet that no longer exists.
void TestMotionLoop::clearInsideTheLinesEndsThePass()
{
    // Droplets 1, 2 float still (radius 0 and no charge: no force); droplet 3 sinks fast.
    AddAt(-10, 0, 0, 0);
    AddAt(-5, 0, 0, 0);
    AddAt(0, 0, 1.09e-6, 1);
    ScriptedHost host;
    host.lab.SetWholeVolts(0);
    host.linesOn = true;
    SpeedFactor = 6.0L;
    host.onLines = [] { // the clear command, handled inside the line drawing
        DropletCount = 0;
        StopRequested = true;
        LoopHalted = true;
    };
    RunMotion(host);
    QCOMPARE(host.count(Call::Lines), 1);
    QCOMPARE(host.count(Call::Erase), 0);
    QCOMPARE(host.count(Call::Draw), 0);
    QCOMPARE(DropletCount, 0);
}

void TestMotionLoop::highestLeavingSlotGoesFirst()
{
    // Slots 2 and 3 sit beyond the lens limit; slot 1 is inside. None of them moves.
    AddAt(0, 0, 0, 0);
    AddAt(0, 43, 0, 0);
    AddAt(0, -44, 0, 0);
    ScriptedHost host;
    std::vector<std::vector<double>> tablePerRound;
    host.onMessages = [&](int) {
        std::vector<double> ys;
        for (int i = 1; i <= DropletCount; ++i)
            ys.push_back(static_cast<double>(Droplets[i].Y) * 1e6);
        tablePerRound.push_back(ys);
        if (tablePerRound.size() == 3)
            StopRequested = true;
    };
    RunMotion(host);
    QCOMPARE(tablePerRound.size(), std::size_t{3});
    QCOMPARE(tablePerRound[0].size(), std::size_t{3});
    QCOMPARE(tablePerRound[1].size(), std::size_t{2}); // slot 3 (-44 µm) went after the first pass
    QCOMPARE(qRound(tablePerRound[1][1]), 43);
    QCOMPARE(tablePerRound[2].size(), std::size_t{1}); // then slot 2
    // The removal wipes the droplet at both places with a margin of two pixels.
    QCOMPARE(host.count(Call::Erase), 4);
    QCOMPARE(host.calls[1].kind, Call::Erase);
    QCOMPARE(host.calls[1].row, 220 + 220);
    QCOMPARE(host.calls[1].n, 0 + 2);
}

void TestMotionLoop::endsOnItsOwnWhenTheLensIsEmpty()
{
    // Small, highly charged droplets rise fast at 500 V and leave through the top of the lens.
    AddAt(0, 30, 0.3e-6, 10);
    AddAt(10, 35, 0.3e-6, 10);
    AddAt(-20, 20, 0.3e-6, 10);
    ScriptedHost host;
    host.lab.SetWholeVolts(500);
    host.safetyPasses = 1000000;
    SpeedFactor = 6.0L;
    RunMotion(host);
    QCOMPARE(DropletCount, 0);
    QVERIFY(host.messageRounds < host.safetyPasses);
    QVERIFY(!StopRequested);
    QCOMPARE(host.calls.back().kind, Call::Present);
    QCOMPARE(host.lab.MotionDepth(), 0);
}

// The pause button's state, the same in every window: nothing to pause in an empty lens, "Pause"
// while a loop runs (a nested one included), "Weiter" once it stopped with droplets left.
void TestMotionLoop::pauseStateFollowsTheLoop()
{
    ScriptedHost host;
    QCOMPARE(PauseState(host.lab), TPauseState::Empty);
    AddAt(0, 0);
    QCOMPARE(PauseState(host.lab), TPauseState::Halted);
    std::vector<TPauseState> seen;
    host.onMessages = [&](int round) {
        seen.push_back(PauseState(host.lab));
        if (round == 2)
            StopRequested = true;
    };
    RunMotion(host);
    QCOMPARE(seen, (std::vector<TPauseState>{TPauseState::Running, TPauseState::Running}));
    QCOMPARE(PauseState(host.lab), TPauseState::Halted);
    RemoveDroplet(1);
    QCOMPARE(PauseState(host.lab), TPauseState::Empty);
}

void TestMotionLoop::stopRequestEndsAfterThePass()
{
    AddAt(0, 0);
    AddAt(5, 0);
    ScriptedHost host;
    int stepsSeen = 0;
    host.onMessages = [&](int round) {
        if (round == 1)
            StopRequested = true;
        ++stepsSeen;
    };
    const long double yBefore = Droplets[2].Y;
    RunMotion(host);
    QCOMPARE(host.messageRounds, 1);
    QVERIFY(Droplets[2].Y != yBefore); // the pass still stepped every droplet
    QCOMPARE(DropletCount, 2);
}

void TestMotionLoop::sprayInsideAddsToTheRunningPass()
{
    AddAt(0, 0);
    ScriptedHost host;
    RandSeed = 3;
    host.onMessages = [](int round) {
        if (round == 1)
            SprayDroplets();
        if (round == 2)
            StopRequested = true;
    };
    RunMotion(host);
    QCOMPARE(DropletCount, 6);
    for (int i = 2; i <= 6; ++i)
        QVERIFY(Droplets[i].AY != 0); // stepped in the same pass
    QCOMPARE(host.lab.MotionDepth(), 0);
}

namespace {

// FNV-1a over the bytes that hold a value (an 80-bit long double has padding beyond its 10 bytes).
struct Fingerprint {
    std::uint64_t hash = 1469598103934665603ull;
    void add(const void* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 1099511628211ull;
        }
    }
    void add(long double v) { add(&v, 10); }
    template <typename T>
    void add(T v) { add(&v, sizeof v); }
};

} // namespace

// The droplets of the described program, bit for bit: a fixed seed, sprays, voltage changes and
// the scale lines over 20,000 passes of the real loop. The fingerprint was recorded before the
// ionising source and Brownian motion existed; with both off nothing of it may change.
void TestMotionLoop::sameTableBitForBit()
{
    RandSeed = 20261216;
    SprayDroplets();
    ScriptedHost host;
    host.lab.SetWholeVolts(170); // 170 V
    host.onMessages = [&](int round) {
        if (round == 5000)
            SprayDroplets();
        if (round == 8000)
            host.lab.SetWholeVolts(95);
        if (round == 12000)
            host.linesOn = true;
        if (round == 20000)
            StopRequested = true;
    };
    RunMotion(host);
    Fingerprint f;
    f.add(DropletCount);
    for (int i = 1; i <= DropletCount; ++i) {
        const TDroplet& d = Droplets[i];
        for (long double v : {d.X, d.Y, d.VX, d.VY, d.AX, d.AY})
            f.add(v);
        for (std::int32_t v : {d.Col, d.Row, d.PrevCol, d.PrevRow})
            f.add(v);
        f.add(d.Charge);
        f.add(d.Radius);
    }
    for (const Call& c : host.calls)
        for (int v : {static_cast<int>(c.kind), c.col, c.row, c.n})
            f.add(v);
    QCOMPARE(host.count(Call::Draw) > 0, true);
    QCOMPARE(f.hash, kRecordedFingerprint);
}

// The clock adds exactly the dt of every pass, of nested loops too; the count and speed may change
// inside the message handling, and the dt of that pass follows them.
void TestMotionLoop::clockAddsEachPassTimeStep()
{
    AddAt(0, 0);
    long double expected = 0;
    ScriptedHost host;
    bool nested = false;
    host.onMessages = [&](int round) {
        if (round == 3)
            SpeedFactor = 6.0L;
        if (round == 5)
            AddAt(5, 0);
        if (round == 7 && !nested) {
            nested = true;
            RunMotion(host); // as a spray after a clear would start it
        }
        if (round == 12)
            StopRequested = true; // ends the nested loop; the outer one after its pass
        // The dt this pass will add, from the state the message handling leaves.
        if (round != 7)
            expected += SpeedFactor * 1e-8L * (DropletCount + 1);
    };
    const long double before = host.lab.Clock().Seconds();
    RunMotion(host);
    // Round 7's pass resumed after the nested loop: its dt counts with the state then.
    expected += SpeedFactor * 1e-8L * (DropletCount + 1);
    QCOMPARE(host.messageRounds, 12);
    QCOMPARE(host.lab.Clock().Seconds() - before, expected);
    // Nothing advances while no loop runs.
    const long double idle = host.lab.Clock().Seconds();
    QTest::qWait(1);
    QCOMPARE(host.lab.Clock().Seconds(), idle);
}

void TestMotionLoop::stopwatchReadsTheClock()
{
    TSimulatedClock clock;
    TStopwatch watch(clock);
    QCOMPARE(watch.Elapsed(), 0.0L);
    clock.Advance(1.5L); // before the start: not counted
    watch.Start();
    QVERIFY(watch.Running());
    clock.Advance(2.0L);
    QCOMPARE(watch.Elapsed(), 2.0L);
    watch.Stop();
    clock.Advance(4.0L); // stopped: not counted
    QCOMPARE(watch.Elapsed(), 2.0L);
    watch.Start();
    clock.Advance(0.25L);
    watch.Stop();
    QCOMPARE(watch.Elapsed(), 2.25L);
    watch.Reset();
    QCOMPARE(watch.Elapsed(), 0.0L);
    QVERIFY(!watch.Running());
    // Reset while it runs: it stops at zero, so the next start times afresh (R, then S).
    watch.Start();
    clock.Advance(0.3L);
    watch.Reset();
    QVERIFY(!watch.Running());
    clock.Advance(0.2L);
    QCOMPARE(watch.Elapsed(), 0.0L);
    watch.Start();
    clock.Advance(0.6L);
    QVERIFY(qAbs(watch.Elapsed() - 0.6L) < 1e-15L);
}

void TestMotionLoop::fallMethodGivesTheRadiusBack_data()
{
    QTest::addColumn<double>("radius");
    QTest::newRow("0.30 µm") << 0.30e-6;
    QTest::newRow("0.70 µm") << 0.70e-6;
    QTest::newRow("1.09 µm") << 1.09e-6;
}

// A pupil's fall measurement: at 0 V, the stopwatch of simulated time runs while the droplet
// falls from one scale line (y = +20 µm, row 120) to the next (+10 µm, row 170).
void TestMotionLoop::fallMethodGivesTheRadiusBack()
{
    QFETCH(double, radius);
    AddAt(0, 21, radius, 3);
    SpeedFactor = 6.0L;
    ScriptedHost host;
    TStopwatch& watch = host.lab.Stopwatch();
    host.lab.SetWholeVolts(0); // 0 V
    host.safetyPasses = 50'000'000;
    host.onMessages = [&](int) {
        const TDroplet& d = Droplets[1];
        if (!watch.Running() && watch.Elapsed() == 0 && d.Row >= 120)
            watch.Start();
        if (watch.Running() && d.Row >= 170) {
            watch.Stop();
            StopRequested = true;
        }
    };
    RunMotion(host);
    QVERIFY(!watch.Running());
    const long double measured = FallMethodRadius(kScaleLineGap, watch.Elapsed());
    QVERIFY2(qAbs(measured / radius - 1) < 0.01L,
             qPrintable(QStringLiteral("%1 µm from %2 s").arg(static_cast<double>(measured) * 1e6).arg(static_cast<double>(watch.Elapsed()))));
}

QTEST_APPLESS_MAIN(TestMotionLoop)
#include "tst_motion_loop.moc"
