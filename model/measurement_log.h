// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/charge_witness.h"
#include "model/listeners.h"
#include "model/measurement.h"
#include "model/measurement_log_file.h"
#include "model/row_pairing.h"
#include "model/rows_in_estimate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Why a reading cannot become a row; the window turns each into a sentence.
enum class TRefusal {
    None,
    NoSnapshot,        // no droplet clicked yet
    AlreadyTaken,      // this snapshot is a row already
    NoRadius,          // the click showed no radius (the teacher's switch is off)
    SameDroplet,       // this droplet at this voltage is a row already
    BadGapCount,       // a fall over fewer than 1 or more than 6 line gaps
    StopwatchRunning,  // the fall time is still being measured
    StopwatchAtZero,   // no fall time measured (or less than it shows)
    ClickedAtZeroVolts, // a fall row needs the voltage at which the droplet floated
    LogFull             // the log has numbered kHighestRowNumber rows
};
struct TRefusalReason {
    TRefusal Kind = TRefusal::None;
    const TMeasurement* Earlier = nullptr; // SameDroplet: the row that stands already
    TChargeAfterXrays AfterXrays = TChargeAfterXrays::NotIrradiated; // SameDroplet: since that row
    explicit operator bool() const { return Kind != TRefusal::None; }
};

// Told of every change to the rows, before and after, so that a view can change only what
// changed, and once after each complete change (and after the log was saved), so that the rows can
// be kept safe. An observer overrides what it needs.
class TMeasurementLogObserver {
public:
    virtual ~TMeasurementLogObserver() = default;
    virtual void BeforeInsert(std::size_t /*row*/) {}
    virtual void AfterInsert() {}
    virtual void BeforeRemove(std::size_t /*row*/) {}
    virtual void AfterRemove() {}
    virtual void RowChanged(std::size_t /*row*/) {}
    // Every row replaced at once (a restore): one notice, however many rows.
    virtual void BeforeReset() {}
    virtual void AfterReset() {}
    // Rows may have gained or lost their pairing with another row of the same droplet.
    virtual void PairingsChanged() {}
    virtual void LogChanged() {}
    // A droplet was clicked: a new snapshot.
    virtual void SnapshotChanged() {}
};

// An observer told only once each change is complete (and after a save), through a function.
class TLogChangeListener : public TMeasurementLogObserver {
public:
    explicit TLogChangeListener(std::function<void()> changed)
        : m_changed(std::move(changed))
    {
    }
    void LogChanged() override { m_changed(); }

private:
    std::function<void()> m_changed;
};

// The rows of the measurement log and its rules: numbering in the order taken, the reasons a
// reading is refused, deletion with undo, the flag of readings counted although they moved, the
// pairing of one droplet's rows, and whether anything is unsaved.
class TMeasurementLog {
public:
    // Observers are told in the order they subscribed, while the subscription lives: an observer
    // keeps it as a member and is never told again once it goes. The two halves of a notice
    // (BeforeInsert and AfterInsert, …) go to the same observers: one that subscribes in between
    // hears from the next notice on.
    [[nodiscard]] TSubscription Observe(TMeasurementLogObserver& observer);

    // The latest droplet clicked: a new snapshot each time, even for the same droplet. With the
    // droplet's witness, a later row of it says whether X-rays changed its charge in between.
    void SetSnapshot(const TMeasurement& snapshot, std::optional<TChargeWitness> witness = std::nullopt);
    const std::optional<TMeasurement>& Snapshot() const { return m_snapshot; }

    TRefusalReason WhyNotTaken() const;
    TRefusalReason WhyNoFallRow(int gaps, bool stopwatchRunning, long double elapsedSeconds) const;
    // Adds the snapshot as a row; nothing when refused.
    const TMeasurement* Take();
    // A row with r from the fall method: the droplet fell over `gaps` line gaps in the given time,
    // which took `realSeconds` on the screen (0: not known).
    const TMeasurement* TakeFall(int gaps, bool stopwatchRunning, long double elapsedSeconds, double realSeconds = 0);

    // Deletes the rows at these places; returns how many. Undo brings the last deletion back.
    std::size_t Delete(std::vector<std::size_t> rows);
    std::size_t Undo();
    void SetIncludeAnyway(std::size_t row, bool include);

    const std::vector<TMeasurement>& Rows() const { return m_rows; }
    // Why each row stays out of the estimate, and the place of the row each repeat repeats: made
    // once per change of the rows and shared by the table, the histogram and the estimate.
    const std::vector<TLeftOut>& LeftOut() const;
    const std::vector<std::size_t>& RepeatedRows() const;
    std::optional<TPairing> PairingOf(std::size_t row) const;
    int NextNumber() const { return m_nextNumber; }

