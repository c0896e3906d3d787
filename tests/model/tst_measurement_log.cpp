// SPDX-License-Identifier: GPL-3.0-or-later
// The log's rows and rules without a window, and their recovery copy.
#include "model/measurement_log_file.h"
#include "model/measurement_log.h"
#include "csv_texts.h"
#include "model/simulated_clock.h"
#include "model/recent_files.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

namespace {

using Problem = TSavedLogReading::Problem;

TMeasurement Reading(double voltage, double radius, std::uint64_t droplet, double drift = 0)
{
    TMeasurement m;
    m.Voltage = voltage;
    m.Radius = radius;
    m.Drift = drift;
    m.Droplet = droplet;
    return m;
}

// The copy's checksum, FNV-1a over the text before it, as 16 hex digits: for copies of earlier versions.
std::string FnvChecksum(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0')).toStdString();
}

// Records what a view would be told, as one line per call.
class Recorder : public TMeasurementLogObserver {
public:
    QStringList calls;
    void BeforeInsert(std::size_t row) override { calls << QStringLiteral("insert %1").arg(row); }
    void AfterInsert() override {}
    void BeforeRemove(std::size_t row) override { calls << QStringLiteral("remove %1").arg(row); }
    void AfterRemove() override {}
    void RowChanged(std::size_t row) override { calls << QStringLiteral("changed %1").arg(row); }
    void BeforeReset() override { calls << QStringLiteral("reset"); }
    void AfterReset() override {}
    void PairingsChanged() override { calls << QStringLiteral("pairings"); }
    void LogChanged() override { calls << QStringLiteral("log"); }
};

} // namespace

class TestMeasurementLog : public QObject {
    Q_OBJECT
private slots:
    void recentFiles_data();
    void recentFiles();
    void refusals();
    void savedOnlyAsItWasWritten_data();
    void savedOnlyAsItWasWritten();
    void deleteAndUndoTellTheView();
    void everyObserverHearsEveryChange();
    void observerJoiningMidNoticeHearsWholePairs();
    void observerLeavingWhileToldBreaksNoNotice();
    void pairingOfOneDroplet();
    void pairingAcrossPolarity();
    void pairingBeyondWholeNumbersTellsNone();
    void pairingsOfATableInOnePass();
    void restoredDropletsStayApartFromNewOnes();
    void savedLogRoundTripIsExact();
    void damagedSavedLogIsRefused_data();
    void damagedSavedLogIsRefused();
    void everyCutOfASavedLogIsRefused();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
    void groupNameAsKept_data();
    void groupNameAsKept();
    void numbersStopAtTheHighest();
    void longestRowFitsTheFileLimit();
    void restoreReplacesRowsInOneNotice();
    void openedLogIsTheSavedOne();
    void fallRowAfterItsClickReading();
    void reasonsFollowEveryChange();
    void fallRowRefusals_data();
    void fallRowRefusals();
    void rowsSayWhatXraysDid_data();
    void rowsSayWhatXraysDid();
};

void TestMeasurementLog::refusals()
{
    TMeasurementLog log;
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::NoSnapshot);
    QCOMPARE(log.Take(), nullptr);
    log.SetSnapshot(Reading(168, 0.5e-6, 7));
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::None);
    QCOMPARE(log.Take()->Number, 1);
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::AlreadyTaken);
    // The same droplet at the same voltage, clicked again, points at the row that stands.
    log.SetSnapshot(Reading(168, 0.5e-6, 7));
    const TRefusalReason same = log.WhyNotTaken();
    QCOMPARE(same.Kind, TRefusal::SameDroplet);
    QCOMPARE(same.Earlier->Number, 1);
    QCOMPARE(log.WhyNoFallRow(2, false, 1.5L).Kind, TRefusal::None); // a fall may follow the click reading
    log.SetSnapshot(Reading(168, 0, 8));
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::NoRadius);
    log.SetSnapshot(Reading(0, 0.5e-6, 9));
    QCOMPARE(log.WhyNoFallRow(0, false, 1.0L).Kind, TRefusal::BadGapCount);
    QCOMPARE(log.WhyNoFallRow(7, false, 1.0L).Kind, TRefusal::BadGapCount);
    QCOMPARE(log.WhyNoFallRow(2, true, 1.0L).Kind, TRefusal::StopwatchRunning);
    QCOMPARE(log.WhyNoFallRow(2, false, 0.0L).Kind, TRefusal::StopwatchAtZero);
    QCOMPARE(log.WhyNoFallRow(2, false, 1.0L).Kind, TRefusal::ClickedAtZeroVolts);
    log.SetSnapshot(Reading(100, 0, 10));
    QCOMPARE(log.WhyNoFallRow(2, false, 0.004L).Kind, TRefusal::StopwatchAtZero); // it shows 0,00 s
    // The row keeps the time as the stopwatch shows it, and r follows from that time.
    const TMeasurement* fall = log.TakeFall(2, false, 1.23456L);
    QVERIFY(fall && fall->Kind == TReadingKind::Fall);
    QCOMPARE(fall->Number, 2);
    QCOMPARE(fall->FallSeconds, 1.23);
    QCOMPARE(fall->FallGaps, 2);
    QCOMPARE(fall->Radius, static_cast<double>(FallMethodRadius(2 * kScaleLineGap, 1.23L)));
    // A tenth of a volt further is another voltage: taken, as one volt further is.
    log.SetSnapshot(Reading(168.3, 0.5e-6, 7));
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::None);
    QVERIFY(log.HasUnsavedRows());
    log.MarkSaved();
    QVERIFY(!log.HasUnsavedRows());
}

void TestMeasurementLog::savedOnlyAsItWasWritten_data()
{
    QTest::addColumn<QString>("change"); // what happens while a file is written from the log
    QTest::addColumn<bool>("saved");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("a row taken") << "take" << false;
    QTest::newRow("a row deleted") << "delete" << false;
    QTest::newRow("a tick set") << "tick" << false;
    QTest::newRow("the group renamed") << "group" << false;
    QTest::newRow("a click only") << "click" << true; // a snapshot is no row
}

// A file holds the log as it was when it was begun: marked saved only if nothing changed since.
void TestMeasurementLog::savedOnlyAsItWasWritten()
{
    QFETCH(QString, change);
    QFETCH(bool, saved);
    TMeasurementLog log;
    log.SetSnapshot(Reading(168, 0.5e-6, 7));
    log.Take();
    log.SetSnapshot(Reading(120, 0.5e-6, 8, 3e-6)); // moving
    log.Take();
    const std::uint64_t written = log.Revision();
    if (change == QLatin1String("take")) {
        log.SetSnapshot(Reading(84, 0.5e-6, 9));
        log.Take();
    } else if (change == QLatin1String("delete")) {
        log.Delete({0});
    } else if (change == QLatin1String("tick")) {
        log.SetIncludeAnyway(1, true);
    } else if (change == QLatin1String("group")) {
        log.SetGroup("Gruppe 4");
    } else if (change == QLatin1String("click")) {
        log.SetSnapshot(Reading(90, 0.5e-6, 10));
    }
    QCOMPARE(log.MarkSavedAt(written), saved);
    QCOMPARE(log.HasUnsavedRows(), !saved);
    QVERIFY(log.MarkSavedAt(log.Revision())); // written again, whole
    QVERIFY(!log.HasUnsavedRows());
}

