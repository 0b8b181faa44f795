#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Brevant {

/// Keeps a handler subscribed to an `Event`. Ending it waits for a call in progress on another thread, so the handler
/// may safely use the object that holds the subscription. It may outlive the event.
class [[nodiscard]] EventSubscription
{
public:
    EventSubscription() = default;
    EventSubscription(EventSubscription&&) = default;
    EventSubscription& operator=(EventSubscription&& other)
    {
        Reset();
        link_ = std::move(other.link_);
        return *this;
    }
    ~EventSubscription() { Reset(); }

    void Reset()
    {
        if (const auto link = std::move(link_)) {
            const std::scoped_lock lock(link->Mutex);
            link->Active = false;
        }
    }

private:
    template <class...>
    friend class Event;

    struct Link
    {
        std::recursive_mutex Mutex;
        bool Active = true;
    };

    explicit EventSubscription(std::shared_ptr<Link> link) : link_(std::move(link)) {}

    std::shared_ptr<Link> link_;
};

/// A signal for code that is no `QObject`. Handlers run on the thread that raises it, in the order of subscription;
/// `SubscribeOnGui` (Worker.h) is the way to the GUI thread.
template <class... Args>
class Event
{
public:
    EventSubscription Subscribe(std::function<void(const Args&...)> handler)
    {
        const auto slot = std::make_shared<Slot>();
        slot->Handler = std::move(handler);
        const std::scoped_lock lock(mutex_);
        std::erase_if(slots_, [](const auto& known) { return known.expired(); });
        slots_.push_back(slot);
        return EventSubscription(slot);
    }

    void Raise(const Args&... args) const
    {
        for (const auto& known : Snapshot()) {
            if (const auto slot = known.lock()) {
                const std::scoped_lock lock(slot->Mutex);
                if (slot->Active)
                    slot->Handler(args...);
            }
        }
    }

private:
    struct Slot : EventSubscription::Link
    {
        std::function<void(const Args&...)> Handler;
    };

    std::vector<std::weak_ptr<Slot>> Snapshot() const
    {
        const std::scoped_lock lock(mutex_);
        return slots_;
    }

    mutable std::mutex mutex_;
    std::vector<std::weak_ptr<Slot>> slots_;
};

} // namespace Brevant
