/*
 * Watches one started tool upgrade and posts a toast when its time is up. After a map change or an
 * outside request, and a delay, ReadProcessingTool copies the upgrade from the save; on refresh
 * frames CheckToolUpgrade compares its start time with the clock. processingTool_ links the two
 * halves, and showedNotifications_ keeps a finished upgrade from being posted at every check.
 */
#include "platform/notifications/HarvestToolNotificationService.h"

#include <algorithm>

#include "config/records/WeaponConfig.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/records/InventorySaveData.h"
#include "platform/notifications/NotificationConstants.h"
#include "platform/notifications/NotificationToasts.h"

namespace game {

namespace {

using ToolTexts = NotificationConstants::InGameNotifications::HarvestTool;

bool SameUpgrade(const WeaponActionData& a, const WeaponActionData& b) {
    return a.weaponId == b.weaponId && a.actionData == b.actionData;
}

}  // namespace

HarvestToolNotificationService::HarvestToolNotificationService(
    ITimeService& timeService, UIManagerProvider& uiManagerProvider,
    MapTypeProvider& mapTypeProvider, IHarvestToolUpgrade& harvestToolUpgrade,
    ISaveDataService& saveDataService)
    : timeService_(timeService),
      uiManagerProvider_(uiManagerProvider),
      mapTypeProvider_(mapTypeProvider),
      harvestToolUpgrade_(harvestToolUpgrade),
      saveDataService_(saveDataService) {
    subscriptions_.Add(mapTypeProvider_.OnMapTypeChanged(),
                       [this](MapType) { RefreshProcessingToolUpgrade(1.0F); });
}

void HarvestToolNotificationService::Dispose() {
    // Map events stop first, so none can start another delayed refresh once the token is
    // cancelled.
    subscriptions_.Clear();
    lifetime_.Cancel();
}

bool HarvestToolNotificationService::InToastMap() const {
    const MapType map = mapTypeProvider_.MapType();
    return MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone;
}

// Without a connection the watch stays as it was.
void HarvestToolNotificationService::RefreshProcessingToolUpgrade(float delay) {
    if (!timeService_.HasConnection()) {
        return;
    }
    // Not awaited: until the delay ends, checks go on with the upgrade read before.
    Refresh(delay).Forget();
}

engine::Task<void> HarvestToolNotificationService::Refresh(float delay) {
    co_await engine::Delay(delay, lifetime_.Token());
    ReadProcessingTool();
}

// When several upgrades have a start time, the last one wins. The shown list restarts with each
// read, so a finished upgrade still in the save can be toasted again.
void HarvestToolNotificationService::ReadProcessingTool() {
    processingTool_.reset();
    showedNotifications_.clear();
    for (const WeaponActionData& upgrade :
         saveDataService_.LoadData<InventorySaveData>()->weaponUpgrades) {
        if (upgrade.actionData && upgrade.actionData->startTime) {
            processingTool_ = upgrade;
        }
    }
}

void HarvestToolNotificationService::Tick() {
    if (notification_toasts::IsRefreshFrame()) {
        CheckToolUpgrade();
    }
}

void HarvestToolNotificationService::CheckToolUpgrade() {
    // Leaving here records nothing, so a toast held back by the map or the camp area can still
    // appear at a later check.
    if (!InToastMap() || isPlayerInTrigger_ || !processingTool_) {
        return;
    }
    const std::optional<int> left = notification_toasts::SecondsLeft(
        "HarvestToolNotificationService", *processingTool_->actionData->startTime,
        harvestToolUpgrade_.GetUpgradeDuration(), timeService_.Now());
    // With 5 seconds left nothing happens; at 0 or below the toast is posted. No value also means
    // no toast.
    if (!left || *left > 0 ||
        std::any_of(showedNotifications_.begin(), showedNotifications_.end(),
                    [this](const WeaponActionData& shown) {
                        return SameUpgrade(shown, *processingTool_);
                    })) {
        return;
    }
    const WeaponUpgradeConfig* next = harvestToolUpgrade_.GetUpgradeToNextLevel();
    notification_toasts::Post(
        uiManagerProvider_,
        {next != nullptr ? next->weaponSprite : SpriteAddress(), ToolTexts::TITLE, ToolTexts::BODY},
        [this] { return InToastMap(); })
        .Forget();
    // Recorded without waiting for the toast to finish, so the next check finds it and posts no
    // second one.
    showedNotifications_.push_back(*processingTool_);
}

}  // namespace game
