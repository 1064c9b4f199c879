/*
 * Sets up free play on the scene's map and reacts to three events until the state is left. Enter
 * subscribes, prepares the map, opens the dialogs, lifts the curtains, and then turns on updates,
 * input, spawning and the tickables. After that the handlers do the work: a pause toggles the
 * gameplay dialog, a respawn sets the map location, and a completed objective checks the banner
 * again. Exit drops those handlers and undoes nothing else that Enter did.
 */
#include "flow/states/HarvestingState.h"

#include "config/IConfigsService.h"
#include "expeditions/IZonesFacade.h"
#include "flow/states/PlayModeSteps.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/frame/IUpdateService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "ui/IInfoPopupService.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"

namespace game {

// The state machine is accepted but left unnamed, as this state starts no transition itself.
HarvestingState::HarvestingState(
    IGameStateMachine&, IMap& map, IConfigsService& configsService, IZonesFacade& zonesFacade,
    INavigationService& navigationService, IUIManager& uiManager, ISounds& sounds,
    IUpdateService& updateService, ILoadingCurtain& loadingCurtain,
    MapTypeProvider& mapTypeProvider, ITimeService& timeService,
    IPlayerGameplayFacade& playerGameplay, ILevelEventsService& levelEvents,
    IObjectiveSystem& objectiveSystem, IInfoPopupService& infoPopupService,
    IPremiumFacade& premiumFacade, IInputService& inputService,
    IBootstrapTickableManager& tickableManager, ILoadingProgressCurtain& progressCurtain,
    IDiagnosisService& diagnosisService)
    : map_(map),
      configsService_(configsService),
      zonesFacade_(zonesFacade),
      navigationService_(navigationService),
      uiManager_(uiManager),
      sounds_(sounds),
      updateService_(updateService),
      loadingCurtain_(loadingCurtain),
      mapTypeProvider_(mapTypeProvider),
      timeService_(timeService),
      playerGameplay_(playerGameplay),
      levelEvents_(levelEvents),
      objectiveSystem_(objectiveSystem),
      infoPopupService_(infoPopupService),
      premiumFacade_(premiumFacade),
      inputService_(inputService),
      tickableManager_(tickableManager),
      progressCurtain_(progressCurtain),
      diagnosisService_(diagnosisService) {}

void HarvestingState::Enter() {
    // Subscribing comes first, so an event raised by a later step of Enter already reaches its
    // handler.
    AttachHandlers();
    const MapType mapType = mapTypeProvider_.MapType();
    map_.Init();
    // The location is set after Init; every map type other than TutorialZone gets Hub.
    map_.SetMapLocation(mapType == MapType::TutorialZone ? MapLocation::Tutorial
                                                         : MapLocation::Hub);
    // For a map type that is no hub, the maps service keeps the current map it had.
    if (MapTypeExtensions::IsHub(mapType)) {
        zonesFacade_.MapsService().SetCurrentMap(configsService_.GetMapConfig(mapType));
    }
    // Forget leaves the task to run on its own, so the steps below must not count on a finished
    // rescan.
    navigationService_.GlobalRescan().Forget();
    // The objective event reports new completions only, so this call covers a player who arrives
    // already past the threshold.
    CheckBanner();
    OpenGameplayDialogs();
    loadingCurtain_.Hide(0.2F, {});
    progressCurtain_.HideWithDelay(0.3F).Forget();
    diagnosisService_.StopTracking();
    updateService_.SetIsActive(true);
    inputService_.Toggle(true);
    playerGameplay_.Spawner().StartSpawnSequence();
    // The music follows the spawned player.
    StartExploreMusic(sounds_);
    infoPopupService_.TryShowInfoPopup().Forget();
    playerGameplay_.Reviving().SetStrategy(ReviveStrategy::Harvesting);
    // The tickables are released last, once the map, dialogs, spawning and revive strategy have
    // been dealt with.
    tickableManager_.SetIsPaused(false);
}

void HarvestingState::Exit() {
    // The handlers capture this; resetting them keeps a later pause, respawn or objective event
    // from acting on a state that has been left.
    gamePausedChanged_.Reset();
    playerRespawn_.Reset();
    objectiveCompleted_.Reset();
}

void HarvestingState::AttachHandlers() {
    gamePausedChanged_ = engine::ScopedSubscription(
        timeService_.OnGamePausedChanged(), [this](bool paused) { OnGamePausedChanged(paused); });
    playerRespawn_ = engine::ScopedSubscription(playerGameplay_.Combat().OnPlayerRespawn(),
                                                [this] { map_.SetMapLocation(MapLocation::Hub); });
    objectiveCompleted_ = engine::ScopedSubscription(objectiveSystem_.OnObjectiveCompleted(),
                                                     [this](Objective&) { CheckBanner(); });
}

void HarvestingState::OpenGameplayDialogs() {
    uiManager_.OpenDialog<ObjectiveDialog>();
    uiManager_.OpenDialog<GameplayDialog>();
    uiManager_.OpenDialog<OverlayDialog>();
    uiManager_.OpenDialog<ActionCompletedNotificationDialog>();
    uiManager_.OpenDialog<InterstitialDialog>();
}

void HarvestingState::CheckBanner() {
    // The comparison is strict: with a threshold of 3, event level index 3 does nothing and index
    // 4 refreshes the banner.
    if (configsService_.RemoteGameConfig().startShowingBannerAfterEvent <
        levelEvents_.GetCurrentEventLevelIndex()) {
        premiumFacade_.RefreshBanner();
    }
}

void HarvestingState::OnGamePausedChanged(bool paused) {
    // Only GameplayDialog follows the pause; the other four dialogs from OpenGameplayDialogs are
    // left as they are.
    if (paused) {
        uiManager_.CloseDialog<GameplayDialog>();
    } else {
        uiManager_.OpenDialog<GameplayDialog>();
    }
}

}  // namespace game
