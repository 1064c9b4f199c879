/*
 * Runs the common entry for states that build an expedition scene. Enter starts RunEntry without
 * waiting for it; RunEntry raises the curtain, awaits the derived class's Build, and then takes
 * one of three ways out. A finished build opens the dialogs and moves to the next state, a build
 * that returned false stops there, and a reported failure goes through OnBuildFailed back to the
 * camp.
 */
#include "flow/states/AbstractBuildExpeditionState.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "flow/states/PlayModeSteps.h"
#include "foundation/utils/Constants.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

AbstractBuildExpeditionState::AbstractBuildExpeditionState(
    IGameStateMachine& stateMachine, ILoadingCurtain& loadingCurtain, IUIManager& uiManager,
    ISounds& sounds, INavigationService& navigationService, IZonesFacade& zonesFacade,
    IAnalyticsService& analyticsService, IPremiumFacade& premiumFacade,
    IPlayerCoreFacade& playerCore)
    : stateMachine_(stateMachine),
      uiManager_(uiManager),
      zonesFacade_(zonesFacade),
      loadingCurtain_(loadingCurtain),
      sounds_(sounds),
      navigationService_(navigationService),
      analyticsService_(analyticsService),
      premiumFacade_(premiumFacade),
      playerCore_(playerCore) {}

void AbstractBuildExpeditionState::Enter() {
    RunEntry().Forget();
}

engine::Task<void> AbstractBuildExpeditionState::RunEntry() {
    // The machine drops this state once the next one is entered; the entry still finishes.
    const std::shared_ptr<IState> self = shared_from_this();
    loadingCurtain_.Show(0.0F, {}, true);
    premiumFacade_.RefreshBanner();
    StartExploreMusic(sounds_);
    bool built = false;
    std::string failure;
    try {
        built = co_await Build();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        OnBuildFailed(failure);
        co_return;
    }
    // Opens no dialog and leaves the curtain alone, since Build has already handed the game to
    // another state.
    if (!built) {
        co_return;
    }
    // Comes after the build so that the scan meets the finished level. It is not awaited, so the
    // dialogs below may open while it still runs.
    navigationService_.GlobalRescan().Forget();
    uiManager_.OpenDialog<GameplayDialog>();
    // The run's own HUD opens with the main one; nothing else shows it at the start of play.
    uiManager_.OpenDialog<ExpeditionGameplayDialog>();
    uiManager_.OpenDialog<ActionCompletedNotificationDialog>();
    uiManager_.OpenDialog<InterstitialDialog>();
    // From here on the machine may have let go of this state. The curtain line below still reads a
    // member, which is valid because self holds the object until the coroutine ends.
    EnterNextState();
    loadingCurtain_.Hide(0.2F, {});
}

void AbstractBuildExpeditionState::OnBuildFailed(const std::string& reason) {
    engine::log::Error("[" + engine::ShortTypeNameOf(*this) + "] The build of " + DescribeBuild() +
                       " failed: " + reason + "; back to " +
                       std::string(Constants::HUB_SCENE_NAME));
    // Runs before ReturnToCamp, while the failed run is still the current one. Other expedition
    // types skip it and go straight to the camp.
    if (zonesFacade_.GetCurrentType() == ExpeditionType::Expedition) {
        zonesFacade_.LeaveIncompleteLevel();
    }
    ReturnToCamp(stateMachine_);
}

// RunEntry does not call this; a derived state does so itself, once the current level is set, as
// the event takes its save data and the equipped weapon at that moment.
void AbstractBuildExpeditionState::SendExpeditionStartAnalytics() {
    analyticsService_.SendExpeditionStart(zonesFacade_.GetCurrentLevelSaveData(),
                                          playerCore_.Equipment().GetEquippedWeapon());
    analyticsService_.SendEquipmentStateChanged();
}

}  // namespace game
