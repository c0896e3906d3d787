// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// A single-shot timer whose waiting is done on a thread of its own: when it is due, its function
// is handed to the thread of the timer's object and runs there in the next event handling.
//
// A QTimer of the GUI thread is looked at in every round of event handling while it is armed (a
// clock read each time). The motion loop handles events once per pass, hundreds of thousands of
// times a second, and a flush of the lens is pending nearly all the time while droplets move: that
// look alone cost the loop 2-3 % of its pace. Waiting here costs the loop nothing; arming costs
// one wake-up of the waiting thread.
class BackgroundTimer : public QObject {
public:
    BackgroundTimer(std::function<void()> due, QObject* parent);
    ~BackgroundTimer() override;
    BackgroundTimer(const BackgroundTimer&) = delete;
    BackgroundTimer& operator=(const BackgroundTimer&) = delete;

    // Arms the timer to call its function after delayMs, unless it is armed already. Like Stop
    // and IsActive, only from the thread of the timer's object.
    void Start(int delayMs);
    // Disarms it: a call that is already on its way is dropped.
    void Stop();
    bool IsActive() const { return m_active; }

private:
    void Wait();
    void Fire(unsigned arming);

    std::function<void()> m_due;
    // Owned by the object's thread.
    bool m_active = false;
    unsigned m_arming = 0; // counts Start calls that armed, so that a late call of an earlier one is known

    // Shared with the waiting thread, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    unsigned m_deadlineArming = 0;
    bool m_quit = false;
    std::thread m_waiter;
};