void TestMeasurementLog::deleteAndUndoTellTheView()
{
    TMeasurementLog log;
    Recorder view;
    TSubscription observingView = log.Observe(view);
    for (int k = 1; k <= 4; ++k) {
        log.SetSnapshot(Reading(100 + k, 0.5e-6, static_cast<std::uint64_t>(k)));
        log.Take();
    }
    QCOMPARE(view.calls.mid(0, 2), (QStringList{"insert 0", "log"}));
    view.calls.clear();
    QCOMPARE(log.Delete({3, 1, 1, 99}), std::size_t{2}); // twice and out of range count once / not at all
    QCOMPARE(view.calls, (QStringList{"remove 3", "remove 1", "pairings", "log"}));
    QCOMPARE(log.Rows().size(), std::size_t{2});
    QCOMPARE(log.Rows()[1].Number, 3); // numbers stay as taken
    view.calls.clear();
    QCOMPARE(log.Undo(), std::size_t{2});
    QCOMPARE(view.calls, (QStringList{"insert 1", "insert 3", "pairings", "log"}));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(log.Rows()[static_cast<std::size_t>(k)].Number, k + 1);
    QCOMPARE(log.Undo(), std::size_t{0});
    view.calls.clear();
    log.SetIncludeAnyway(2, true);
    log.SetIncludeAnyway(2, true); // no change, nothing told
    QCOMPARE(view.calls, (QStringList{"changed 2", "pairings", "log"})); // a counted row may pair now
    QCOMPARE(log.NextNumber(), 5);
}

// The table, the recovery copy and the snapshot line each listen to the log itself: all of them hear
// a click, a take and a save (an export used to announce its change by hand), and one that went away
// hears nothing more.
void TestMeasurementLog::everyObserverHearsEveryChange()
{
    struct Snapshots : TMeasurementLogObserver {
        int heard = 0;
        void SnapshotChanged() override { ++heard; }
    } snapshots;
    int kept = 0;
    TLogChangeListener recovery([&kept] { ++kept; });
    Recorder table;
    TMeasurementLog log;
    TSubscription observingTable = log.Observe(table);
    TSubscription observingRecovery = log.Observe(recovery);
    TSubscription observingSnapshots = log.Observe(snapshots);
    log.SetSnapshot(Reading(168, 0.5e-6, 7));
    QCOMPARE(snapshots.heard, 1);
    QCOMPARE(kept, 0); // a click alone changes no row
    log.Take();
    QCOMPARE(table.calls, QStringList({"insert 0", "log"}));
    QCOMPARE(kept, 1);
    log.MarkSaved();
    QCOMPARE(kept, 2);
    QVERIFY(!log.HasUnsavedRows());
    observingRecovery.End();
    log.SetIncludeAnyway(0, true);
    QCOMPARE(kept, 2);
    QCOMPARE(table.calls.last(), QStringLiteral("log"));
}

// Regression: an observer that joined while a notice was under way (a window opened on a change)
// got the second half of a pair it never saw the first half of, an endInsertRows without its
// beginInsertRows for a Qt model. It hears from the next notice on, both halves; and once its
// subscription is gone it hears nothing.
void TestMeasurementLog::observerJoiningMidNoticeHearsWholePairs()
{
    TMeasurementLog log;
    struct Halves : TMeasurementLogObserver {
        QStringList calls;
        void BeforeInsert(std::size_t) override { calls << QStringLiteral("insert"); }
        void AfterInsert() override { calls << QStringLiteral("inserted"); }
        void BeforeReset() override { calls << QStringLiteral("reset"); }
        void AfterReset() override { calls << QStringLiteral("was reset"); }
    } late;
    TSubscription observingLate;
    bool joined = false;
    struct Opener : TMeasurementLogObserver {
        std::function<void()> open;
        void BeforeInsert(std::size_t) override { open(); }
    } opener;
    opener.open = [&] {
        if (!std::exchange(joined, true))
            observingLate = log.Observe(late);
    };
    const TSubscription observingOpener = log.Observe(opener);
    log.SetSnapshot(Reading(168, 0.5e-6, 7));
    log.Take();
    QCOMPARE(late.calls, QStringList()); // no "inserted" without its "insert"
    log.SetSnapshot(Reading(84, 0.5e-6, 8));
    log.Take();
    QCOMPARE(late.calls, QStringList({"insert", "inserted"}));
    late.calls.clear();
    {
        Halves gone;
        const TSubscription observingGone = log.Observe(gone);
    } // goes with its subscription: never told again
    log.Restore({Reading(100, 0.5e-6, 9)}, 2);
    QCOMPARE(late.calls, QStringList({"reset", "was reset"}));
}

// An observer that leaves while it is told (a window closing on a change): the one after it is still
// told once, the one that left is not told again. Walking the live list skipped the next and told the
// last twice.
void TestMeasurementLog::observerLeavingWhileToldBreaksNoNotice()
{
    TMeasurementLog log;
    struct Leaving : TMeasurementLogObserver {
        TSubscription observing;
        TSubscription* alsoLeaving = nullptr;
        int heard = 0;
        void LogChanged() override
        {
            ++heard;
            observing.End();
            if (alsoLeaving)
                alsoLeaving->End();
        }
    } first, dropped;
    int second = 0, third = 0;
    TLogChangeListener secondListener([&second] { ++second; });
    TLogChangeListener thirdListener([&third] { ++third; });
    first.alsoLeaving = &dropped.observing; // and takes a later one with it, which must not be told
    first.observing = log.Observe(first);
    TSubscription observingSecondListener = log.Observe(secondListener);
    dropped.observing = log.Observe(dropped);
    TSubscription observingThirdListener = log.Observe(thirdListener);
    log.SetSnapshot(Reading(168, 0.5e-6, 7));
    log.Take();
    QCOMPARE(first.heard, 1);
    QCOMPARE(second, 1);
    QCOMPARE(dropped.heard, 0);
    QCOMPARE(third, 1);
    log.MarkSaved();
    QCOMPARE(first.heard, 1);
    QCOMPARE(second, 2);
    QCOMPARE(third, 2);
}

void TestMeasurementLog::pairingOfOneDroplet()
{
    TMeasurementLog log;
    // A 0.50 µm droplet with 1 e floats at 168.37 V; after gaining one charge at 84.19 V.
    log.SetSnapshot(Reading(168.37, 0.5e-6, 3));
    log.Take();
    log.SetSnapshot(Reading(120, 0.6e-6, 4)); // another droplet between them
    log.Take();
    log.SetSnapshot(Reading(84.19, 0.5e-6, 3));
    log.Take();
    QVERIFY(!log.PairingOf(0));
    QVERIFY(!log.PairingOf(1));
    const auto pairing = log.PairingOf(2);
    QVERIFY(pairing);
    QCOMPARE(pairing->EarlierNumber, 1);
    QCOMPARE(pairing->EarlierMultiple, 1L);
    QCOMPARE(pairing->Multiple, 2L);
    QVERIFY(qAbs(pairing->VoltageRatio - 2.0) < 1e-3);
    log.Delete({0});
    QVERIFY(!log.PairingOf(1));
    // A reading of the droplet while it still moved pairs with nothing until the pupil counts it.
    log.SetSnapshot(Reading(96, 0.5e-6, 3, -10.87e-6));
    log.Take();
    QVERIFY(!log.PairingOf(2));
    log.SetIncludeAnyway(2, true);
    QVERIFY(log.PairingOf(2));
}

