/*
 * Runs the hub button for expeditions, from its notices to its click. Enabling updates the regular
 * notice, plays the show clip and subscribes to inventory, objective, badge and dialog events; the
 * clip's end then starts the first full visuals refresh. That refresh may wait for boss data, so a
 * lifetime watch and a generation counter stop outdated ones. A click opens the map, completes a
 * pending hub entry or offers the unlock dialog, whose closing starts the icon's fly-in.
 */
#include "expeditions/map/buttons/ExpeditionMapButton.h"

#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/EnemyConfigs.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ShowObject.h"
#include "expeditions/map/buttons/BossFightNotice.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlockDialog.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IEnterHubObjective.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {
namespace {

// Keeps inventory changes of other resources from restarting the visuals, since the boss notice
// depends on these two amounts alone.
bool CountsForNotices(const Resource& resource) {
    return resource.Key() == BossFightNotice::kGasKey ||
           resource.Key() == BossFightNotice::kBossTokenKey;
}

}  // namespace

void ExpeditionMapButton::Describe(engine::Schema<ExpeditionMapButton>& s) {
    s.Base<Button>();
    s.Field("flyObject", static_cast<engine::Ref<engine::GameObject> ExpeditionMapButton::*>(
                             &ExpeditionMapButton::flyObject));
    s.Field("regularNotification", &ExpeditionMapButton::regularNotification);
    s.Field("bossFightNotification", &ExpeditionMapButton::bossFightNotification);
    s.Field("glow", &ExpeditionMapButton::glow);
    s.Field("icon", &ExpeditionMapButton::icon);
    s.Field("flyOrigin", &ExpeditionMapButton::flyOrigin);
    s.Field("dialogShowDelay", &ExpeditionMapButton::dialogShowDelay);
    s.Field("animationPlayer", &ExpeditionMapButton::animationPlayer);
    s.Field("showClipTransition", &ExpeditionMapButton::showClipTransition);
    s.Field("idleLoopClipTransition", &ExpeditionMapButton::idleLoopClipTransition);
    s.Field("leaveAreaClipTransition", &ExpeditionMapButton::leaveAreaClipTransition);
    s.Field("bossFightClipTransition", &ExpeditionMapButton::bossFightClipTransition);
}

void ExpeditionMapButton::InjectFrom(engine::IInstantiator& instantiator) {
    AppearingButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionMapButton::Construct);
}

void ExpeditionMapButton::Construct(
    ISaveDataService& saveDataService, IZonesFacade& zonesFacade,
    IEnterHubObjective& enterHubObjective, IObjectiveIdEvents& objectiveEvents,
    ICompletedObjectives& completedObjectives, ICheckpointService& checkpoints,
    IInventory& inventory, IConfigsService& configs, IPlayerCalculatorFacade& playerCalculator,
    IFeatureUnlocks& featureUnlocks, IFeatureUnlockDialog& featureUnlockDialog,
    IUIManager& uiManager, IBossFacade& bossFacade) {
    saveDataService_ = &saveDataService;
    zonesFacade_ = &zonesFacade;
    enterHubObjective_ = &enterHubObjective;
    objectiveEvents_ = &objectiveEvents;
    completedObjectives_ = &completedObjectives;
    checkpoints_ = &checkpoints;
    inventory_ = &inventory;
    configs_ = &configs;
    playerCalculator_ = &playerCalculator;
    featureUnlocks_ = &featureUnlocks;
    featureUnlockDialog_ = &featureUnlockDialog;
    uiManager_ = &uiManager;
    bossFacade_ = &bossFacade;
    // If the button was enabled before injection, that OnEnable stopped at the missing inventory
    // and subscribed to nothing, so it is run again here with the services in place.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ExpeditionMapButton::OnEnable() {
    AppearingButton::OnEnable();
    // One pointer stands for all the services, as Construct sets them together before it calls
    // OnEnable. A new service must be assigned there before that call too.
    if (inventory_ == nullptr) {
        return;
    }
    // visualsReady_ is still false here, so this updates the regular notice and raises
    // OnExpeditionAvailable but leaves glow and boss notice to the refresh after the show clip.
    RefreshState();
    Play(showClipTransition);
    resourceAdded_ =
        engine::ScopedSubscription(inventory_->OnResourceAdded(), [this](Resource& resource, int) {
            if (CountsForNotices(resource)) {
                RefreshState();
            }
        });
    resourceRemoved_ = engine::ScopedSubscription(inventory_->OnResourceRemoved(),
                                                  [this](Resource& resource, int) {
                                                      if (CountsForNotices(resource)) {
                                                          RefreshState();
                                                      }
                                                  });
    objectiveStarted_ = engine::ScopedSubscription(objectiveEvents_->OnObjectiveIdStarted(),
                                                   [this](const std::string& id) {
                                                       if (id == kEnterHubStartedObjective) {
                                                           ShowEnterHubVisuals();
                                                       }
                                                   });
    badgeUpdated_ = engine::ScopedSubscription(zonesFacade_->OnNewExpeditionBadgeUpdated(), [this] {
        SetShown(regularNotification, IsRegularNotificationActive());
    });
    // Without a player or show clip this starts the visuals refresh right away, so it needs the
    // services and the state set up above.
    SetShowClipEnd(true);
    dialogClosed_ = engine::ScopedSubscription(featureUnlockDialog_->OnClosed(),
                                               [this] { FlyInAfterDialog(); });
}

