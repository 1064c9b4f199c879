/*
 * Declares the state of a scavenge run as a value derived on demand. There is no timer here: a run
 * that ends is noticed, and the event raised, only when somebody calls GetScavengeState.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "hub/scavengers/IScavengersStateService.h"

namespace game {

class IScavengersLootService;

class ScavengersStateService final : public IScavengersStateService {
public:
    using Deps = engine::Deps<IScavengersLootService>;
    using Contracts = engine::Contracts<IScavengersStateService>;

    explicit ScavengersStateService(IScavengersLootService& loot) : loot_(loot) {}
    ~ScavengersStateService() override;

    engine::Event<>& OnStateChange() override { return onStateChange_; }
    ScavengeState GetScavengeState() override;
    // The remembered state begins as NotStarted, so a run already saved raises the change event
    // here.
    void Initialize() override { GetScavengeState(); }

private:
    IScavengersLootService& loot_;
    ScavengeState state_ = ScavengeState::NotStarted;
    engine::Event<> onStateChange_;
};

}  // namespace game
