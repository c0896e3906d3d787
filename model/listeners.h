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

    // One subscriber in a list: what is told (a function, an observer) is the list's kind.
    struct TEntry {
        virtual ~TEntry() = default;
        bool Live = true; // a telling under way skips one whose subscription ended
    };
    using TList = std::vector<std::shared_ptr<TEntry>>;
    // Subscribes `entry` to `list` (its kind, added last) for as long as the subscription lives.
    static TSubscription Into(const std::shared_ptr<TList>& list, std::shared_ptr<TEntry> entry);

private:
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
    struct TFunction : TSubscription::TEntry {
        std::function<void()> Listener;
    };
    std::shared_ptr<TSubscription::TList> m_list = std::make_shared<TSubscription::TList>();
};
