/*
 * Declares the free-play state as a set of borrowed services plus three subscriptions of its own.
 * The container builds it from Deps, and a stay in the state runs from Enter to Exit. The private
 * helpers serve Enter, the event handlers or both: CheckBanner, for one, runs on entry and again
 * after each completed objective.
 */
#pragma once

#include "config/IConfigsService.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/states/IFreePlayState.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "objectives/IObjectiveSystem.h"
#include "ui/IInfoPopupService.h"
#include "ui/input/IInputService.h"
#include "world/INavigationService.h"

namespace game {

// Free play in a hub or the tutorial zone. Made through a gameplay scene's container, since it
// needs the scene's map and UI manager.
class HarvestingState : public IState, public IEnter, public IExit, public IFreePlayState {
public:
    using Deps =
        engine::Deps<IGameStateMachine, IMap, IConfigsService, IZonesFacade, INavigationService,
                     IUIManager, ISounds, IUpdateService, ILoadingCurtain, MapTypeProvider,
                     ITimeService, IPlayerGameplayFacade, ILevelEventsService, IObjectiveSystem,
                     IInfoPopupService, IPremiumFacade, IInputService, IBootstrapTickableManager,
                     ILoadingProgressCurtain, IDiagnosisService>;

    // The parameters follow Deps type for type and in the same order, so a new dependency has to
    // be added to both lists.
    HarvestingState(IGameStateMachine& stateMachine, IMap& map, IConfigsService& configsService,
                    IZonesFacade& zonesFacade, INavigationService& navigationService,
                    IUIManager& uiManager, ISounds& sounds, IUpdateService& updateService,
                    ILoadingCurtain& loadingCurtain, MapTypeProvider& mapTypeProvider,
                    ITimeService& timeService, IPlayerGameplayFacade& playerGameplay,
                    ILevelEventsService& levelEvents, IObjectiveSystem& objectiveSystem,
                    IInfoPopupService& infoPopupService, IPremiumFacade& premiumFacade,
                    IInputService& inputService, IBootstrapTickableManager& tickableManager,
                    ILoadingProgressCurtain& progressCurtain, IDiagnosisService& diagnosisService);

    // Does not wait for the tasks it starts, so the map rescan and the info popup may still be
    // running when it returns.
    void Enter() override;
    // Ends the three subscriptions only; it does not pause the tickables, switch off input or
    // close dialogs.
    void Exit() override;

private:
    // Fills all three subscriptions; nothing else connects the pause, respawn and objective events
    // to this state.
    void AttachHandlers();
    void OpenGameplayDialogs();
    // Does nothing until the current event level index exceeds the threshold in the remote config.
    void CheckBanner();
    // Takes the new pause value: true closes GameplayDialog, false opens it again.
    void OnGamePausedChanged(bool paused);

    // The references from here on are borrowed, so the services must outlive the state.
    IMap& map_;
    IConfigsService& configsService_;
    IZonesFacade& zonesFacade_;
    INavigationService& navigationService_;
    IUIManager& uiManager_;
    ISounds& sounds_;
    IUpdateService& updateService_;
    ILoadingCurtain& loadingCurtain_;
    // Read once per Enter; a map type that changes during the stay has no effect here.
    MapTypeProvider& mapTypeProvider_;
    ITimeService& timeService_;
    IPlayerGameplayFacade& playerGameplay_;
    ILevelEventsService& levelEvents_;
    IObjectiveSystem& objectiveSystem_;
    IInfoPopupService& infoPopupService_;
    IPremiumFacade& premiumFacade_;
    IInputService& inputService_;
    IBootstrapTickableManager& tickableManager_;
    ILoadingProgressCurtain& progressCurtain_;
    IDiagnosisService& diagnosisService_;
    // The handlers behind these subscriptions capture this, so they must not outlive the state;
    // AttachHandlers sets them and Exit resets them.
    engine::ScopedSubscription gamePausedChanged_;
    engine::ScopedSubscription playerRespawn_;
    engine::ScopedSubscription objectiveCompleted_;
};

}  // namespace game
