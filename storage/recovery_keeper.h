// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/log_recovery.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Keeps a run's recovery copy in step with its log on a thread of its own: a slow disk (a home on
// a school's share) or a log of a million rows never holds the window or the experiment. Only the
// newest state waits to be written; a state overtaken before its turn is never written.
class TRecoveryKeeper {
public:
    using TResult = TLogRecovery::TSaveResult;
    // `written` hears how each write (or removal) went, on the keeper's thread: it may only pass the
    // result on (a queued call). Never once the keeper has been destroyed. `recovery` outlives it.
    TRecoveryKeeper(const TLogRecovery& recovery, std::function<void(const TResult&)> written);
    // Finish(now + kWaitAtEnd), unless finished before.
    ~TRecoveryKeeper();
    TRecoveryKeeper(const TRecoveryKeeper&) = delete;
    TRecoveryKeeper& operator=(const TRecoveryKeeper&) = delete;

    static constexpr std::chrono::milliseconds kWaitAtEnd{2000};

    // The log as it is now: its copy written while it holds unsaved rows, else removed. A folder
    // that cannot be used is known at once (no value: the result follows from the thread).
    std::optional<TResult> Keep(const TMeasurementLog& log);
    // The copy removed (a clean end), after what waits.
    void Remove();
    // Waits until everything handed over is done, or until `deadline`; the last result when done.
    std::optional<TResult> Settle(std::chrono::steady_clock::time_point deadline);
    // At the end: writes what waits, waiting for it until `deadline`; a disk that does not answer
    // is left to finish by itself (a durable write never leaves a copy half-written). Nothing is
    // kept or heard after it.
    void Finish(std::chrono::steady_clock::time_point deadline);

    struct TState; // shared with the thread, which may outlive the keeper

private:
    const TLogRecovery& m_recovery; // its folder and its system calls; it outlives the keeper
    std::shared_ptr<TState> m_state;
};
