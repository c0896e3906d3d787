// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/background_timer.h"

#include <QMetaObject>

#include <utility>

// Start and Stop set or clear a deadline under the mutex; Wait sleeps on it and, once it has
// passed, posts Fire with the number of the arming it belongs to. Fire compares that number with
// the current one before it calls m_due, so a deadline from before a Stop has no effect even if
// the timer was armed again.
BackgroundTimer::BackgroundTimer(std::function<void()> due, QObject* parent)
    : QObject(parent)
    , m_due(std::move(due))
    , m_waiter([this] { Wait(); })
{
}

BackgroundTimer::~BackgroundTimer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_waiter.join(); // before QObject's destructor drops the calls still posted to this object
}

void BackgroundTimer::Start(int delayMs)
{
    if (m_active)
        return;
    m_active = true;
    ++m_arming;
    {
        const std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        m_deadlineArming = m_arming;
    }
    m_wake.notify_one();
}

void BackgroundTimer::Stop()
{
    if (!m_active)
        return;
    m_active = false;
    const std::lock_guard lock(m_mutex);
    // The waiting thread is not woken for this: at the old deadline it finds the value gone and
    // waits again.
    m_deadline.reset();
}

void BackgroundTimer::Wait()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (!m_deadline) {
            m_wake.wait(lock);
            continue;
        }
        const auto deadline = *m_deadline;
        m_wake.wait_until(lock, deadline);
        if (m_quit || m_deadline != deadline || std::chrono::steady_clock::now() < deadline)
            continue; // woken early, re-armed or stopped
        m_deadline.reset();
        const unsigned arming = m_deadlineArming;
        QMetaObject::invokeMethod(this, [this, arming] { Fire(arming); }, Qt::QueuedConnection);
    }
}

void BackgroundTimer::Fire(unsigned arming)
{
    if (!m_active || arming != m_arming)
        return; // stopped (and perhaps armed again) after this call was posted
    // Cleared before the call so that m_due can arm the timer again; Start does nothing while
    // m_active is set.
    m_active = false;
    m_due();
}
