#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "hub/tool/IHarvestToolNotificationService.h"
#include "persistence/records/HubActionRecords.h"

namespace game {

class IHarvestToolUpgrade;
class ISaveDataService;
class ITimeService;
class MapTypeProvider;
class UIManagerProvider;

// Toasts the end of the harvest tool's upgrade while the player is in a hub or the tutorial
// zone and outside the camp's area; the watched upgrade is read again after each change of
// map and each upgrade start.
class HarvestToolNotificationService final : public IHarvestToolNotificationService,
                                             public engine::ITickable,
                                             public engine::IDisposable {
public:
    using Deps = engine::Deps<ITimeService, UIManagerProvider, MapTypeProvider, IHarvestToolUpgrade,
                              ISaveDataService>;
    using Contracts =
        engine::Contracts<IHarvestToolNotificationService, engine::ITickable, engine::IDisposable>;

    HarvestToolNotificationService(ITimeService& timeService, UIManagerProvider& uiManagerProvider,
                                   MapTypeProvider& mapTypeProvider,
                                   IHarvestToolUpgrade& harvestToolUpgrade,
                                   ISaveDataService& saveDataService);

    void RefreshProcessingToolUpgrade(float delay) override;
    void SetPlayerInCampTrigger(bool state) override { isPlayerInTrigger_ = state; }
    void Tick() override;
    void Dispose() override;

    // One look as a refresh frame takes it.
    void CheckToolUpgrade();
    const std::optional<WeaponActionData>& ProcessingTool() const { return processingTool_; }
    bool PlayerInCampTrigger() const { return isPlayerInTrigger_; }

private:
    engine::Task<void> Refresh(float delay);
    void ReadProcessingTool();
    bool InToastMap() const;

    ITimeService& timeService_;
    UIManagerProvider& uiManagerProvider_;
    MapTypeProvider& mapTypeProvider_;
    IHarvestToolUpgrade& harvestToolUpgrade_;
    ISaveDataService& saveDataService_;
    std::optional<WeaponActionData> processingTool_;
    bool isPlayerInTrigger_ = false;
    std::vector<WeaponActionData> showedNotifications_;
    engine::SubscriptionBag subscriptions_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace game