// A droplet the X-rays made positive floats with the polarity reversed: its row has the negative
// voltage and a positive charge, and its pair with the negative reading is q₂/q₁ = U₁/U₂ = −1/2.
void TestMeasurementLog::pairingAcrossPolarity()
{
    TMeasurementLog log;
    log.SetSnapshot(Reading(84.19, 0.5e-6, 3)); // −2 e
    log.Take();
    log.SetSnapshot(Reading(-168.37, 0.5e-6, 3)); // +1 e
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::None);
    log.Take();
    QVERIFY(*ChargeOf(log.Rows()[0].Voltage, log.Rows()[0].Radius) < 0);
    QVERIFY(*ChargeOf(log.Rows()[1].Voltage, log.Rows()[1].Radius) > 0);
    const auto pairing = log.PairingOf(1);
    QVERIFY(pairing);
    QCOMPARE(pairing->EarlierMultiple, 2L);
    QCOMPARE(pairing->Multiple, -1L);
    QVERIFY(qAbs(pairing->VoltageRatio + 0.5) < 1e-3);
    const TChargeEstimate estimate = EstimateElementaryCharge(EstimateReadings(log.Rows()));
    QCOMPARE(estimate.Readings, 2); // both count, with their sizes
}

// Two rows of one droplet whose charges are beyond any whole number of e (from rows no reader takes
// any more): no pairing, where negating the smallest long aborted the sanitizer build.
void TestMeasurementLog::pairingBeyondWholeNumbersTellsNone()
{
    std::vector<TMeasurement> rows = {Reading(-100, 1e3, 9), Reading(50, 1e3, 9)};
    rows[0].Number = 1;
    rows[1].Number = 2;
    QVERIFY(!PairingOf(rows, 1));
    rows[0].Radius = rows[1].Radius = 0.5e-6;
    QVERIFY(PairingOf(rows, 1)); // within them, the same rows pair
}

// The export's pairings in one pass are the row-by-row ones: random logs of a few droplets at a few
// voltages, with moving rows, 0 V rows and rows of no known droplet among them.
void TestMeasurementLog::pairingsOfATableInOnePass()
{
    std::mt19937 random(45);
    for (int log = 0; log < 200; ++log) {
        std::vector<TMeasurement> rows(random() % 30);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double volts[] = {0, 84, 120, 168, -168};
            const double drift = random() % 5 == 0 ? 3e-6 : 0.1e-6;
            rows[i] = Reading(volts[random() % 5], 0.5e-6 + 0.1e-6 * (random() % 3), random() % 4, drift);
            rows[i].Number = static_cast<int>(i) + 1;
        }
        const std::vector<std::optional<TPairing>> all = PairingsOf(rows);
        QCOMPARE(all.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::optional<TPairing> one = PairingOf(rows, i);
            QCOMPARE(all[i].has_value(), one.has_value());
            if (one) {
                QCOMPARE(all[i]->EarlierNumber, one->EarlierNumber);
                QCOMPARE(all[i]->VoltageRatio, one->VoltageRatio);
                QCOMPARE(all[i]->Multiple, one->Multiple);
                QCOMPARE(all[i]->EarlierMultiple, one->EarlierMultiple);
            }
        }
    }
}

void TestMeasurementLog::restoredDropletsStayApartFromNewOnes()
{
    TMeasurementLog log;
    log.Restore({Reading(168.37, 0.5e-6, 1), Reading(84.19, 0.5e-6, 1), Reading(120, 0.6e-6, 2)}, 9);
    QVERIFY(log.HasUnsavedRows());
    QCOMPARE(log.NextNumber(), 9);
    QVERIFY(log.PairingOf(1)); // the earlier run's droplet keeps its pair
    // This run's droplet 1 is another droplet: neither refused as the same nor paired.
    log.SetSnapshot(Reading(168.37, 0.5e-6, 1));
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::None);
    log.Take();
    QVERIFY(!log.PairingOf(3));
    QCOMPARE(log.Rows()[3].Number, 9);
}

void TestMeasurementLog::savedLogRoundTripIsExact()
{
    TSavedLog saved;
    saved.SavedAt = 1'797'000'000;
    saved.NextNumber = 14;
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> any(-1, 1);
    for (int k = 1; k <= 12; ++k) {
        TMeasurement m = Reading(500 * any(random), 1e-6 * (1.5 + any(random)), random(), 1e-5 * any(random));
        m.Number = k + (k > 6 ? 1 : 0); // row 7 was deleted
        m.IncludeAnyway = k % 3 == 0;
        m.Kind = k % 4 == 0 ? TReadingKind::Fall : TReadingKind::Click;
        m.FallSeconds = m.Kind == TReadingKind::Fall ? 0.01 * k : 0;
        m.FallGaps = m.Kind == TReadingKind::Fall ? k % 6 + 1 : 0;
        m.VoltageStep = k % 2 ? 0.1 : 1;
        m.FallRealSeconds = m.Kind == TReadingKind::Fall ? 0.37 * k : 0;
        m.Brownian = k % 5 == 0;
        m.DriftUncertainty = m.Brownian ? 1e-6 * (1 + any(random)) : 0;
        m.AfterXrays = TChargeAfterXrays(k % 3);
        saved.Rows.push_back(m);
    }
    saved.Rows[0].Drift = -0.0;
    saved.Rows[1].Drift = std::nan(""); // none recorded under Brownian motion
    saved.Group = "Gruppe 3b – Tisch 4";
    const TSavedLogReading reading = ReadSavedLog(SavedLogText(saved));
    QVERIFY2(reading.Error.empty(), reading.Error.c_str());
    QCOMPARE(reading.Log.Group, saved.Group);
    QCOMPARE(reading.Log.SavedAt, saved.SavedAt);
    QCOMPARE(reading.Log.NextNumber, 14);
    QCOMPARE(reading.Log.Rows.size(), saved.Rows.size());
    for (std::size_t i = 0; i < saved.Rows.size(); ++i) {
        const TMeasurement& a = saved.Rows[i];
        const TMeasurement& b = reading.Log.Rows[i];
        QCOMPARE(std::memcmp(&a.Voltage, &b.Voltage, sizeof(double)), 0); // bit for bit
        QCOMPARE(std::memcmp(&a.Radius, &b.Radius, sizeof(double)), 0);
        QVERIFY(std::isnan(a.Drift) ? std::isnan(b.Drift) : std::memcmp(&a.Drift, &b.Drift, sizeof(double)) == 0);
        QCOMPARE(b.VoltageStep, a.VoltageStep);
        QCOMPARE(b.FallSeconds, a.FallSeconds);
        QCOMPARE(b.FallGaps, a.FallGaps);
        QCOMPARE(b.Number, a.Number);
        QCOMPARE(b.Droplet, a.Droplet);
        QCOMPARE(b.IncludeAnyway, a.IncludeAnyway);
        QVERIFY(b.Kind == a.Kind);
        QCOMPARE(b.FallRealSeconds, a.FallRealSeconds);
        QCOMPARE(b.Brownian, a.Brownian);
        QCOMPARE(b.DriftUncertainty, a.DriftUncertainty);
        QCOMPARE(int(b.AfterXrays), int(a.AfterXrays));
    }
    // A copy written by the earlier version, rows without voltage step and fall: read with the defaults.
    const TSavedLogReading old = ReadSavedLog(
        "Zerbanik-Messprotokoll 1\nsaved-at 5\nnext-number 2\nrows 1\nrow 1 1.5p+6 1.0c6f7a0b5ed8dp-21 0p+0 7 0 0\n"
        "checksum " + FnvChecksum("Zerbanik-Messprotokoll 1\nsaved-at 5\nnext-number 2\nrows 1\n"
                                  "row 1 1.5p+6 1.0c6f7a0b5ed8dp-21 0p+0 7 0 0\n") + "\n");
    QVERIFY2(old.Error.empty(), old.Error.c_str());
    QCOMPARE(old.Log.Rows.at(0).Voltage, 84.0);
    QCOMPARE(old.Log.Rows.at(0).VoltageStep, 1.0);
    QCOMPARE(old.Log.Rows.at(0).FallGaps, 0);
    QCOMPARE(old.Log.Group, std::string()); // no group said
    const TSavedLogReading empty = ReadSavedLog(SavedLogText(TSavedLog{}));
    QVERIFY2(empty.Error.empty(), empty.Error.c_str());
    QVERIFY(empty.Log.Rows.empty());
}