void ExpeditionMapButton::OnDisable() {
    visualsReady_ = false;
    // Outdates a refresh still waiting for boss data. Without this step it would resume on the
    // disabled button, show its notices and set visualsReady_ again.
    ++visualsGeneration_;
    // Detaches the end event, so a show clip that ends after disabling starts no refresh.
    SetShowClipEnd(false);
    resourceAdded_.Reset();
    resourceRemoved_.Reset();
    objectiveStarted_.Reset();
    badgeUpdated_.Reset();
    dialogClosed_.Reset();
    AppearingButton::OnDisable();
}

void ExpeditionMapButton::Start() {
    AppearingButton::Start();
    if (featureUnlocks_ != nullptr && !IsExpeditionsUnlocked()) {
        // A routine of the button's own, so a button hidden before the delay ends (the plain
        // one that the travel panel replaces) forces nothing.
        StartRoutine(ForceFirstShowing());
    }
}

void ExpeditionMapButton::Play(const engine::ClipTransition& clip) {
    if (engine::AnimationPlayer* player = animationPlayer.Get();
        player && clip.clip.Get() != nullptr) {
        player->Play(clip);
    }
}

// The show clip's end starts the first visuals refresh; a button without the clip refreshes
// them at once.
void ExpeditionMapButton::SetShowClipEnd(bool refreshesVisuals) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    engine::AnimationState* state = player != nullptr && showClipTransition.clip.Get() != nullptr
                                        ? player->GetState(showClipTransition)
                                        : nullptr;
    if (!refreshesVisuals) {
        if (state != nullptr) {
            state->SetEndEvent(nullptr);
        }
        return;
    }
    if (state == nullptr) {
        RefreshVisuals().Forget();
        return;
    }
    // The callback is held by the animation state, so it checks that the button still exists
    // before touching any member.
    state->SetEndEvent([this, alive = Watch()] {
        if (!alive.Expired()) {
            RefreshVisuals().Forget();
        }
    });
}

bool ExpeditionMapButton::IsExpeditionsUnlocked() const {
    return featureUnlocks_ != nullptr && featureUnlocks_->IsUnlocked(FeatureTypeId::Expeditions);
}

bool ExpeditionMapButton::IsRegularNotificationActive() const {
    // This also covers a button not yet injected: IsExpeditionsUnlocked is false without its
    // service, so the pointers below are not used.
    if (!IsExpeditionsUnlocked()) {
        return false;
    }
    // A hub waiting to be entered is reason enough for the notice, whatever levels are available.
    if (enterHubObjective_->IsEnterHubObjectiveActive()) {
        return true;
    }
    const ExpeditionZoneName zone = zonesFacade_->GetNextToPlayZoneName();
    const ExpeditionLevelSaveData* record = zonesFacade_->GetFirstNotCompletedLevel(zone);
    // A zone with no uncompleted level record gives no notice; otherwise the facade judges that
    // level against the player's total combat power.
    return record != nullptr &&
           zonesFacade_->IsNewLevelAvailable(zone, record->levelIndex,
                                             playerCalculator_->GetTotalCombatPower());
}

bool ExpeditionMapButton::IsBossNotificationActive() const {
    return BossFightNotice::IsActive(*checkpoints_, *inventory_,
                                     configs_->RemoteGameConfig().bossesBalance);
}

// Redoing the visuals keeps the flag set, so every later gas or token change updates the
// boss notice too.
void ExpeditionMapButton::RefreshState() {
    // Set before the visuals refresh, which may hide this notice again in favour of the boss one.
    // The reverse order would show both.
    SetShown(regularNotification, IsRegularNotificationActive());
    if (visualsReady_) {
        RefreshVisuals().Forget();
    }
    OnExpeditionAvailable.Raise();
}

