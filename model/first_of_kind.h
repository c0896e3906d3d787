// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The place of the first item of each kind among items that come one by one: an open-addressed
// table in one block, since a node per item (as std::unordered_map has) made a log of 10^6
// droplets miss the cache at every row and free a million nodes after each change.
class TFirstOfKind {
public:
    explicit TFirstOfKind(std::size_t items)
    {
        std::size_t size = 16;
        while (size < 2 * items)
            size *= 2;
        m_slots.resize(size);
    }
    // The place of the first item of the kind of the one at `place`, `place` when it is the first.
    // `hash` says the kind roughly, `same(earlier)` exactly: whether the item at `earlier` is of it.
    template <typename Same> std::size_t FirstOf(std::size_t place, std::uint64_t hash, Same same)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(Mix(hash)) & mask;; at = (at + 1) & mask) {
            if (m_slots[at] == 0) {
                m_slots[at] = place + 1;
                return place;
            }
            if (const std::size_t earlier = m_slots[at] - 1; same(earlier))
                return earlier;
        }
    }
    // A 64-bit mix, so that neighbouring keys land far apart.
    static std::uint64_t Mix(std::uint64_t h)
    {
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 29;
        h *= 0x94D049BB133111EBULL;
        h ^= h >> 32;
        return h;
    }

private:
    std::vector<std::size_t> m_slots; // an item's place + 1; 0: empty
};
