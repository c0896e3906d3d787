// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

// A list of functions told of a change, each added for as long as its TSubscription lives: a window
// that listens keeps the subscription as a member, and once the window goes its function is never
// called again. Either side may go first.
class TSubscription {
public:
    TSubscription() = default;
    TSubscription(TSubscription&& other) noexcept;
    TSubscription& operator=(TSubscription&& other) noexcept;
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;
    ~TSubscription() { End(); }
    // Stops the telling now (as going away does).
    void End();

private:
    friend class TListeners;
    struct TEntry {
        std::function<void()> Listener;
        bool Live = true;
    };
    using TList = std::vector<std::shared_ptr<TEntry>>;
    TSubscription(std::weak_ptr<TList> list, std::shared_ptr<TEntry> entry);
    std::weak_ptr<TList> m_list;
    std::shared_ptr<TEntry> m_entry;
};

class TListeners {
public:
    // Told in the order added, while the returned subscription lives.
    [[nodiscard]] TSubscription Add(std::function<void()> listener);
    // Each listener that is still subscribed when its turn comes: one may add another (told from the
    // next change on), end its own or another's subscription, or change what is told again.
    void Tell() const;

private:
    std::shared_ptr<TSubscription::TList> m_list = std::make_shared<TSubscription::TList>();
};
