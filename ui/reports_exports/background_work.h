// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

class QWidget;

// How far a long piece of work has come and whether it should stop: written and read on both sides
// of a thread, so every member is atomic.
class TWorkProgress {
public:
    // Tells that `done` of `total` steps are done; false when the work should stop now.
    bool Step(long long done, long long total);
    bool Stopping() const { return m_stop.load(); }
    void Stop() { m_stop.store(true); }
    // Thousandths done; -1 while the work has not said.
    int Permille() const { return m_permille.load(); }

private:
    std::atomic<int> m_permille{-1};
    std::atomic<bool> m_stop{false};
};

// Runs `work` on a thread of its own while the windows stay responsive. A progress dialog with
// "Abbrechen" comes up over `parent` once the work has taken half a second (later, while a question
// or file dialog opened meanwhile is open: never over it). Cancel asks the work to stop and waits
// until it has. An end of the program (a signal, Ende: every event loop is left) asks it to stop
// and waits at most kEndWaitMs: work that does not end then (a disk or share that does not answer)
// is left to end by itself, and the program goes on to its end.
// Returns what `work` returned (true: it ran to its end), false when it did not end.
// `work` must touch no widget and own what it uses (copies, shared pointers): it may outlive the call.
inline constexpr unsigned long kEndWaitMs = 2000;
bool WorkInBackground(QWidget* parent, const QString& label, std::function<bool(TWorkProgress&)> work);
// The same, returning at once: the motion loop, the clock and the stopwatch go on while the work
// runs. `done` gets what `work` returned (false: cancelled) in the window's thread once it has
// ended, unless `parent` has gone by then. `work` owns what it uses, as above.
void StartInBackground(QWidget* parent, const QString& label, std::function<bool(TWorkProgress&)> work,
                       std::function<void(bool)> done);
// Whether work started so is under way.
bool WorkUnderWay();
// At the program's end: asks the work under way to stop and waits for it until `deadline` (at most
// kEndWaitMs in all); work that does not end then ends with the process (a file is never left
// half-written).
void StopWorkUnderWay(std::chrono::steady_clock::time_point deadline);
