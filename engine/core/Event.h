#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

using SubscriptionId = std::uint64_t;

// A multicast callback. Handlers run in subscription order; the list is captured when the
// event is raised, so handlers may subscribe, unsubscribe or clear during a raise and the
// change applies from the next raise. An exception from a handler reaches the raiser.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        const SubscriptionId id = nextId_++;
        Detach();
        handlers_->push_back({id, std::make_shared<Handler>(std::move(handler)), {}});
        return id;
    }

    // The handler is skipped once the owner's lifetime has ended.
    SubscriptionId Subscribe(LifetimeWatch owner, Handler handler) {
        const SubscriptionId id = Subscribe(std::move(handler));
        handlers_->back().owner = owner;
        return id;
    }

    // Removing an absent id does nothing.
    void Unsubscribe(SubscriptionId id) {
        Detach();
        for (auto it = handlers_->begin(); it != handlers_->end(); ++it) {
            if (it->id == id) {
                handlers_->erase(it);
                return;
            }
        }
    }

    void Clear() {
        Detach();
        handlers_->clear();
    }

    bool Empty() const { return handlers_->empty(); }
    std::size_t Count() const { return handlers_->size(); }

    void Raise(Args... args) const {
        const auto snapshot = handlers_;  // shared: a change during dispatch copies first
        for (const auto& entry : *snapshot) {
            if (!entry.owner.Expired()) {
                (*entry.handler)(args...);
            }
        }
    }

    void operator()(Args... args) const { Raise(args...); }

    // Expires when the event is destroyed, so a subscription that outlives it lets it be.
    std::weak_ptr<void> AliveToken() const { return alive_; }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Handler> handler;
        LifetimeWatch owner;
    };

    // Copy-on-write while a raise holds the current list.
    void Detach() {
        if (handlers_.use_count() > 1) {
            handlers_ = std::make_shared<std::vector<Entry>>(*handlers_);
        }
    }

    std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
    SubscriptionId nextId_ = 1;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

// Detaches its subscription when destroyed; an event destroyed first (its owner torn down
// earlier) is left alone.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    template <typename... Args>
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : detach_([&event, alive = event.AliveToken(), id = event.Subscribe(std::move(handler))] {
              if (!alive.expired()) {
                  event.Unsubscribe(id);
              }
          }) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : detach_(std::move(other.detach_)) {
        other.detach_ = nullptr;
    }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            detach_ = std::move(other.detach_);
            other.detach_ = nullptr;
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (detach_) {
            detach_();
            detach_ = nullptr;
        }
    }

private:
    std::function<void()> detach_;
};

// Subscriptions that end together, e.g. when a feature is disposed or a scene ends.
class SubscriptionBag {
public:
    template <typename... Args>
    void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        subscriptions_.emplace_back(event, std::move(handler));
    }
    void Clear() { subscriptions_.clear(); }

private:
    std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace engine
