/*
 * Polls the current garage objective from the frame tick and raises a toast once it is completed
 * but unclaimed. Tick throttles the poll and limits it to hubs, the check filters and records the
 * notification, and a detached coroutine fetches the toast dialog and enqueues the message. The
 * list of shown notifications is what stops repeats; it is emptied after each finished scene
 * change.
 */
#include "hub/garage/GarageNotificationService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/GarageSaveData.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {

namespace {

// The notifications info configuration holds no sprites yet; the toast names its own.
constexpr const char* GARAGE_NOTIFICATION_SPRITE = "garageNotificationSprite";

}  // namespace

GarageNotificationService::GarageNotificationService(IGarageObjectivesService& objectives,
                                                     ISaveDataService& saveDataService,
                                                     UIManagerProvider& uiManager,
                                                     ISceneService& sceneService,
                                                     MapTypeProvider& mapTypeProvider)
    : objectives_(objectives),
      saveDataService_(saveDataService),
      uiManager_(uiManager),
      sceneService_(sceneService),
      mapTypeProvider_(mapTypeProvider) {
    subscriptions_.Add(sceneService_.OnSceneChangeFinished(),
                       [this] { RefreshProcessingGarageNotification(); });
}

bool GarageNotificationService::InHub() const {
    return MapTypeExtensions::IsHub(mapTypeProvider_.MapType());
}

void GarageNotificationService::TrackCurrent(int objectiveIndex) {
    if (!processingNotification_) {
        processingNotification_ = GarageNotification{
            saveDataService_.LoadData<GarageSaveData>()->carCurrentLevel, objectiveIndex};
    }
}

void GarageNotificationService::RefreshProcessingGarageNotification() {
    // Forgetting the shown list lets an objective that is still unclaimed be announced again in
    // the new scene.
    showedNotifications_.clear();
    const int index = objectives_.GetCurrentObjectiveIndex();
    if (index != -1) {
        TrackCurrent(index);
    }
}

void GarageNotificationService::Tick() {
    // Frames 120, 240 and so on pass the modulo test; on the others the hub lookup is not even
    // made.
    if (engine::Time::FrameCount() % REFRESH_FRAME == 0 && InHub()) {
        CheckAvailableNotification();
    }
}

void GarageNotificationService::CheckAvailableNotification() {
    const int index = objectives_.GetCurrentObjectiveIndex();
    if (index == -1) {
        return;
    }
    // Guarantees that processingNotification_ holds a value before it is dereferenced below.
    TrackCurrent(index);
    const int level = saveDataService_.LoadData<GarageSaveData>()->carCurrentLevel;
    // A check made during a scene change returns before anything is recorded, so the toast is put
    // off to a later check.
    if (!objectives_.IsObjectiveCompleted(level, index) ||
        objectives_.IsObjectiveClaimed(level, index) || sceneService_.ChangingScene() ||
        std::find(showedNotifications_.begin(), showedNotifications_.end(),
                  *processingNotification_) != showedNotifications_.end()) {
        return;
    }
    // Recorded before the coroutine starts, since the dialog may arrive only after later checks
    // have run; without this they would queue the same toast again.
    showedNotifications_.push_back(*processingNotification_);
    ShowGarageUpgradeNotification().Forget();
}

engine::Task<void> GarageNotificationService::ShowGarageUpgradeNotification() {
    IUIManager* ui = uiManager_.UIManager;
    // The hub is tested here as well because the public check can be called without going through
    // Tick.
    if (!InHub() || ui == nullptr) {
        co_return;
    }
    ActionCompletedNotificationDialog* toasts =
        co_await ui->GetDialogAsync<ActionCompletedNotificationDialog>();
    if (toasts == nullptr) {
        engine::log::Error("GarageNotificationService: no ActionCompletedNotificationDialog");
        co_return;
    }
    toasts->EnqueueNotification({GARAGE_NOTIFICATION_SPRITE, "TRUCK_UPGRADE", "COMPLETED"});
}

}  // namespace game
