#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class IConfigsService;
class ISaveDataService;
struct InventorySaveData;
struct WeaponSaveData;

// The harvest tool's level over the inventory record, loaded at every call and never cached,
// so a record replaced by a cloud sync is read as it is. Only a performed camp upgrade saves.
class HarvestToolUpgrade final : public IHarvestToolUpgrade, public IAsyncInitializable {
public:
    // Not the inventory, which reads the tool level itself: the held amounts are read from the
    // inventory record, which the inventory updates on every change.
    using Deps =
        engine::Deps<ISaveDataService, IConfigsService, IAnalyticsService, UIManagerProvider>;
    using Contracts = engine::Contracts<IHarvestToolUpgrade, IAsyncInitializable>;

    HarvestToolUpgrade(ISaveDataService& saveDataService, IConfigsService& configsService,
                       IAnalyticsService& analyticsService, UIManagerProvider& uiManagerProvider);

    // Keeps the saved level within the configuration's levels; a configuration of fewer than
    // two entries has no level to upgrade to and is logged.
    engine::Task<void> InitializeAsync() override;

    engine::Event<>& OnToolLevelUpdated() override { return toolLevelUpdated_; }
    void UpgradeLevel(const WeaponActionData& weaponActionData) override;
    void ForceIncreaseToolLevel(int count) override;
    void ForceDecreaseToolLevel() override;
    void UpgradeToLevel(int level) override;
    bool CanUpgrade() override;
    int GetToolLevel() override;
    bool IsMaxLevel() override;
    std::shared_ptr<const WeaponConfig> GetToolsConfig() override;
    int GetUpgradeDuration() override;
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override;
    bool IsToolUpgradeInProgress() override;

private:
    // The first weapons entry; a missing one is replaced by a level-1 tool (saved later).
    WeaponSaveData& CurrentTool(InventorySaveData& inventory);
    int LevelCount();
    int Clamped(int level);
    int HeldAmount(const std::string& key);
    void ShowUpgradedDialog(int oldLevel, int newLevel);
    void ReportUpgrade(int level);

    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IAnalyticsService& analyticsService_;
    UIManagerProvider& uiManagerProvider_;
    engine::Event<> toolLevelUpdated_;
};

}  // namespace game