void TestMeasurementLog::damagedSavedLogIsRefused_data()
{
    TSavedLog saved;
    saved.NextNumber = 3;
    saved.Rows = {Reading(168, 0.5e-6, 1), Reading(84, 0.5e-6, 1)};
    saved.Rows[0].Number = 1;
    saved.Rows[1].Number = 2;
    const std::string good = SavedLogText(saved);
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another program's file") << QByteArray("[General]\nkey=value\n");
    QTest::newRow("a later version") << QByteArray("Zerbanik-Messprotokoll 2\n");
    QByteArray flipped = QByteArray::fromStdString(good);
    flipped[flipped.indexOf("row 2") + 4] = '5'; // row 5 instead of 2: the checksum tells
    QTest::newRow("one character changed") << flipped;
    std::mt19937 random(3);
    QByteArray noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    QTest::newRow("random bytes") << noise;
    QTest::newRow("random bytes after the header") << QByteArray("Zerbanik-Messprotokoll 1\n") + noise;
    // Well formed, checksum right, contents impossible: rebuilt through the writer's own text.
    TSavedLog twice = saved;
    twice.Rows[1].Number = 1;
    QTest::newRow("a number twice") << QByteArray::fromStdString(SavedLogText(twice));
    TSavedLog taken = saved;
    taken.NextNumber = 2;
    QTest::newRow("next number already used") << QByteArray::fromStdString(SavedLogText(taken));
    TSavedLog beyond = saved;
    beyond.NextNumber = 2147483647; // two more readings would overflow the numbering
    QTest::newRow("next number beyond the highest") << QByteArray::fromStdString(SavedLogText(beyond));
    TSavedLog high = saved;
    high.Rows[1].Number = kHighestRowNumber + 1;
    high.NextNumber = kHighestRowNumber + 2;
    QTest::newRow("a row number beyond the highest") << QByteArray::fromStdString(SavedLogText(high));
    TSavedLog nan = saved;
    nan.Rows[0].Voltage = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("not a number") << QByteArray::fromStdString(SavedLogText(nan));
    // Beyond what a reading can hold: each passed and reached the estimate, or overflowed the pairing.
    const auto impossible = [&](const char* name, auto change) {
        TSavedLog log = saved;
        change(log.Rows[1]);
        QTest::newRow(name) << QByteArray::fromStdString(SavedLogText(log));
    };
    impossible("a fall time of inf", [](TMeasurement& m) { m.FallSeconds = std::numeric_limits<double>::infinity(); });
    impossible("a radius of 2^1000 m", [](TMeasurement& m) { m.Radius = std::ldexp(1.0, 1000); });
    impossible("a charge beyond a long", [](TMeasurement& m) { m.Radius = 1e-1; });
    impossible("a voltage of 1e-300 V", [](TMeasurement& m) { m.Voltage = 1e-300; });
    impossible("over 500 V", [](TMeasurement& m) { m.Voltage = 500.5; });
    impossible("a drift of 1e300 m/s", [](TMeasurement& m) { m.Drift = 1e300; });
    impossible("seven line gaps", [](TMeasurement& m) { m.FallGaps = 7; });
    for (const char* word : {"perhaps", "changed changed"}) { // after the X-rays: one of two words
        const std::string body = std::string("Zerbanik-Messprotokoll 1\nsaved-at 5\nnext-number 2\nrows 1\n"
                                             "row 1 1.5p+6 1.0c6f7a0b5ed8dp-21 0p+0 7 0 0 1p+0 0p+0 0 0p+0 0 0p+0 ") +
            word + "\n";
        QTest::newRow(word) << QByteArray::fromStdString(body + "checksum " + FnvChecksum(body) + "\n");
    }
}