    // Rows taken, deleted or changed since the last export.
    bool HasUnsavedRows() const { return m_unsaved && !m_rows.empty(); }
    void MarkSaved();
    // Counts every change of the rows or the group: a file written from a copy of the log holds the
    // state of the revision the copy was made at.
    std::uint64_t Revision() const { return m_revision; }
    // The log as it was at `revision` is in a file: saved, if nothing changed since (a reading taken
    // or an undo while the file was written keeps the log unsaved). Whether it is now saved.
    bool MarkSavedAt(std::uint64_t revision);

    // Restored rows name their droplets from here on, apart from this run's.
    static constexpr std::uint64_t kRestoredDroplets = std::uint64_t{1} << 62;
    // Rows brought back from a recovery copy count as unsaved; rows opened from a saved file do not.
    enum class TRestored { Unsaved, AsSaved };
    // The rows of an earlier run, as they were; the undo history goes. Linear in the rows.
    void Restore(std::vector<TMeasurement> rows, int nextNumber, TRestored as = TRestored::Unsaved);
    // A recovery copy's rows with the group that measured them, unsaved, in one notice.
    void Recover(TSavedLog saved);

    // Who measured (UTF-8, one line; empty: not said yet) and the file the log was last saved to
    // or opened from (empty: none). Kept with the rows, so that every copy of them says it.
    const std::string& Group() const { return m_group; }
    void SetGroup(const std::string& group);
    const std::string& FilePath() const { return m_filePath; }
    void SetFilePath(const std::string& path) { m_filePath = path; }
    // A saved log opened from `path`: its rows, numbers and group replace these, as saved.
    void Open(const TSavedLog& saved, const std::string& path);

private:
    // Rows come and go only through these two, which tell the observer before and after.
    void InsertRow(std::size_t at, const TMeasurement& row);
    void RemoveRow(std::size_t at);
    const TMeasurement* Append(TMeasurement row);
    void Changed();
    struct TObserverEntry : TSubscription::TEntry {
        TMeasurementLogObserver* Observer = nullptr;
    };
    // Tells the observers subscribed now, from a copy (an observer may leave, or another join, while
    // told; one that left is skipped), and returns them: the second half of a pair goes to them.
    template <typename Call> TSubscription::TList Tell(Call call) { return TellThese(*m_observers, call); }
    template <typename Call> static TSubscription::TList TellThese(TSubscription::TList told, Call call)
    {
        for (const auto& entry : told)
            if (entry->Live)
                call(*static_cast<const TObserverEntry&>(*entry).Observer);
        return told;
    }

    std::shared_ptr<TSubscription::TList> m_observers = std::make_shared<TSubscription::TList>();
    std::optional<TMeasurement> m_snapshot;
    std::optional<TChargeWitness> m_snapshotWitness;
    // The witnesses of this run's rows, by row number (numbers are never given twice in a run).
    std::unordered_map<int, TChargeWitness> m_witnesses;
    // The witness of the latest row of this droplet that has one, before `before` rows.
    const TChargeWitness* LatestWitness(std::uint64_t droplet, std::size_t before) const;
    TChargeAfterXrays SnapshotAfterXrays(std::size_t before) const;
    TRefusalReason SameDropletRefusal(bool fallRow) const;
    bool m_snapshotTaken = false;     // as a row of any kind: a click reading is taken once
    bool m_snapshotFallTaken = false; // as a fall row: a fall may still follow a click reading
    std::vector<TMeasurement> m_rows;
    void RowsChanged() { m_leftOutKnown = m_pairingsKnown = false; } // after every change of m_rows
    void KnowLeftOut() const;
    mutable bool m_leftOutKnown = false;
    mutable std::vector<TLeftOut> m_leftOut;
    mutable std::vector<std::size_t> m_repeatedRows;
    // Every row's pairing, made in one pass when first asked after a change: a table or a report
    // asking row by row searched the rows before each (a report of 10⁵ rows froze for seconds).
    mutable bool m_pairingsKnown = false;
    mutable std::vector<std::optional<TPairing>> m_pairings;
    int m_nextNumber = 1;
    bool m_unsaved = false;
    std::uint64_t m_revision = 0;
    std::string m_group;
    std::string m_filePath;
    // Each deletion, most recent last: the rows with the places they had.
    std::vector<std::vector<std::pair<std::size_t, TMeasurement>>> m_deleted;
};

// What a file keeps of the log: its rows, the next number and the group, written at `savedAt`.
TSavedLog SavedLogOf(const TMeasurementLog& log, std::int64_t savedAt);
