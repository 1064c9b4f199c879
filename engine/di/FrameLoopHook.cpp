/*
 * Ties one kernel's three tick steps to the matching frame loop events, wrapping each so that a
 * std::exception ends in the log rather than in the loop.
 */
#include "engine/di/FrameLoopHook.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

Event<>::Handler Guarded(TickableManager& kernel, void (TickableManager::*step)(),
                         const char* name) {
    // The kernel and the name are not copied, so both must outlive the subscription.
    return [&kernel, step, name] {
        try {
            (kernel.*step)();
        } catch (const std::exception& error) {
            log::Error(std::string("DiContainer: ") + name + " failed: " + error.what());
        }
    };
}

}  // namespace

FrameLoopHook::FrameLoopHook(FrameLoop& loop, TickableManager& kernel)
    : tick_(loop.Tick, Guarded(kernel, &TickableManager::Tick, "Tick")),
      lateTick_(loop.LateTick, Guarded(kernel, &TickableManager::LateTick, "LateTick")),
      fixedTick_(loop.FixedTick, Guarded(kernel, &TickableManager::FixedTick, "FixedTick")) {}

}  // namespace engine
