/*
 * Declares the service for timed, paid upgrade tasks grouped into levels. A task goes through
 * StartUpgrade, a wait that can be shortened or skipped, and FinishUpgrade, which advances the
 * record and raises the claim event, then the level event if the level is complete. Levels and
 * tasks are counted from 0 throughout.
 */
#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "hub/scavengers/IScavengersUpgradesService.h"

namespace game {

class IConfigsService;
class IInventory;
class ISaveDataService;
class ITimeService;
class ScavengersSaveData;
class ScavengersUpgradeInProgressData;
struct ScavengerUpgrade;

// Keeps nothing of its own: the levels live in the scavengers record, loaded at each call.
class ScavengersUpgradesService final : public IScavengersUpgradesService {
public:
    // The total experience shown for a level without a configuration.
    static constexpr int PLACEHOLDER_EXP_FOR_NULL_CONFIG = 1000;

    using Deps = engine::Deps<ISaveDataService, IConfigsService, IInventory, ITimeService>;
    using Contracts = engine::Contracts<IScavengersUpgradesService>;

    ScavengersUpgradesService(ISaveDataService& saveDataService, IConfigsService& configsService,
                              IInventory& inventory, ITimeService& timeService);
    ~ScavengersUpgradesService() override;

    // Judged from the current level and task in the record, not from the running entries.
    bool IsUpgradeClaimed(int levelIndex, int upgradeIndex) override;
    void StartUpgrade(int levelIndex, int upgradeIndex) override;
    void FinishUpgrade(int levelIndex, int upgradeIndex) override;
    bool IsUpgradeInProgress(int levelIndex, int upgradeIndex) override;
    // Negative once the time is over, so compare with zero or less, not with zero.
    double GetUpgradeSecondsLeft(int levelIndex, int upgradeIndex) override;
    engine::DateTime GetUpgradeStartTime(int levelIndex, int upgradeIndex) override;
    bool IsLevelCompleted(int levelIndex) override;
    bool IsLevelUpgradeLocked(int levelIndex, int upgradeIndex) override;
    int GetCurrentLevelIndex() override;
    void SkipUpgrade(int levelIndex, int upgradeIndex) override;
    void UpdateUpgradeStartTime(int levelIndex, int upgradeIndex,
                                engine::DateTime newTime) override;
    // Carries the level in the record after a completed level or a forced move.
    engine::Event<int>& OnNewLevel() override { return onNewLevel_; }
    // Carries the level and the task that were claimed.
    engine::Event<int, int>& OnUpgradeClaim() override { return onUpgradeClaim_; }
    bool IsConfigForLevelExist(int levelIndex) override;
    // Null when the level has no configuration, which also happens for the current level once the
    // last configured one is completed.
    const ScavengersLevelConfig* GetConfig(int levelIndex) override;
    int GetTotalExperienceForLevel(int levelIndex) override;
    int GetClaimedExperienceForLevel(int levelIndex) override;
    void ForceIncreaseLevel() override;
    void ForceDecreaseLevel() override;

private:
    // The result must be held while anything inside the record is in use.
    std::shared_ptr<ScavengersSaveData> Record();
    const ScavengerUpgrade* GetUpgrade(int levelIndex, int upgradeIndex);
    // Only looks at the inventory; the spending is done by StartUpgrade.
    bool CanPay(const ScavengerUpgrade& upgrade);
    // Null, logged "Upgrade is not in the progress", without an entry.
    ScavengersUpgradeInProgressData* FindEntry(ScavengersSaveData& record, int levelIndex,
                                               int upgradeIndex);
    // Shared by SkipUpgrade and UpdateUpgradeStartTime; saves the record only when the entry
    // exists.
    void SetStart(int levelIndex, int upgradeIndex, std::int64_t startUnix);
    // Shared by the two forced moves, and checks the target level for both.
    void MoveToLevel(int levelIndex);

    // These references are not owned and must outlive the service.
    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IInventory& inventory_;
    ITimeService& timeService_;
    engine::Event<int> onNewLevel_;
    engine::Event<int, int> onUpgradeClaim_;
};

}  // namespace game
