// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measurement_log.h"
#include "model/first_of_kind.h"

#include "model/simulated_clock.h"

#include <algorithm>
#include <cmath>

// Keeps the rows of the log and decides which readings may join them. A clicked droplet becomes
// the snapshot; taking it runs the refusal checks, then Append numbers it and InsertRow puts it
// in, with a notice before and after to the same observers. Each edit of the rows drops the cached
// pairings and left-out reasons, which are worked out again when next asked for. Changed then
// raises the revision and marks the log unsaved. Deleted rows are stacked with their places for
// Undo, and Restore replaces everything at once.
void TMeasurementLog::SetSnapshot(const TMeasurement& snapshot, std::optional<TChargeWitness> witness)
{
    m_snapshot = snapshot;
    m_snapshotWitness = witness;
    m_snapshot->Number = 0;
    m_snapshotTaken = false;
    m_snapshotFallTaken = false;
    Tell([](TMeasurementLogObserver& o) { o.SnapshotChanged(); });
}

namespace {

// A row of this droplet at this voltage already stands. A fall row may follow its click reading
// (the pupil takes the reading, then times the fall): only an earlier fall row refuses it.
const TMeasurement* SameDroplet(const std::vector<TMeasurement>& rows, const TMeasurement& reading, bool fallRow = false)
{
    const auto same = std::find_if(rows.begin(), rows.end(), [&](const TMeasurement& m) {
        return SameReading(m, reading) && (!fallRow || m.Kind == TReadingKind::Fall);
    });
    return same == rows.end() ? nullptr : &*same;
}

} // namespace

const TChargeWitness* TMeasurementLog::LatestWitness(std::uint64_t droplet, std::size_t before) const
{
    // Identity 0 means not known, so two rows that both have 0 must not pass for one droplet.
    if (droplet == 0)
        return nullptr;
    // The test comes before the decrement, which keeps the unsigned index from wrapping: with
    // before = 3 the rows 2, 1 and 0 are visited, with before = 0 none. A row without a witness is
    // passed over and the search goes on to older ones.
    for (std::size_t row = std::min(before, m_rows.size()); row-- > 0;) {
        if (m_rows[row].Droplet != droplet)
            continue;
        if (const auto found = m_witnesses.find(m_rows[row].Number); found != m_witnesses.end())
            return &found->second;
    }
    return nullptr;
}

TChargeAfterXrays TMeasurementLog::SnapshotAfterXrays(std::size_t before) const
{
    // The snapshot is dereferenced only when there is a witness, and SetSnapshot sets the two
    // together.
    const TChargeWitness* earlier = m_snapshotWitness ? LatestWitness(m_snapshot->Droplet, before) : nullptr;
    return earlier ? AfterXrays(*earlier, *m_snapshotWitness) : TChargeAfterXrays::NotIrradiated;
}

TRefusalReason TMeasurementLog::SameDropletRefusal(bool fallRow) const
{
    const TMeasurement* same = SameDroplet(m_rows, *m_snapshot, fallRow);
    if (!same)
        return {};
    // Since the row that stands, as the pupil compares with it.
    const std::size_t place = static_cast<std::size_t>(same - m_rows.data());
    // The bound is exclusive, so + 1 lets the standing row's own witness be found first: for a row
    // at place 4 the search covers 4 down to 0. The pointer returned leads into m_rows and holds
    // only until the rows next change.
    return {TRefusal::SameDroplet, same, SnapshotAfterXrays(place + 1)};
}

TRefusalReason TMeasurementLog::WhyNotTaken() const
{
    if (!m_snapshot)
        return {TRefusal::NoSnapshot};
    if (m_snapshotTaken)
        return {TRefusal::AlreadyTaken};
    // Numbers are compared, not rows, so deleting rows makes no room: number 1,000,000 is still
    // given, and after it every reading is refused.
    if (m_nextNumber > kHighestRowNumber)
        return {TRefusal::LogFull};
    if (m_snapshot->Radius <= 0)
        return {TRefusal::NoRadius};
    return SameDropletRefusal(false);
}

// The first check that fails names the reason, so their order decides what the pupil is told when
// several apply.
TRefusalReason TMeasurementLog::WhyNoFallRow(int gaps, bool stopwatchRunning, long double elapsedSeconds) const
{
    if (!m_snapshot)
        return {TRefusal::NoSnapshot};
    if (gaps < kFewestFallGaps || gaps > kMostFallGaps)
        return {TRefusal::BadGapCount};
    if (stopwatchRunning)
        return {TRefusal::StopwatchRunning};
    // Tested as rounded, since that is the time the row keeps and its radius is worked out from.
    // The negated comparison refuses NaN too.
    if (!(ShownFallSeconds(elapsedSeconds) > 0))
        return {TRefusal::StopwatchAtZero};
    if (m_snapshot->Voltage == 0)
        return {TRefusal::ClickedAtZeroVolts};
    if (m_snapshotFallTaken)
        return {TRefusal::AlreadyTaken};
    if (m_nextNumber > kHighestRowNumber)
        return {TRefusal::LogFull};
    return SameDropletRefusal(true);
}

