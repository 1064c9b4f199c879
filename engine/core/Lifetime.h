#pragma once

#include <memory>

namespace engine {

// Anything that can die (objects, components, scenes) owns a Lifetime; whoever must not
// outlive it (tasks, routines, tweens, subscriptions) keeps a LifetimeWatch.
class LifetimeWatch {
public:
    LifetimeWatch() = default;
    // An empty watch is bound to nothing and never expires.
    bool Expired() const { return bound_ && token_.expired(); }
    bool Bound() const { return bound_; }

private:
    friend class Lifetime;
    explicit LifetimeWatch(std::weak_ptr<void> token) : token_(std::move(token)), bound_(true) {}
    std::weak_ptr<void> token_{};
    bool bound_ = false;
};

class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // The token is made on the first watch: most lifetimes are never watched. Watched and ended
    // on the thread that owns the lifetime; a watch may be tested on any thread.
    LifetimeWatch Watch() const {
        if (!token_ && !ended_) {
            token_ = std::make_shared<char>(0);
        }
        return LifetimeWatch(token_);
    }
    // Ends the lifetime early; every watch reads expired from now on.
    void End() {
        ended_ = true;
        token_.reset();
    }
    bool Ended() const { return ended_; }

private:
    mutable std::shared_ptr<void> token_;
    bool ended_ = false;
};

}  // namespace engine
