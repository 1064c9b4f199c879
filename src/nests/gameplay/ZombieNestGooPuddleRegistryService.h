/*
 * Keeps the run's puddles as plain pointers, each listed once. It owns none of them, so a puddle
 * must unregister before it is destroyed.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

// The run's goo puddles in registration order.
class ZombieNestGooPuddleRegistryService final : public IZombieNestGooPuddleRegistry {
public:
    using Contracts = engine::Contracts<IZombieNestGooPuddleRegistry>;

    // This is the live list, not a copy: registering or unregistering during a walk can invalidate
    // the iterators.
    const std::vector<IZombieNestGooPuddle*>& Puddles() const override { return puddles_; }
    void RegisterPuddle(IZombieNestGooPuddle& puddle) override {
        if (std::find(puddles_.begin(), puddles_.end(), &puddle) == puddles_.end()) {
            puddles_.push_back(&puddle);
        }
    }
    // A puddle that is not listed is ignored.
    void UnregisterPuddle(IZombieNestGooPuddle& puddle) override { std::erase(puddles_, &puddle); }

private:
    std::vector<IZombieNestGooPuddle*> puddles_;
};

}  // namespace game