const TMeasurement* TMeasurementLog::Take()
{
    if (WhyNotTaken())
        return nullptr;
    return Append(*m_snapshot);
}

const TMeasurement* TMeasurementLog::TakeFall(int gaps, bool stopwatchRunning, long double elapsedSeconds,
                                              double realSeconds)
{
    if (WhyNoFallRow(gaps, stopwatchRunning, elapsedSeconds))
        return nullptr;
    // From the time as the row shows it, so that a pupil recomputes r and q from the row's numbers.
    TMeasurement row = *m_snapshot;
    row.FallSeconds = ShownFallSeconds(elapsedSeconds);
    row.FallGaps = gaps;
    row.Radius = FallRowRadius(gaps, row.FallSeconds);
    row.Kind = TReadingKind::Fall;
    // A negative, infinite or NaN time is kept as 0, which stands for not known.
    row.FallRealSeconds = realSeconds > 0 && std::isfinite(realSeconds) ? realSeconds : 0;
    // Append also marks the snapshot as taken, so its click reading is refused after this; the
    // other way round, a fall may still follow a click reading.
    const TMeasurement* added = Append(row);
    m_snapshotFallTaken = true;
    return added;
}

void TMeasurementLog::InsertRow(std::size_t at, const TMeasurement& row)
{
    const TSubscription::TList told = Tell([at](TMeasurementLogObserver& o) { o.BeforeInsert(at); });
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), row);
    // The caches go before the second notice, because an observer may ask for pairings or left-out
    // reasons while it is told.
    RowsChanged();
    TellThese(told, [](TMeasurementLogObserver& o) { o.AfterInsert(); });
}

void TMeasurementLog::RemoveRow(std::size_t at)
{
    const TSubscription::TList told = Tell([at](TMeasurementLogObserver& o) { o.BeforeRemove(at); });
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(at));
    RowsChanged();
    TellThese(told, [](TMeasurementLogObserver& o) { o.AfterRemove(); });
}

const TMeasurement* TMeasurementLog::Append(TMeasurement row)
{
    row.Number = m_nextNumber++;
    // Worked out before the insertion, so the search covers the rows already standing and not this
    // one.
    row.AfterXrays = SnapshotAfterXrays(m_rows.size());
    if (m_snapshotWitness)
        m_witnesses[row.Number] = *m_snapshotWitness;
    InsertRow(m_rows.size(), row);
    m_snapshotTaken = true;
    Changed();
    return &m_rows.back();
}

// Places may come in any order, repeated or out of range: with 10 rows, {5, 2, 5, 99} becomes {2,
// 5}. If nothing remains, there is no notice, no new revision and no step to undo.
std::size_t TMeasurementLog::Delete(std::vector<std::size_t> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](std::size_t r) { return r >= m_rows.size(); }),
               rows.end());
    if (rows.empty())
        return 0;
    std::vector<std::pair<std::size_t, TMeasurement>> deleted;
    for (std::size_t row : rows)
        deleted.emplace_back(row, m_rows[row]);
    // From the highest place down, so that the places still to come stay right: removing 2 first
    // would move the row at 5 to 4. The copies above were made beforehand for the same reason.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        RemoveRow(*it);
    m_deleted.push_back(std::move(deleted));
    Tell([](TMeasurementLogObserver& o) { o.PairingsChanged(); });
    Changed();
    return rows.size();
}

// Rows come back with their old numbers, and Delete leaves their witnesses in place, so those are
// found again. Undoing counts as a change of its own: the revision rises and does not return to
// its earlier value.
std::size_t TMeasurementLog::Undo()
{
    if (m_deleted.empty())
        return 0;
    const auto rows = std::move(m_deleted.back());
    m_deleted.pop_back();
    for (const auto& [place, measurement] : rows) // ascending places: each lands where it was
        InsertRow(std::min(place, m_rows.size()), measurement);
    Tell([](TMeasurementLogObserver& o) { o.PairingsChanged(); });
    Changed();
    return rows.size();
}

void TMeasurementLog::SetIncludeAnyway(std::size_t row, bool include)
{
    if (row >= m_rows.size() || m_rows[row].IncludeAnyway == include)
        return;
    m_rows[row].IncludeAnyway = include;
    RowsChanged();
    Tell([row](TMeasurementLogObserver& o) {
        o.RowChanged(row);
        o.PairingsChanged(); // a row that counts now (or no longer) pairs with its droplet's others
    });
    Changed();
}

