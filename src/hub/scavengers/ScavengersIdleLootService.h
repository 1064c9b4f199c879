/*
 * Declares the service behind the idle rewards, with one cached claim time as its working state.
 * Callers initialize it, query progress and rewards as often as they like, and finish with Claim,
 * which raises OnClaimed. Disposal ends the link to the objective system.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "hub/scavengers/IScavengersIdleLootService.h"

namespace game {

class IConfigsService;
class IFeatureUnlocks;
class IInventory;
class ILocalizationService;
class IObjectiveSystem;
class ISaveDataService;
class IScavengersBalanceCalculator;
class ITimeService;
class Objective;
class ScavengersBalance;

// Keeps the idle claim timer. It starts once the feature is unlocked, at initialization or
// when the bike-repair objective completes, whenever that happens while the service lives.
class ScavengersIdleLootService final : public IScavengersIdleLootService,
                                        public engine::IDisposable {
public:
    using Deps = engine::Deps<IInventory, IConfigsService, ISaveDataService, ITimeService,
                              ILocalizationService, IObjectiveSystem, IFeatureUnlocks,
                              IScavengersBalanceCalculator>;
    using Contracts = engine::Contracts<IScavengersIdleLootService, engine::IDisposable>;

    ScavengersIdleLootService(IInventory& inventory, IConfigsService& configsService,
                              ISaveDataService& saveDataService, ITimeService& timeService,
                              ILocalizationService& localizationService,
                              IObjectiveSystem& objectiveSystem, IFeatureUnlocks& featureUnlocks,
                              IScavengersBalanceCalculator& calculator);
    ~ScavengersIdleLootService() override;

    // May be called more than once: the facade calls it at start-up and the objective handler
    // calls it again.
    void Initialize() override;
    int GetTimePassedInSeconds() override;
    float GetNormalizedProgress() override;
    ItemPacks GetRewards() override;
    void Claim() override;
    engine::Event<>& OnClaimed() override { return onClaimed_; }
    bool IsClaimAvailable() override;
    std::string GetFormattedTimePassedInSeconds() override;
    bool IsMaxRewardReached() override;
    int GetSecondsLeftToClaim() override;
    int GetSecondsLeftToClaimMax() override;

    // After this a completed objective no longer reaches the service, while the timer queries go
    // on working.
    void Dispose() override { subscriptions_.Clear(); }

private:
    const ScavengersBalance& Balance();
    void OnObjectiveCompleted(const Objective& objective);
    void RestartTimer();

    IInventory& inventory_;
    IConfigsService& configsService_;
    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    ILocalizationService& localizationService_;
    IFeatureUnlocks& featureUnlocks_;
    IScavengersBalanceCalculator& calculator_;
    // Unix seconds, copied from the save record. Any value below 1 means the timer never started,
    // and the claim checks then answer false.
    std::int64_t lastClaimTimeUnix_ = 0;
    engine::Event<> onClaimed_;
    // Declared last and so destroyed first, while the members its handler uses still exist.
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