void TestMeasurementLog::damagedSavedLogIsRefused()
{
    QFETCH(QByteArray, text);
    const TSavedLogReading reading = ReadSavedLog(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QVERIFY(!reading.Error.empty());
    QVERIFY(reading.Log.Rows.empty());
}

// A file cut anywhere, as by a crash in the middle of writing, never reads as a log.
void TestMeasurementLog::everyCutOfASavedLogIsRefused()
{
    TSavedLog saved;
    saved.NextNumber = 4;
    for (int k = 1; k <= 3; ++k) {
        saved.Rows.push_back(Reading(100 * k, 0.5e-6, static_cast<std::uint64_t>(k)));
        saved.Rows.back().Number = k;
    }
    const std::string text = SavedLogText(saved);
    for (std::size_t length = 0; length < text.size(); ++length)
        QVERIFY2(!ReadSavedLog(std::string_view(text).substr(0, length)).Error.empty(),
                 qPrintable(QStringLiteral("cut after %1 of %2 bytes").arg(length).arg(text.size())));
}

// A log numbered up to the highest number takes no more readings (no overflow of the numbering),
// and what it holds then is still read back.
// What a file that is no log of this version is, in a few words the window can pass on.
void TestMeasurementLog::refusalSaysWhy_data()
{
    TSavedLog saved;
    saved.NextNumber = 2;
    saved.Rows = {Reading(168, 0.5e-6, 1)};
    saved.Rows[0].Number = 1;
    saved.Group = "Gruppe 1";
    const std::string good = SavedLogText(saved);
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<Problem>("kind");
    QTest::newRow("a later version") << QByteArray("Zerbanik-Messprotokoll 2\nsaved-at 1\n") << "newer version"
                                     << Problem::Newer;
    QTest::newRow("a much later version") << QByteArray("Zerbanik-Messprotokoll 17\n") << "newer version"
                                          << Problem::Newer;
    QTest::newRow("a CSV export") << QByteArray("\xEF\xBB\xBFNr.;U in V;r in \xC2\xB5m\r\n1;168;0,50\r\n")
                                  << "not a measurement log" << Problem::Foreign;
    QTest::newRow("a spreadsheet's CSV") << QByteArray("a,b,c\n1,2,3\n") << "not a measurement log" << Problem::Foreign;
    QTest::newRow("a version that is no number") << QByteArray("Zerbanik-Messprotokoll x\n") << "not a measurement log"
                                                 << Problem::Foreign;
    QByteArray changed = QByteArray::fromStdString(good);
    changed.replace("Gruppe 1", "Gruppe 2");
    QTest::newRow("the group's name changed") << changed << "checksum" << Problem::Damaged;
    QTest::newRow("cut short") << QByteArray::fromStdString(good.substr(0, good.size() - 1)) << "cut short"
                               << Problem::Damaged;
    // Written through the checksum by hand: a second group line, a group line without a name.
    const auto withHead = [](const std::string& head) {
        const std::string body = "Zerbanik-Messprotokoll 1\nsaved-at 5\n" + head + "next-number 1\nrows 0\n";
        return QByteArray::fromStdString(body + "checksum " + FnvChecksum(body) + "\n");
    };
    QTest::newRow("two groups") << withHead("group A\ngroup B\n") << "unknown line" << Problem::Damaged;
    QTest::newRow("a group without a name") << withHead("group \n") << "group's name" << Problem::Damaged;
    QTest::newRow("a group name with a tab") << withHead("group A\tB\n") << "group's name" << Problem::Damaged;
    QTest::newRow("a group name with a space at its end") << withHead("group A \n") << "group's name"
                                                          << Problem::Damaged;
}

void TestMeasurementLog::refusalSaysWhy()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    QFETCH(Problem, kind);
    const TSavedLogReading reading = ReadSavedLog(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QVERIFY2(QString::fromStdString(reading.Error).contains(reason), reading.Error.c_str());
    QCOMPARE(reading.Kind, kind);
    QVERIFY(reading.Log.Rows.empty());
    QVERIFY(reading.Log.Group.empty());
}

// A group's name is one line of limited length, whatever a pupil types or pastes.
void TestMeasurementLog::groupNameAsKept_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("as typed") << QByteArray("Gruppe 3b") << QByteArray("Gruppe 3b");
    QTest::newRow("umlauts") << QByteArray("Tisch Nord – Übung") << QByteArray("Tisch Nord – Übung");
    QTest::newRow("spaces at the ends") << QByteArray("  Gruppe 1 ") << QByteArray("Gruppe 1");
    QTest::newRow("a line break") << QByteArray("Gruppe\n1") << QByteArray("Gruppe 1");
    QTest::newRow("a tab and a carriage return") << QByteArray("A\tB\r") << QByteArray("A B");
    QTest::newRow("only spaces") << QByteArray("   ") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("long, plain") << QByteArray(150, 'x') << QByteArray(120, 'x');
    // 59 'x' then ä (2 bytes) repeated: byte 120 falls inside an ä, which goes whole.
    QByteArray umlauts = QByteArray(59, 'x');
    for (int i = 0; i < 40; ++i)
        umlauts += "ä";
    QTest::newRow("cut before a character, not inside it") << umlauts << umlauts.left(119);
    QTest::newRow("cut leaves no space at the end") << QByteArray(119, 'x') + "  y" << QByteArray(119, 'x');
}

void TestMeasurementLog::groupNameAsKept()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, kept);
    QCOMPARE(QByteArray::fromStdString(GroupName(typed.toStdString())), kept);
    TSavedLog saved;
    saved.Group = typed.toStdString();
    const TSavedLogReading reading = ReadSavedLog(SavedLogText(saved));
    QVERIFY2(reading.Error.empty(), reading.Error.c_str());
    QCOMPARE(QByteArray::fromStdString(reading.Log.Group), kept);
}

void TestMeasurementLog::numbersStopAtTheHighest()
{
    TMeasurementLog log;
    TMeasurement earlier = Reading(120, 0.6e-6, 2);
    earlier.Number = kHighestRowNumber - 1;
    log.Restore({earlier}, kHighestRowNumber);
    log.SetSnapshot(Reading(168, 0.5e-6, 1));
    QVERIFY(log.Take());
    QCOMPARE(log.Rows().back().Number, kHighestRowNumber);
    log.SetSnapshot(Reading(84, 0.5e-6, 1));
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::LogFull);
    QCOMPARE(log.WhyNoFallRow(2, false, 3.0L).Kind, TRefusal::LogFull);
    QVERIFY(!log.Take());
    QCOMPARE(log.Rows().size(), std::size_t{2});

    TSavedLog saved;
    saved.Rows = log.Rows();
    saved.NextNumber = log.NextNumber();
    const TSavedLogReading reading = ReadSavedLog(SavedLogText(saved));
    QVERIFY2(reading.Error.empty(), reading.Error.c_str());
    QCOMPARE(reading.Log.NextNumber, kHighestRowNumber + 1);
}

// The file limit is the rows' limit times the longest line: every field at its longest here.
void TestMeasurementLog::longestRowFitsTheFileLimit()
{
    TSavedLog saved;
    TMeasurement m;
    m.Number = kHighestRowNumber;
    m.Voltage = -std::numeric_limits<double>::denorm_min() * 3; // the longest hexadecimal forms
    m.Radius = std::numeric_limits<double>::min() * 1.9999999999999998;
    m.Drift = -std::numeric_limits<double>::min() * 1.2345678901234567;
    m.Droplet = std::numeric_limits<std::uint64_t>::max();
    m.VoltageStep = std::numeric_limits<double>::min() * 1.7654321234567;
    m.FallSeconds = std::numeric_limits<double>::max();
    m.FallGaps = 6;
    m.FallRealSeconds = -std::numeric_limits<double>::min() * 1.2345678901234567;
    m.DriftUncertainty = -std::numeric_limits<double>::min() * 1.7654321234567;
    m.IncludeAnyway = m.Brownian = true;
    m.Kind = TReadingKind::Fall;
    m.AfterXrays = TChargeAfterXrays::Unchanged;
    saved.Rows = {m};
    saved.NextNumber = kHighestRowNumber + 1;
    saved.SavedAt = std::numeric_limits<std::int64_t>::min();
    for (int i = 0; i < 200; ++i)
        saved.Group += "ä"; // cut to the longest name
    const std::string text = SavedLogText(saved);
    const std::size_t rowAt = text.find("\nrow ") + 1;
    const std::size_t rowLength = text.find('\n', rowAt) - rowAt + 1;
    QVERIFY2(rowLength <= kLongestRowLine, qPrintable(QString::number(rowLength)));
    QVERIFY(text.size() - rowLength <= kLargestSavedLog - std::size_t{kHighestRowNumber} * kLongestRowLine);
}