void TMeasurementLog::KnowLeftOut() const
{
    if (m_leftOutKnown)
        return;
    // One call fills both results, so the two getters share a single pass over the rows.
    m_leftOut = WhyLeftOut(m_rows, &m_repeatedRows);
    m_leftOutKnown = true;
}

const std::vector<TLeftOut>& TMeasurementLog::LeftOut() const
{
    KnowLeftOut();
    return m_leftOut;
}

const std::vector<std::size_t>& TMeasurementLog::RepeatedRows() const
{
    KnowLeftOut();
    return m_repeatedRows;
}

std::optional<TPairing> TMeasurementLog::PairingOf(std::size_t row) const
{
    if (!m_pairingsKnown) {
        m_pairings = PairingsOf(m_rows);
        m_pairingsKnown = true;
    }
    // A place beyond the pairings throws std::out_of_range.
    return m_pairings.at(row);
}

void TMeasurementLog::Restore(std::vector<TMeasurement> rows, int nextNumber, TRestored as)
{
    // Droplet identities start from 1 in every run: those of an earlier run are moved to a range
    // that this run's droplets never reach, keeping which rows belong to one droplet.
    std::vector<std::uint64_t> earlier(rows.size());
    // The old identities are kept apart because the loop overwrites them in the rows while it
    // still compares by them. Droplets 7, 0, 7, 3 become K, 0, K, K + 1, where K is
    // kRestoredDroplets: a repeat copies the new identity from its first row, which was already
    // renamed.
    TFirstOfKind firstRow(rows.size());
    std::uint64_t droplets = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        earlier[i] = rows[i].Droplet;
        if (earlier[i] == 0)
            continue;
        const std::size_t first = firstRow.FirstOf(i, earlier[i], [&](std::size_t place) { return earlier[place] == earlier[i]; });
        rows[i].Droplet = first == i ? kRestoredDroplets + droplets++ : rows[first].Droplet;
    }
    const TSubscription::TList told = Tell([](TMeasurementLogObserver& o) { o.BeforeReset(); });
    m_rows = std::move(rows);
    RowsChanged();
    // The stacked places belong to the rows just replaced, so an undo would put old rows among the
    // new ones.
    m_deleted.clear();
    m_witnesses.clear(); // the earlier run's droplets are gone: their later rows have nothing to compare
    m_nextNumber = nextNumber;
    // The snapshot itself stays, so the droplet clicked last can still be taken into the restored
    // log.
    m_snapshotTaken = false;
    m_snapshotFallTaken = false;
    TellThese(told, [](TMeasurementLogObserver& o) { o.AfterReset(); });
    if (as == TRestored::AsSaved) {
        ++m_revision; // other rows than any copy made before
        MarkSaved();
    } else {
        Changed();
    }
}

void TMeasurementLog::Open(const TSavedLog& saved, const std::string& path)
{
    // Group and path are set before Restore, whose notices then find them already matching the new
    // rows.
    m_group = GroupName(saved.Group);
    m_filePath = path;
    Restore(saved.Rows, saved.NextNumber, TRestored::AsSaved);
}

void TMeasurementLog::Recover(TSavedLog saved)
{
    m_group = GroupName(saved.Group);
    Restore(std::move(saved.Rows), saved.NextNumber, TRestored::Unsaved);
}

void TMeasurementLog::SetGroup(const std::string& group)
{
    // Compared in the form GroupName gives, so an entry that comes out the same neither raises the
    // revision nor marks the log unsaved.
    const std::string kept = GroupName(group);
    if (kept == m_group)
        return;
    m_group = kept;
    Changed(); // a saved file no longer says who measured
}

void TMeasurementLog::Changed()
{
    ++m_revision;
    m_unsaved = true;
    Tell([](TMeasurementLogObserver& o) { o.LogChanged(); });
}

TSubscription TMeasurementLog::Observe(TMeasurementLogObserver& observer)
{
    auto entry = std::make_shared<TObserverEntry>();
    // The entry holds a plain pointer, so the subscription must end no later than the observer
    // does.
    entry->Observer = &observer;
    return TSubscription::Into(m_observers, std::move(entry));
}

bool TMeasurementLog::MarkSavedAt(std::uint64_t revision)
{
    // If a copy is made at revision 7 and a reading is taken while the file is written, the log is
    // at 8: the call returns false and the log stays unsaved.
    if (revision != m_revision)
        return false;
    MarkSaved();
    return true;
}

void TMeasurementLog::MarkSaved()
{
    m_unsaved = false;
    Tell([](TMeasurementLogObserver& o) { o.LogChanged(); }); // nothing unsaved: the recovery copy goes
}

TSavedLog SavedLogOf(const TMeasurementLog& log, std::int64_t savedAt)
{
    return {.Rows = log.Rows(), .NextNumber = log.NextNumber(), .SavedAt = savedAt, .Group = log.Group()};
}
