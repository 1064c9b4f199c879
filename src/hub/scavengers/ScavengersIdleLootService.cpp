/*
 * Measures the time since the last idle claim and turns it into rewards. Initialize loads the
 * claim time from the save and starts the timer if it has never run and the feature is unlocked;
 * RestartTimer is the one place that moves it. All progress, reward and countdown queries derive
 * from GetTimePassedInSeconds, so they agree on clock errors and on a timer that has not started.
 * Read GetRewards before calling Claim, because Claim sets the elapsed time back to zero.
 */
#include "hub/scavengers/ScavengersIdleLootService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/ResourcePack.h"
#include "engine/math/Mathf.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/ScavengersSaveData.h"

namespace game {

ScavengersIdleLootService::ScavengersIdleLootService(
    IInventory& inventory, IConfigsService& configsService, ISaveDataService& saveDataService,
    ITimeService& timeService, ILocalizationService& localizationService,
    IObjectiveSystem& objectiveSystem, IFeatureUnlocks& featureUnlocks,
    IScavengersBalanceCalculator& calculator)
    : inventory_(inventory),
      configsService_(configsService),
      saveDataService_(saveDataService),
      timeService_(timeService),
      localizationService_(localizationService),
      featureUnlocks_(featureUnlocks),
      calculator_(calculator) {
    // The handler captures this, so the subscription must be gone before the service is.
    subscriptions_.Add(objectiveSystem.OnObjectiveCompleted(),
                       [this](Objective& objective) { OnObjectiveCompleted(objective); });
}

ScavengersIdleLootService::~ScavengersIdleLootService() = default;

const ScavengersBalance& ScavengersIdleLootService::Balance() {
    return configsService_.RemoteGameConfig().scavengersBalance;
}

void ScavengersIdleLootService::OnObjectiveCompleted(const Objective& objective) {
    if (objective.Id() == Constants::SCAVENGERS_BIKE_FIXED) {
        // Running Initialize again does no harm: a claim time of 1 or more is only reloaded, and a
        // timer is started only if the unlock check passes.
        Initialize();
    }
}

void ScavengersIdleLootService::Initialize() {
    lastClaimTimeUnix_ = saveDataService_.LoadData<ScavengersSaveData>()->lastIdleLootClaimTimeUnix;
    if (lastClaimTimeUnix_ < 1 && featureUnlocks_.IsUnlocked(FeatureTypeId::Scavengers)) {
        RestartTimer();
    }
}

void ScavengersIdleLootService::RestartTimer() {
    const auto record = saveDataService_.LoadData<ScavengersSaveData>();
    // The field and the record get the same value, so the queries need not load the save. Claim
    // relies on this too.
    lastClaimTimeUnix_ = timeService_.Now().ToUnixSeconds();
    record->lastIdleLootClaimTimeUnix = lastClaimTimeUnix_;
    saveDataService_.SaveData(record);
}

int ScavengersIdleLootService::GetTimePassedInSeconds() {
    // A timer that never started gives no free cap; a claim time ahead of the clock counts 0.
    if (lastClaimTimeUnix_ < 1) {
        return 0;
    }
    const std::int64_t passed = timeService_.Now().ToUnixSeconds() - lastClaimTimeUnix_;
    // Clamped while still 64 bits wide, since a very old claim time could exceed what an int
    // holds.
    return static_cast<int>(std::clamp<std::int64_t>(passed, 0, INT32_MAX));
}

float ScavengersIdleLootService::GetNormalizedProgress() {
    const int cap = Balance().maxIdleExplorationTimeInSeconds;
    // Without a positive cap there is nothing to divide by, and the progress counts as full.
    // Otherwise 7200 of 28800 seconds gives 0.25.
    if (cap <= 0) {
        return 1.0F;
    }
    return std::clamp(static_cast<float>(GetTimePassedInSeconds()) / static_cast<float>(cap), 0.0F,
                      1.0F);
}

// Only computes what is due; it neither grants anything nor moves the timer, so it can be called
// repeatedly. The scraps are drawn at random on each call, so two calls may return different ones.
ItemPacks ScavengersIdleLootService::GetRewards() {
    const int passed = GetTimePassedInSeconds();
    ItemPacks rewards;
    const int coins = calculator_.CalculateIdleCoinsLoot(passed);
    if (coins >= 1) {
        // Without a config for the soft currency the coins are left out and the scraps still
        // follow.
        if (auto config =
                configsService_.GetResourceBaseConfig(std::string(Constants::SOFT_CURRENCY_KEY))) {
            auto pack = std::make_shared<ResourcePack>();
            pack->resource = engine::AssetRef<ResourceBaseConfig>(config->key, config);
            pack->amount = coins;
            rewards.push_back(std::move(pack));
        }
    }
    for (const ResourcePack& scrap :
         inventory_.GetRandomScraps(calculator_.CalculateIdleScrapLoot(passed))) {
        rewards.push_back(std::make_shared<ResourcePack>(scrap));
    }
    return rewards;
}

// Grants nothing itself. The timer restarts before the event, so listeners already see the new
// claim time.
void ScavengersIdleLootService::Claim() {
    RestartTimer();
    onClaimed_.Raise();
}

bool ScavengersIdleLootService::IsClaimAvailable() {
    // Time passed reads 0 for a timer that never started, which would satisfy a minimum of 0, so
    // the start is tested separately.
    return lastClaimTimeUnix_ >= 1 &&
           GetTimePassedInSeconds() >= Balance().minSecondsToClaimIdleRewards;
}

std::string ScavengersIdleLootService::GetFormattedTimePassedInSeconds() {
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered
    // bounds. Past the cap the shown time stands still.
    const int shown = std::clamp(GetTimePassedInSeconds(), 0,
                                 std::max(0, Balance().maxIdleExplorationTimeInSeconds));
    return Helper::Time().SecondsToFormattedTime(shown, localizationService_, false, false);
}

bool ScavengersIdleLootService::IsMaxRewardReached() {
    return lastClaimTimeUnix_ >= 1 &&
           GetTimePassedInSeconds() >= Balance().maxIdleExplorationTimeInSeconds;
}

int ScavengersIdleLootService::GetSecondsLeftToClaim() {
    // A timer that never started reports the full minimum here, since its time passed is 0.
    return std::max(0, Balance().minSecondsToClaimIdleRewards - GetTimePassedInSeconds());
}

int ScavengersIdleLootService::GetSecondsLeftToClaimMax() {
    return std::max(0, Balance().maxIdleExplorationTimeInSeconds - GetTimePassedInSeconds());
}

}  // namespace game