// Restoring many rows is one notice to a view, not one per row, and keeps each droplet's rows together.
void TestMeasurementLog::restoreReplacesRowsInOneNotice()
{
    TMeasurementLog log;
    Recorder recorder;
    TSubscription observingRecorder = log.Observe(recorder);
    log.SetSnapshot(Reading(100, 0.5e-6, 1));
    log.Take();
    recorder.calls.clear();
    std::vector<TMeasurement> rows;
    for (int k = 1; k <= 20'000; ++k) {
        rows.push_back(Reading(100 + k % 7, 0.5e-6, static_cast<std::uint64_t>(k % 5000 + 1)));
        rows.back().Number = k;
    }
    log.Restore(rows, 20'001);
    QCOMPARE(recorder.calls, QStringList({"reset", "log"}));
    recorder.calls.clear();
    log.Recover(TSavedLog{rows, 20'001, 0, "Gruppe 2"}); // a recovery copy's group comes in the same notice
    QCOMPARE(recorder.calls, QStringList({"reset", "log"}));
    QCOMPARE(log.Group(), std::string("Gruppe 2"));
    QVERIFY(log.HasUnsavedRows());
    QCOMPARE(log.Rows().size(), rows.size());
    // Rows 1 and 5001 were one droplet, rows 1 and 2 two: so they stay.
    QCOMPARE(log.Rows()[0].Droplet, log.Rows()[5000].Droplet);
    QVERIFY(log.Rows()[0].Droplet != log.Rows()[1].Droplet);
    QVERIFY(log.Rows()[0].Droplet >= TMeasurementLog::kRestoredDroplets);
}

// A lesson's log saved and opened again: every kind of row comes back with its tick, pairing and
// reason; the opened log counts as saved and says who measured.
void TestMeasurementLog::openedLogIsTheSavedOne()
{
    std::vector<TMeasurement> rows = {
        Reading(168.37, 0.5e-6, 1),                // floating, paired with the next
        Reading(-84.19, 0.5e-6, 1),                // the same droplet, polarity reversed
        Reading(120, 0.6e-6, 2, 3e-6),             // moving, not ticked
        Reading(121, 0.6e-6, 3, -2e-6),            // moving, ticked
        Reading(0, 0.7e-6, 4),                     // at 0 V: no charge
        Reading(2, 1.9e-6, 5),                     // a charge far beyond 40 e: left out
        Reading(95.3, 0.62e-6, 6)};                // a fall row below
    rows[3].IncludeAnyway = true;
    rows[6].Kind = TReadingKind::Fall;
    rows[6].FallSeconds = 7.31;
    rows[6].FallGaps = 3;
    rows[6].VoltageStep = 0.1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].Number = static_cast<int>(i) + 2; // row 1 was deleted
    TMeasurementLog original;
    original.Restore(rows, 10);
    original.SetGroup("Gruppe 3b");
    TMeasurementLog opened;
    opened.SetSnapshot(Reading(100, 0.5e-6, 9));
    opened.Take(); // what was there before goes
    const TSavedLogReading reading = ReadSavedLog(SavedLogText(SavedLogOf(original, 1'797'000'000)));
    QVERIFY2(reading.Error.empty(), reading.Error.c_str());
    opened.Open(reading.Log, "/home/schueler/gruppe.zerbanik");
    QCOMPARE(opened.Group(), std::string("Gruppe 3b"));
    QCOMPARE(opened.FilePath(), std::string("/home/schueler/gruppe.zerbanik"));
    QCOMPARE(opened.NextNumber(), 10);
    QCOMPARE(opened.Rows().size(), rows.size());
    const std::vector<TLeftOut> before = WhyLeftOut(original.Rows());
    const std::vector<TLeftOut> after = WhyLeftOut(opened.Rows());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TMeasurement& a = original.Rows()[i];
        const TMeasurement& b = opened.Rows()[i];
        QCOMPARE(b.Number, a.Number);
        QCOMPARE(b.Voltage, a.Voltage);
        QCOMPARE(b.Radius, a.Radius);
        QCOMPARE(b.Drift, a.Drift);
        QCOMPARE(b.IncludeAnyway, a.IncludeAnyway);
        QVERIFY(b.Kind == a.Kind);
        QCOMPARE(b.FallSeconds, a.FallSeconds);
        QCOMPARE(b.FallGaps, a.FallGaps);
        QCOMPARE(b.VoltageStep, a.VoltageStep);
        QCOMPARE(after[i], before[i]);
        QCOMPARE(opened.PairingOf(i).has_value(), original.PairingOf(i).has_value());
    }
    QVERIFY(opened.PairingOf(1)); // the later row of the pair says it
    QCOMPARE(after[2], TLeftOut::Moving);
    QCOMPARE(after[3], TLeftOut::None);
    QCOMPARE(after[4], TLeftOut::NoCharge);
    QCOMPARE(after[5], TLeftOut::Implausible);
    QVERIFY(!opened.HasUnsavedRows()); // as it is on disk
    opened.SetIncludeAnyway(2, true);
    QVERIFY(opened.HasUnsavedRows());
}

// The natural order in a lesson: click, take the reading, switch off, time the fall, take the fall
// time. It was refused ("steht schon im Protokoll"). Now the fall row stands beside the click
// reading, and the droplet's charge counts once, with the earlier row.
void TestMeasurementLog::fallRowAfterItsClickReading()
{
    TMeasurementLog log;
    log.SetSnapshot(Reading(168, 0.5e-6, 7));
    QVERIFY(log.Take());
    QCOMPARE(log.WhyNoFallRow(2, false, 0.75L).Kind, TRefusal::None);
    QVERIFY(log.TakeFall(2, false, 0.75L)); // 20 µm in 0,75 s: r = 0,50 µm, as clicked
    QCOMPARE(log.WhyNoFallRow(2, false, 3.0L).Kind, TRefusal::AlreadyTaken); // one fall row for one timing
    log.SetSnapshot(Reading(168, 0.5e-6, 7)); // clicked again at the same voltage
    const TRefusalReason again = log.WhyNoFallRow(2, false, 3.0L);
    QCOMPARE(again.Kind, TRefusal::SameDroplet);
    QCOMPARE(again.Earlier->Number, 2);
    QCOMPARE(log.WhyNotTaken().Kind, TRefusal::SameDroplet);
    // A moving reading does not count, nor its fall row (it carries the click's drift).
    log.SetSnapshot(Reading(120, 0.6e-6, 8, 2e-6));
    QVERIFY(log.Take());
    QVERIFY(log.TakeFall(3, false, 4.0L));
    log.SetSnapshot(Reading(90, 0.6e-6, 9)); // another droplet: counts
    QVERIFY(log.Take());

    const std::vector<TMeasurement>& rows = log.Rows();
    std::vector<std::size_t> repeats;
    const std::vector<TLeftOut> reasons = WhyLeftOut(rows, &repeats);
    const std::vector<TLeftOut> expected{TLeftOut::None, TLeftOut::Repeated, TLeftOut::Moving, TLeftOut::Moving,
                                         TLeftOut::None};
    QStringList got;
    for (TLeftOut r : reasons)
        got << QString::number(int(r));
    QVERIFY2(reasons == expected, qPrintable(got.join(u',')));
    QCOMPARE(repeats[1], std::size_t{0});
    for (std::size_t i = 0; i < rows.size(); ++i) { // the view's row-by-row answer agrees
        std::size_t repeated = 99;
        QCOMPARE(int(WhyLeftOut(rows, i, &repeated)), int(reasons[i]));
        if (reasons[i] == TLeftOut::Repeated)
            QCOMPARE(repeated, repeats[i]);
    }
    QCOMPARE(EstimateReadings(rows).size(), std::size_t{2});
    log.SetIncludeAnyway(2, true); // the pupil counts the moving droplet: its click row, its fall row once
    QCOMPARE(int(WhyLeftOut(log.Rows(), 3)), int(TLeftOut::Moving));
    QCOMPARE(EstimateReadings(log.Rows()).size(), std::size_t{3});
    const QStringList csv = QString::fromStdString(GermanCsv(rows)).split(QStringLiteral("\r\n"));
    QCOMPARE(csv[3].section(u';', 6, 6), QStringLiteral("zählt einmal, wie Nr. 1"));
    QCOMPARE(csv[3].section(u';', 12, 12), QStringLiteral("counts-once-as=1"));
    QCOMPARE(csv[3].section(u';', 10, 10), QStringLiteral("nein"));
    QCOMPARE(csv[4].section(u';', 10, 10), QStringLiteral("ja"));  // moving, counted by the pupil
    QCOMPARE(csv[5].section(u';', 10, 10), QStringLiteral("nein")); // its fall row, moving
    QCOMPARE(csv[6].section(u';', 10, 10), QStringLiteral("ja"));
}

// The reasons the log keeps for its views are made once per change: after each kind of change they
// must be what a fresh pass says, and the one-pass rule must agree with the row-by-row rule where
// many rows share droplets and voltages (the pass's table then has to tell apart keys that collide).
void TestMeasurementLog::reasonsFollowEveryChange()
{
    TMeasurementLog log;
    const auto agrees = [&log](const char* after) {
        std::vector<std::size_t> repeats;
        const std::vector<TLeftOut> fresh = WhyLeftOut(log.Rows(), &repeats);
        QVERIFY2(log.LeftOut() == fresh, after);
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            std::size_t repeated = 0;
            QVERIFY2(WhyLeftOut(log.Rows(), i, &repeated) == fresh[i], after);
            if (fresh[i] == TLeftOut::Repeated)
                QVERIFY2(repeated == repeats[i] && log.RepeatedRows()[i] == repeats[i], after);
        }
    };
    std::vector<TMeasurement> rows;
    for (int k = 0; k < 3000; ++k) { // 300 droplets at 5 voltages, some moving, in a scrambled order
        rows.push_back(Reading(100 + 20 * ((k * 31) % 5), 0.5e-6, static_cast<std::uint64_t>(1 + (k * 7919) % 300),
                               k % 11 == 0 ? 2e-6 : 0));
        rows.back().Number = k + 1;
    }
    log.Restore(rows, 3001);
    QVERIFY(std::count(log.LeftOut().begin(), log.LeftOut().end(), TLeftOut::Repeated) > 1000);
    agrees("restored");
    log.SetSnapshot(Reading(100, 0.5e-6, 5000));
    QVERIFY(log.Take());
    QVERIFY(log.TakeFall(2, false, 0.75L)); // a fall row of the same droplet and voltage: a repeat
    QCOMPARE(log.LeftOut().back(), TLeftOut::Repeated);
    agrees("taken");
    log.Delete({0, 1, 2, 40, 41});
    agrees("deleted");
    log.Undo();
    agrees("undone");
    const auto moving = std::find(log.LeftOut().begin(), log.LeftOut().end(), TLeftOut::Moving) - log.LeftOut().begin();
    log.SetIncludeAnyway(static_cast<std::size_t>(moving), true);
    agrees("counted anyway");
    rows = log.Rows();
    std::reverse(rows.begin(), rows.end());
    log.Restore(std::move(rows), log.NextNumber());
    agrees("restored reversed");
}

// Why a fall timing cannot become a row, in the order a pupil meets them. `before` is what happened
// first: clicks ("click U" of droplet 7 with r shown, "hidden U" without), "take" (the click
// reading), "fall" (a fall row of the latest click), "full" (a log numbered to the highest row).
void TestMeasurementLog::fallRowRefusals_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<bool>("running");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("earlier"); // the number of the row a SameDroplet refusal points at
    using R = TRefusal;
    QTest::newRow("nothing clicked") << "" << 2 << false << 1.0 << int(R::NoSnapshot) << 0;
    QTest::newRow("0 gaps") << "click 168" << 0 << false << 1.0 << int(R::BadGapCount) << 0;
    QTest::newRow("1 gap") << "click 168" << 1 << false << 1.0 << int(R::None) << 0;
    QTest::newRow("6 gaps") << "click 168" << 6 << false << 1.0 << int(R::None) << 0;
    QTest::newRow("7 gaps") << "click 168" << 7 << false << 1.0 << int(R::BadGapCount) << 0;
    QTest::newRow("stopwatch running") << "click 168" << 2 << true << 1.0 << int(R::StopwatchRunning) << 0;
    QTest::newRow("stopwatch at 0 s") << "click 168" << 2 << false << 0.0 << int(R::StopwatchAtZero) << 0;
    QTest::newRow("stopwatch shows 0,00 s") << "click 168" << 2 << false << 0.004 << int(R::StopwatchAtZero) << 0;
    QTest::newRow("stopwatch shows 0,01 s") << "click 168" << 2 << false << 0.005 << int(R::None) << 0;
    QTest::newRow("clicked at 0 V") << "click 0" << 2 << false << 1.0 << int(R::ClickedAtZeroVolts) << 0;
    QTest::newRow("radius hidden: the fall gives it") << "hidden 168" << 2 << false << 1.0 << int(R::None) << 0;
    QTest::newRow("after its click reading was taken") << "click 168,take" << 2 << false << 1.0 << int(R::None) << 0;
    QTest::newRow("a second fall of one click") << "click 168,take,fall" << 2 << false << 1.0 << int(R::AlreadyTaken)
                                                 << 0;
    QTest::newRow("a fall row at this voltage stands") << "click 168,take,fall,click 168" << 2 << false << 1.0
                                                        << int(R::SameDroplet) << 2;
    QTest::newRow("at another voltage: taken") << "click 168,fall,click 84" << 2 << false << 1.0 << int(R::None) << 0;
    QTest::newRow("log full") << "full,click 168" << 2 << false << 1.0 << int(R::LogFull) << 0;
}

void TestMeasurementLog::fallRowRefusals()
{
    QFETCH(QString, before);
    QFETCH(int, gaps);
    QFETCH(bool, running);
    QFETCH(double, elapsed);
    QFETCH(int, refusal);
    QFETCH(int, earlier);
    TMeasurementLog log;
    for (const QString& step : before.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(u' ');
        if (words[0] == QLatin1String("click") || words[0] == QLatin1String("hidden"))
            log.SetSnapshot(Reading(words[1].toDouble(), words[0] == QLatin1String("click") ? 0.5e-6 : 0, 7));
        else if (words[0] == QLatin1String("take"))
            QVERIFY(log.Take());
        else if (words[0] == QLatin1String("fall"))
            QVERIFY(log.TakeFall(2, false, 0.75L));
        else if (words[0] == QLatin1String("full"))
            log.Restore({}, kHighestRowNumber + 1);
    }
    const TRefusalReason why = log.WhyNoFallRow(gaps, running, static_cast<long double>(elapsed));
    QCOMPARE(int(why.Kind), refusal);
    if (earlier != 0)
        QCOMPARE(why.Earlier->Number, earlier);
    QCOMPARE(log.TakeFall(gaps, running, static_cast<long double>(elapsed)) != nullptr, refusal == int(TRefusal::None));
}

// After X-rays a row says whether the droplet's charge changed since its previous row, and so does
// the refusal of a reading at a voltage that stands already. Steps: "click U droplet charge passes"
// (the charge in e, the irradiated passes the lab had counted), "take", "fall" (a fall row of the
// latest click), "delete" (the latest row). `verdicts` has one letter a row: - nothing to say,
// c changed, u unchanged; `refusal` the same for a SameDroplet refusal of the latest click.
void TestMeasurementLog::rowsSayWhatXraysDid_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no X-rays between") << "click 168 7 5 0,take,click 167.4 7 5 0,take" << "--" << "";
    QTest::newRow("charge changed") << "click 168 7 5 0,take,click 84 7 10 3,take" << "-c" << "";
    QTest::newRow("unchanged after X-rays") << "click 168 7 5 0,take,click 168.5 7 5 3,take" << "-u" << "";
    QTest::newRow("the fall row of the same click") << "click 168 7 5 0,take,click 84 7 10 3,take,fall" << "-c-" << "";
    QTest::newRow("since the droplet's latest row") << "click 168 7 5 0,take,click 84 7 10 3,take,click 84.2 7 10 9,take"
                                                   << "-cu" << "";
    QTest::newRow("another droplet between") << "click 168 7 5 0,take,click 99 8 3 1,take,click 84 7 10 3,take"
                                            << "--c" << "";
    QTest::newRow("its latest row deleted") << "click 168 7 5 0,take,click 84 7 10 3,take,delete,click 84.1 7 10 5,take"
                                           << "-c" << "";
    QTest::newRow("refused, X-rays changed nothing") << "click 168 7 5 0,take,click 168 7 5 4" << "-" << "u";
    QTest::newRow("refused, the charge changed") << "click 168 7 5 0,take,click 168 7 6 4" << "-" << "c";
    QTest::newRow("refused, no X-rays") << "click 168 7 5 0,take,click 168 7 5 0" << "-" << "-";
}

void TestMeasurementLog::rowsSayWhatXraysDid()
{
    QFETCH(QString, steps);
    QFETCH(QString, verdicts);
    QFETCH(QString, refusal);
    TMeasurementLog log;
    for (const QString& step : steps.split(u',')) {
        const QStringList words = step.split(u' ');
        if (words[0] == QLatin1String("click")) {
            const TChargeWitness witness{.IrradiatedPasses = words[4].toLongLong(),
                                         .Charge = words[3].toInt() * static_cast<double>(kElementaryCharge)};
            log.SetSnapshot(Reading(words[1].toDouble(), 0.5e-6, words[2].toULongLong()), witness);
        } else if (words[0] == QLatin1String("take")) {
            QVERIFY(log.Take());
        } else if (words[0] == QLatin1String("fall")) {
            QVERIFY(log.TakeFall(2, false, 0.75L));
        } else if (words[0] == QLatin1String("delete")) {
            QCOMPARE(log.Delete({log.Rows().size() - 1}), std::size_t{1});
        }
    }
    const auto letter = [](TChargeAfterXrays v) {
        return v == TChargeAfterXrays::Changed ? u'c' : v == TChargeAfterXrays::Unchanged ? u'u' : u'-';
    };
    QString got;
    for (const TMeasurement& row : log.Rows())
        got += letter(row.AfterXrays);
    QCOMPARE(got, verdicts);
    const TRefusalReason why = log.WhyNotTaken();
    QCOMPARE(why.Kind == TRefusal::SameDroplet, !refusal.isEmpty());
    if (!refusal.isEmpty())
        QCOMPARE(QString(letter(why.AfterXrays)), refusal);
    // The CSV says it beside the pairing, as the table does.
    const QStringList csv = QString::fromStdString(GermanCsv(log.Rows())).split(QStringLiteral("\r\n"));
    for (int i = 0; i < got.size(); ++i) {
        const QString last = csv[i + 2].section(u';', -2, -2);
        QCOMPARE(last.endsWith(QStringLiteral("Ladung nach Röntgen geändert")), got[i] == u'c');
        QCOMPARE(last.endsWith(QStringLiteral("Ladung nach Röntgen unverändert")), got[i] == u'u');
    }
    // What the rows say survives a save: a file holds the verdicts, never a charge.
    const TSavedLogReading reading = ReadSavedLog(SavedLogText(SavedLogOf(log, 0)));
    QVERIFY2(reading.Error.empty(), reading.Error.c_str());
    got.clear();
    for (const TMeasurement& row : reading.Log.Rows)
        got += letter(row.AfterXrays);
    QCOMPARE(got, verdicts);
}

// The file menu's recent logs: the newest first and once, at most eight, one that is gone removed.
void TestMeasurementLog::recentFiles_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("used");    // opened or saved; "-x": x is gone
    QTest::addColumn<QStringList>("after");
    QTest::newRow("the first") << QStringList() << "a" << QStringList{"a"};
    QTest::newRow("a new one first") << QStringList{"a", "b"} << "c" << QStringList{"c", "a", "b"};
    QTest::newRow("again: moves up, once") << QStringList{"a", "b", "c"} << "c" << QStringList{"c", "a", "b"};
    QTest::newRow("the ninth: the oldest goes") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"} << "9"
                                                << QStringList{"9", "1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("a longer list from elsewhere is cut") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
                                                         << "2" << QStringList{"2", "1", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("empty names are no files") << QStringList{"", "a", ""} << "" << QStringList{"a"};
    QTest::newRow("gone") << QStringList{"a", "b", "c"} << "-b" << QStringList{"a", "c"};
    QTest::newRow("gone, not listed") << QStringList{"a"} << "-z" << QStringList{"a"};
}

void TestMeasurementLog::recentFiles()
{
    QFETCH(QStringList, before);
    QFETCH(QString, used);
    QFETCH(QStringList, after);
    std::vector<std::string> list;
    for (const QString& path : before)
        list.push_back(path.toStdString());
    list = used.startsWith(u'-') ? WithoutRecent(list, used.mid(1).toStdString()) : WithRecent(list, used.toStdString());
    QStringList got;
    for (const std::string& path : list)
        got << QString::fromStdString(path);
    QCOMPARE(got, after);
}

QTEST_APPLESS_MAIN(TestMeasurementLog)
#include "tst_measurement_log.moc"
