// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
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
// "Abbrechen" comes up over `parent` once the work has taken half a second; Cancel, and an end of
// the program (a signal, which leaves every event loop), ask the work to stop and wait until it has.
// Returns what `work` returned (true: it ran to its end), false when it never ended.
// `work` must touch no widget: it gets copies of what it needs.
bool WorkInBackground(QWidget* parent, const QString& label, const std::function<bool(TWorkProgress&)>& work);
