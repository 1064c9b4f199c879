#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "player/core/IPlayerCoreFacade.h"
#include "world/INavigationService.h"

namespace game {

// The entry shared by the builds of the expedition scene: curtain, banner, music, the build,
// navigation rescan, the gameplay dialogs with the run's HUD, the next state, curtain. A build that
// throws never leaves the curtain up: it is logged, a regular run is left as incomplete (so the
// next boot does not resume into the same failure) and the camp is loaded.
class AbstractBuildExpeditionState : public IState, public IEnter {
public:
    AbstractBuildExpeditionState(IGameStateMachine& stateMachine, ILoadingCurtain& loadingCurtain,
                                 IUIManager& uiManager, ISounds& sounds,
                                 INavigationService& navigationService, IZonesFacade& zonesFacade,
                                 IAnalyticsService& analyticsService, IPremiumFacade& premiumFacade,
                                 IPlayerCoreFacade& playerCore);

    void Enter() final;

protected:
    // False when the build sent the game elsewhere instead of building; the entry stops then.
    virtual engine::Task<bool> Build() = 0;
    virtual void EnterNextState() = 0;
    // The zone, level and seed a failure log names.
    virtual std::string DescribeBuild() const = 0;

    void SendExpeditionStartAnalytics();

    IGameStateMachine& stateMachine_;
    IUIManager& uiManager_;
    IZonesFacade& zonesFacade_;

private:
    engine::Task<void> RunEntry();
    void OnBuildFailed(const std::string& reason);

    ILoadingCurtain& loadingCurtain_;
    ISounds& sounds_;
    INavigationService& navigationService_;
    IAnalyticsService& analyticsService_;
    IPremiumFacade& premiumFacade_;
    IPlayerCoreFacade& playerCore_;
};

}  // namespace game
