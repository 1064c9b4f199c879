/*
 * Declares the build state for boss fights as a set of overrides on AbstractBuildExpeditionState:
 * Build makes the level, EnterNextState chooses the state that follows and DescribeBuild names the
 * build in text. It keeps no data about a build between calls, only references to services, so
 * each override asks the zone facade or the builder for what it needs.
 */
#pragma once

#include <string>

#include "combat/bosses/IBossFacade.h"
#include "engine/di/Declarations.h"
#include "expeditions/IExpeditionBuilder.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "flow/states/AbstractBuildExpeditionState.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"

namespace game {

// Builds the current zone's boss arena and starts its introduction. No attempt is counted and
// no unfinished run is recorded; a zone without a boss-level configuration fails the build.
class BuildBossFightState final : public AbstractBuildExpeditionState {
public:
    using Deps = engine::Deps<IGameStateMachine, ILoadingCurtain, IUIManager, ISounds,
                              INavigationService, IZonesFacade, IAnalyticsService, IPremiumFacade,
                              IPlayerCoreFacade, IExpeditionBuilder, IExpeditionProgress,
                              IBossFacade, IMap, ILoadingProgressCurtain>;

    // The first nine services go on to the base class and the last five are kept here. The order
    // matches Deps.
    BuildBossFightState(IGameStateMachine& stateMachine, ILoadingCurtain& loadingCurtain,
                        IUIManager& uiManager, ISounds& sounds,
                        INavigationService& navigationService, IZonesFacade& zonesFacade,
                        IAnalyticsService& analyticsService, IPremiumFacade& premiumFacade,
                        IPlayerCoreFacade& playerCore, IExpeditionBuilder& expeditionBuilder,
                        IExpeditionProgress& expeditionProgress, IBossFacade& bossFacade, IMap& map,
                        ILoadingProgressCurtain& progressCurtain);

protected:
    // Failures leave as exceptions through the task, so they surface where the task is awaited.
    engine::Task<bool> Build() override;
    void EnterNextState() override;
    std::string DescribeBuild() const override;

private:
    // These references are not owned and must stay valid until a suspended Build has finished.
    IExpeditionBuilder& expeditionBuilder_;
    IExpeditionProgress& expeditionProgress_;
    IBossFacade& bossFacade_;
    IMap& map_;
    ILoadingProgressCurtain& progressCurtain_;
};

}  // namespace game
