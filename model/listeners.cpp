// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/listeners.h"

#include <algorithm>

// A handle and its list share one entry, and the handle knows the list only weakly, so either may
// be destroyed first. Ending the handle clears the entry's flag and takes it out of the list.
// Telling walks a copy and checks that flag before each call.
TSubscription::TSubscription(std::weak_ptr<TList> list, std::shared_ptr<TEntry> entry)
    : m_list(std::move(list))
    , m_entry(std::move(entry))
{
}

TSubscription::TSubscription(TSubscription&& other) noexcept
    : m_list(std::move(other.m_list))
    , m_entry(std::move(other.m_entry))
{
}

TSubscription& TSubscription::operator=(TSubscription&& other) noexcept
{
    if (this != &other) {
        // The subscription held until now must leave its list first; otherwise its entry would
        // stay there live, with no handle left to end it.
        End();
        m_list = std::move(other.m_list);
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

void TSubscription::End()
{
    if (!m_entry)
        return;
    m_entry->Live = false; // a telling under way skips it
    if (const auto list = m_list.lock())
        std::erase(*list, m_entry);
    m_entry.reset();
    m_list.reset();
}

TSubscription TSubscription::Into(const std::shared_ptr<TList>& list, std::shared_ptr<TEntry> entry)
{
    list->push_back(entry);
    return TSubscription(list, std::move(entry));
}

TSubscription TListeners::Add(std::function<void()> listener)
{
    auto entry = std::make_shared<TFunction>();
    entry->Listener = std::move(listener);
    return TSubscription::Into(m_list, std::move(entry));
}

void TListeners::Tell() const
{
    // From a copy that holds each entry: a listener may end subscriptions or add new ones meanwhile.
    const TSubscription::TList told = *m_list;
    for (const auto& entry : told)
        if (entry->Live)
            static_cast<const TFunction&>(*entry).Listener();
}
