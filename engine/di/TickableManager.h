#pragma once

#include <vector>

namespace engine {

class DiContainer;
namespace detail {
struct Binding;
}

// The kernel of one container: creates the objects bound to lifecycle contracts, then runs
// initialize, tick, late tick, fixed tick and dispose over them in binding order. A feature
// container built by a sub-container binding runs inside its parent's steps, at that
// binding's position and before the facade's own step; it therefore pauses with the parent.
// Scene containers have kernels of their own, driven separately, so a paused parent does not
// stop them.
class TickableManager {
public:
    explicit TickableManager(DiContainer& container) : container_(container) {}
    TickableManager(const TickableManager&) = delete;
    TickableManager& operator=(const TickableManager&) = delete;

    // While paused, Tick, LateTick and FixedTick do nothing.
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Runs once; later calls do nothing. Ticks before it do nothing.
    void Initialize();
    bool Initialized() const { return initialized_; }
    void Tick();
    void LateTick();
    void FixedTick();
    // Disposes every created object bound to IDisposable, in binding order, once.
    void Dispose();
    bool Disposed() const { return disposed_; }

private:
    // One entry of a step: an object's lifecycle interface, or a feature container's kernel.
    struct Entry {
        void* target = nullptr;
        detail::Binding* feature = nullptr;
    };
    template <typename L>
    void Run(const std::vector<Entry>& entries, void (L::*step)(),
             void (TickableManager::*nested)());

    DiContainer& container_;
    bool paused_ = false;
    bool initialized_ = false;
    bool disposed_ = false;
    std::vector<Entry> initializables_;
    std::vector<Entry> tickables_;
    std::vector<Entry> lateTickables_;
    std::vector<Entry> fixedTickables_;
};

}  // namespace engine
