// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/recovery_keeper.h"

#include <QDateTime>
#include <QFile>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// One piece of work: a copy to write, or none to have (removed).
struct TJob {
    std::optional<TSavedLog> Copy;
    // Carried by value: the thread may run this job after the keeper and the recovery object it
    // refers to are gone.
    TFileCalls Calls;
};

} // namespace

// The mutex guards everything here but File, which is set before the thread starts and never
// changed after. One condition variable serves the thread, Settle and Finish alike, so each waits
// on a predicate of its own and changes are announced to all.
struct TRecoveryKeeper::TState {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::optional<TJob> Waiting; // the newest state not yet begun
    bool Busy = false;           // a job under way
    bool Ending = false;         // no job after the waiting one; no one hears a result any more
    bool Ended = false;          // the thread has left
    std::optional<TResult> Last;
    std::function<void(const TResult&)> Written;
    std::string File;
};

namespace {

TLogRecovery::TSaveResult Run(const TJob& job, const std::string& file)
{
    if (!job.Copy) {
        QFile::remove(QFile::decodeName(QByteArray::fromStdString(file)));
        return {};
    }
    return {.NoPlace = false, .Write = WriteFileDurably(file, SavedLogText(*job.Copy), job.Calls)};
}

void Work(const std::shared_ptr<TRecoveryKeeper::TState>& state)
{
    std::unique_lock lock(state->Mutex);
    for (;;) {
        state->Changed.wait(lock, [&] { return state->Waiting || state->Ending; });
        // Looked at before Ending, so a job handed over before the end is still carried out.
        if (!state->Waiting)
            break; // ending, nothing left
        const TJob job = std::move(*state->Waiting);
        state->Waiting.reset();
        // Set under the same lock that empties Waiting: otherwise Settle could find nothing
        // waiting and nothing busy while this job is still to be written.
        state->Busy = true;
        // The disk is used without the lock, so Keep and Remove need not wait for it and can
        // replace Waiting meanwhile.
        lock.unlock();
        const TLogRecovery::TSaveResult result = Run(job, state->File);
        lock.lock();
        state->Busy = false;
        state->Last = result;
        // Called with the mutex held: once Finish has cleared Written, no call can be under way. A
        // callback that called back into the keeper would lock up here.
        if (!state->Ending && state->Written)
            state->Written(result);
        state->Changed.notify_all();
    }
    state->Ended = true;
    state->Changed.notify_all();
}

} // namespace

TRecoveryKeeper::TRecoveryKeeper(const TLogRecovery& recovery, std::function<void(const TResult&)> written)
    : m_recovery(recovery), m_state(std::make_shared<TState>())
{
    m_state->Written = std::move(written);
    m_state->File = QFile::encodeName(recovery.FilePath()).toStdString();
    std::thread(Work, m_state).detach(); // it owns its share of the state: it may end after the keeper
}

TRecoveryKeeper::~TRecoveryKeeper()
{
    Finish(std::chrono::steady_clock::now() + kWaitAtEnd);
}

void TRecoveryKeeper::Finish(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_state->Mutex);
    // A second call returns at once, even if the first ran out of time, so the destructor adds no
    // wait after an explicit Finish.
    if (m_state->Ending)
        return;
    m_state->Ending = true;
    m_state->Written = nullptr;
    m_state->Changed.notify_all();
    m_state->Changed.wait_until(lock, deadline, [&] { return m_state->Ended; });
}

std::optional<TRecoveryKeeper::TResult> TRecoveryKeeper::Keep(const TMeasurementLog& log)
{
    if (log.HasUnsavedRows() && !m_recovery.HasPlace())
        return TResult{.NoPlace = true, .Write = {}};
    TJob job;
    // Copied on the caller's thread, before locking: the worker never touches the live log.
    // Without unsaved rows Copy stays empty, which makes this a removal.
    if (log.HasUnsavedRows())
        job.Copy = SavedLogOf(log, QDateTime::currentSecsSinceEpoch());
    job.Calls = m_recovery.Calls;
    const std::lock_guard lock(m_state->Mutex);
    if (m_state->Ending)
        return std::nullopt;
    m_state->Waiting = std::move(job); // an older one waiting is overtaken
    m_state->Changed.notify_all();
    return std::nullopt;
}

void TRecoveryKeeper::Remove()
{
    const std::lock_guard lock(m_state->Mutex);
    if (m_state->Ending)
        return;
    // Replaces a copy still waiting, which is then never written; one already under way is
    // finished first.
    m_state->Waiting = TJob{};
    m_state->Changed.notify_all();
}

std::optional<TRecoveryKeeper::TResult> TRecoveryKeeper::Settle(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_state->Mutex);
    const bool settled = m_state->Changed.wait_until(lock, deadline, [&] {
        return !m_state->Waiting && !m_state->Busy;
    });
    if (!settled)
        return std::nullopt;
    // Before any job has run there is no last result, and a default one stands for it.
    return m_state->Last.value_or(TResult{});
}
