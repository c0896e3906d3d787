// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/measurement.h"

#include <vector>

// The row numbers a file has named so far, to find one named twice: a bit for each number a log
// can have, so that a file of a million rows is checked in one pass (a tree of the numbers took
// n log n, with an allocation per row).
class TRowNumbersSeen {
public:
    // False where the number is no row's (below 1, above kHighestRowNumber) or was named before.
    bool Add(int number)
    {
        if (number < 1 || number > kHighestRowNumber || m_seen[static_cast<std::size_t>(number)])
            return false;
        m_seen[static_cast<std::size_t>(number)] = true;
        m_highest = number > m_highest ? number : m_highest;
        return true;
    }
    int Highest() const { return m_highest; } // 0: none yet

private:
    std::vector<bool> m_seen = std::vector<bool>(static_cast<std::size_t>(kHighestRowNumber) + 1);
    int m_highest = 0;
};
