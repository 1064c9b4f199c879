/*
 * Watches the scavenge run and the upgrade tasks and queues a toast when one of them is done. The
 * run is checked on events, the scene change and the state change, while upgrade tasks are polled
 * from Tick, since nothing is raised when their time runs out. Both paths first check the
 * connection and the hub, and both end in ShowNotification, which runs unawaited. InitializeAsync
 * must run first: until then neither path started by the service does anything.
 */
#include "hub/scavengers/ScavengersNotificationService.h"

#include <algorithm>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/ScavengersConfig.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {

namespace {

// The notifications info configuration holds no sprites yet; the toast names its own.
constexpr const char* SCAVENGERS_NOTIFICATION_SPRITE = "scavengersNotificationSprite";

}  // namespace

IScavengersNotificationService::~IScavengersNotificationService() = default;

ScavengersNotificationService::ScavengersNotificationService(
    IScavengersFacade& scavengers, ITimeService& timeService, UIManagerProvider& uiManager,
    IFeatureUnlocks& featureUnlocks, ISceneService& sceneService, MapTypeProvider& mapTypeProvider)
    : scavengers_(scavengers),
      timeService_(timeService),
      uiManager_(uiManager),
      featureUnlocks_(featureUnlocks),
      sceneService_(sceneService),
      mapTypeProvider_(mapTypeProvider) {}

ScavengersNotificationService::~ScavengersNotificationService() = default;

// The flag keeps a second call from subscribing again, which would run each refresh twice. The
// handlers capture this, so Dispose has to clear the bag before the object goes away.
engine::Task<void> ScavengersNotificationService::InitializeAsync() {
    if (!initialized_) {
        subscriptions_.Add(sceneService_.OnSceneChangeFinished(),
                           [this] { RefreshScavengersExplorationNotification(); });
        subscriptions_.Add(scavengers_.State().OnStateChange(),
                           [this] { RefreshScavengersExplorationNotification(); });
        initialized_ = true;
    }
    return engine::CompletedTask();
}

// The map type is read from the provider at each call, so the answer follows scene changes.
bool ScavengersNotificationService::InHub() const {
    return MapTypeExtensions::IsHub(mapTypeProvider_.MapType());
}

void ScavengersNotificationService::Tick() {
    // Runs on frames whose count divides by REFRESH_FRAME: 120, 240, 360, about every two seconds
    // at 60 frames a second.
    if (initialized_ && engine::Time::FrameCount() % REFRESH_FRAME == 0) {
        RefreshUpgradesNotifications();
    }
}

void ScavengersNotificationService::RefreshScavengersExplorationNotification() {
    // The query below may itself raise the state change: that nested refresh leaves the toast
    // to this one.
    if (refreshing_ || !initialized_ || !timeService_.HasConnection() || !InHub()) {
        return;
    }
    // GetScavengeState raises the state change inside this call when the run has just ended. The
    // handler then comes back here, finds the flag set and returns, so one toast is queued and not
    // two.
    refreshing_ = true;
    const ScavengeState state = scavengers_.State().GetScavengeState();
    refreshing_ = false;
    if (state == ScavengeState::ReadyToClaim) {
        ShowNotification().Forget();
    }
}

void ScavengersNotificationService::RefreshUpgradesNotifications() {
    if (!timeService_.HasConnection() || !featureUnlocks_.IsUnlocked(FeatureTypeId::Scavengers) ||
        !InHub()) {
        return;
    }
    IScavengersUpgradesService& upgrades = scavengers_.Upgrades();
    const int level = upgrades.GetCurrentLevelIndex();
    const ScavengersLevelConfig* config = upgrades.GetConfig(level);
    // Claiming the last task of the last configured level moves the current level past the list,
    // and there is then nothing to check.
    if (config == nullptr) {
        return;
    }
    for (int task = 0; task < static_cast<int>(config->upgrades.size()); ++task) {
        // The pair of level and task identifies an announcement, since task numbers start from 0
        // again on each level.
        const UpgradeNotification notification{level, task};
        // The entry check has to come first: GetUpgradeSecondsLeft logs an error and returns 0 for
        // a task without an entry, which would pass for a finished one.
        if (!upgrades.IsUpgradeInProgress(level, task) ||
            upgrades.GetUpgradeSecondsLeft(level, task) > 0.0 ||
            std::find(showedNotifications_.begin(), showedNotifications_.end(), notification) !=
                showedNotifications_.end()) {
            continue;
        }
        // A finished task keeps its entry until it is claimed, so without this mark each later
        // check would queue its toast again.
        showedNotifications_.push_back(notification);
        ShowNotification().Forget();
    }
}

engine::Task<void> ScavengersNotificationService::ShowNotification() {
    IUIManager* ui = uiManager_.UIManager;
    if (ui == nullptr) {
        co_return;
    }
    // The dialog may arrive some frames later, and after the wait only the returned pointer is
    // used.
    ActionCompletedNotificationDialog* toasts =
        co_await ui->GetDialogAsync<ActionCompletedNotificationDialog>();
    if (toasts == nullptr) {
        co_return;
    }
    toasts->EnqueueNotification(
        {SCAVENGERS_NOTIFICATION_SPRITE, "SCAVENGERS", "SCAVENGERS_EXPLORATION_COMPLETED"});
}

}  // namespace game
