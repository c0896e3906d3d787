// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk whose writes wait at a gate until the test opens it (at most a minute): a share that
// answers slowly, or not at all, for the file calls' Write.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include <unistd.h>

namespace gated_disk {

inline std::mutex g_mutex;
inline std::condition_variable g_opened;
inline bool g_open = true;
inline std::atomic<int> g_arrived{0}; // write calls that came to the gate
inline std::atomic<int> g_waiting{0}; // of them, those waiting there now

inline void SetOpen(bool open)
{
    {
        const std::lock_guard lock(g_mutex);
        g_open = open;
        if (!open)
            g_arrived = 0;
    }
    g_opened.notify_all();
}

inline ssize_t Write(int fd, const void* bytes, std::size_t count)
{
    ++g_arrived;
    ++g_waiting;
    {
        std::unique_lock lock(g_mutex);
        g_opened.wait_for(lock, std::chrono::minutes(1), [] { return g_open; });
    }
    --g_waiting;
    return ::write(fd, bytes, count);
}

} // namespace gated_disk
