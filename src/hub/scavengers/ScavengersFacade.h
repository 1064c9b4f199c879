/*
 * Declares one object that stands for the scavenger feature under five contracts. Code that works
 * with the whole feature reaches the separate services through the accessors, while narrower users
 * can ask for just the idle coins, the start event or the level config. The constructor only
 * stores references, so InitializeAsync has to run before the idle timer is used.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "foundation/contracts/hub/IScavengeStarts.h"
#include "foundation/contracts/hub/IScavengersLevel.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "hub/scavengers/IScavengersFacade.h"

namespace game {

class IConfigsService;
class UIManagerProvider;

// Groups the scavenger services of its child container; it answers the reward service's idle
// coins and the start-scavenge objective too.
class ScavengersFacade final : public IScavengersFacade,
                               public IIdleCoinsCalculator,
                               public IScavengeStarts,
                               public IScavengersLevel,
                               public IAsyncInitializable {
public:
    using Deps =
        engine::Deps<IConfigsService, IScavengersStateService, IScavengersUpgradesService,
                     IScavengersLootService, IScavengersBalanceCalculator,
                     IScavengersIdleLootService, IScavengersOffersService, UIManagerProvider>;
    using Contracts = engine::Contracts<IScavengersFacade, IIdleCoinsCalculator, IScavengeStarts,
                                        IScavengersLevel, IAsyncInitializable>;

    // Takes the same eight types in the same order as Deps; a service added to one belongs in the
    // other as well.
    ScavengersFacade(IConfigsService& configsService, IScavengersStateService& state,
                     IScavengersUpgradesService& upgrades, IScavengersLootService& loot,
                     IScavengersBalanceCalculator& calculator, IScavengersIdleLootService& idleLoot,
                     IScavengersOffersService& offers, UIManagerProvider& uiManagerProvider);
    ~ScavengersFacade() override;

    // The accessors hand out the very objects the container injected, not copies, so a change made
    // through one is seen by all users of that service.
    IScavengersUpgradesService& Upgrades() override { return upgrades_; }
    IScavengersLootService& Loot() override { return loot_; }
    IScavengersBalanceCalculator& Calculator() override { return calculator_; }
    IScavengersIdleLootService& IdleLoot() override { return idleLoot_; }
    const ScavengersBalance& Balance() override;
    IScavengersStateService& State() override { return state_; }
    IScavengersOffersService& Offers() override { return offers_; }

    int CalculateIdleCoinsLoot(int seconds) override;
    engine::Event<>& OnScavengeStarted() override;
    void OpenScavengersDialog() override;
    // Returns a pointer where Balance returns a reference, so callers have to allow for null here.
    const ScavengersLevelConfig* CurrentLevelConfig() override;

    engine::Task<void> InitializeAsync() override;

private:
    // The facade owns none of these. Being references, they cannot be rebound, and each service
    // has to outlive the facade.
    IConfigsService& configsService_;
    IScavengersStateService& state_;
    IScavengersUpgradesService& upgrades_;
    IScavengersLootService& loot_;
    IScavengersBalanceCalculator& calculator_;
    IScavengersIdleLootService& idleLoot_;
    IScavengersOffersService& offers_;
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