engine::Task<void> ExpeditionMapButton::RefreshVisuals() {
    const engine::LifetimeWatch alive = Watch();
    // Each refresh takes its own number. If one holding 4 is waiting when another raises the
    // counter to 5, the first finds 4 != 5 on resuming and leaves the notices to the newer one.
    const std::uint64_t generation = ++visualsGeneration_;
    // Boss notice and glow start hidden, so they stay off when the gas or tokens no longer
    // suffice; the branches below turn them on again.
    SetShown(bossFightNotification, false);
    SetShown(glow, false);
    if (IsBossNotificationActive()) {
        co_await ShowBossFightVisuals();
        // The watch must be tested first: reading visualsGeneration_ is itself an access to a
        // button that may have been destroyed during the wait.
        if (alive.Expired() || generation != visualsGeneration_) {
            co_return;
        }
        SetShown(bossFightNotification, true);
        SetShown(regularNotification, false);
        SetShown(glow, true);
        Play(bossFightClipTransition);
    }
    // Comes after the boss branch so that a pending hub entry wins: it hides the boss notice,
    // brings the regular one back and plays its own clip.
    if (enterHubObjective_->IsEnterHubObjectiveActive()) {
        ShowEnterHubVisuals();
    }
    // An outdated refresh returns before this line, so it cannot mark the visuals ready after the
    // button was disabled.
    visualsReady_ = true;
}

// A missing enemy configuration or icon keeps the icon shown before.
engine::Task<void> ExpeditionMapButton::ShowBossFightVisuals() {
    const engine::LifetimeWatch alive = Watch();
    IConfigsService* configs = configs_;
    const auto boss = co_await bossFacade_->Rewards().GetLastNotCompletedBoss({});
    // With no boss left to fight the icon stays as it is, and the caller still goes on to show its
    // notices.
    if (alive.Expired() || boss == nullptr) {
        co_return;
    }
    const auto enemy = co_await configs->GetEnemyConfigByType(boss->enemyType);
    // Checked again because the button may go away during this second wait as well; shownBossIcon_
    // is written below.
    if (alive.Expired()) {
        co_return;
    }
    if (enemy == nullptr || enemy->smallIcon.empty()) {
        engine::log::Warning("[ExpeditionMapButton] The next boss " + EnumText(boss->enemyType) +
                             " has no small icon; the boss icon is kept");
        co_return;
    }
    shownBossIcon_ = enemy->smallIcon;
}

// Reached from the visuals refresh and directly from the objective's start event, so it sets all
// three objects itself and does not rely on an earlier state.
void ExpeditionMapButton::ShowEnterHubVisuals() {
    SetShown(regularNotification, true);
    SetShown(glow, true);
    SetShown(bossFightNotification, false);
    Play(leaveAreaClipTransition);
}

void ExpeditionMapButton::ClickPerformed() {
    if (IsExpeditionsUnlocked()) {
        ShowMap();
    } else {
        ShowFeatureUnlockDialog();
    }
}

void ExpeditionMapButton::ShowMap() {
    // The press is saved before the hub check, so it is recorded whichever way the click goes.
    // Without a save record the click still works and nothing is written.
    if (auto record = saveDataService_->LoadData<ExpeditionsSaveData>()) {
        record->expeditionsButtonPressed = true;
        saveDataService_->SaveData(record);
    }
    // A pending hub entry takes the click for itself, and the map dialog is not opened.
    if (enterHubObjective_->IsEnterHubObjectiveActive()) {
        enterHubObjective_->ClickEnterHubObjective();
        return;
    }
    uiManager_->OpenDialog<ExpeditionMapDialog>();
}

// Serves both a click on the locked button and the forced first showing. Notice and glow are
// cleared and the idle clip replaces whichever clip was playing.
void ExpeditionMapButton::ShowFeatureUnlockDialog() {
    featureUnlockDialog_->Setup(FeatureTypeId::Expeditions);
    SetShown(regularNotification, false);
    SetShown(glow, false);
    Play(idleLoopClipTransition);
}

bool ExpeditionMapButton::IsForceShowDone() const {
    return completedObjectives_->IsObjectiveCompleted(kForceShowObjective);
}

engine::Routine ExpeditionMapButton::ForceFirstShowing() {
    if (IsForceShowDone()) {
        co_return;
    }
    // The icon stays hidden through the delay and the dialog, until the fly-in that follows the
    // dialog's closing shows it on arrival.
    SetShown(icon, false);
    // The delay field is in milliseconds: 1500 becomes 1.5 s. Dividing as double keeps the
    // fraction that integer division would drop.
    co_yield engine::WaitForSeconds(static_cast<double>(dialogShowDelay) / 1000.0);
    ShowFeatureUnlockDialog();
}

void ExpeditionMapButton::FlyInAfterDialog() {
    // The dialog can close more than once. The flag is set only on arrival, so IsProcessingFly
    // covers the time in the air, and the completed objective rules out a repeat once the forced
    // showing is done.
    if (isFeatureUnlockDialogShowed_ || IsProcessingFly() || IsForceShowDone()) {
        return;
    }
    // Shared by both ways out, so a button without an origin also gets its icon back and counts as
    // shown.
    const auto arrived = [this] {
        SetShown(icon, true);
        isFeatureUnlockDialogShowed_ = true;
    };
    if (const engine::RectTransform* origin = flyOrigin.Get()) {
        Fly(*origin, arrived);
        return;
    }
    engine::log::Error("[ExpeditionMapButton] " + Name() + " has no flyOrigin; it shows in place");
    arrived();
}

}  // namespace game
