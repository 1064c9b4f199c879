#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Declarations.h"
#include "expeditions/IExpeditionBuilder.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/run/IExpeditionEntryFee.h"
#include "expeditions/run/IResourceHandleService.h"
#include "flow/states/AbstractBuildExpeditionState.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

struct ExpeditionLevelSaveData;
struct ExpeditionsSaveData;

// Builds a regular expedition level from its seed. A level started now counts an attempt,
// moves the level's seed on to the next attempt's and records the run as unfinished; a run
// left unfinished by an earlier session rebuilds from its stored seed and counts nothing.
// The gas its card held is spent once the level stands, and given up when the build fails.
class BuildExpeditionState final : public AbstractBuildExpeditionState {
public:
    using Deps = engine::Deps<IGameStateMachine, ILoadingCurtain, IUIManager, ISounds,
                              INavigationService, IZonesFacade, IAnalyticsService, IPremiumFacade,
                              IPlayerCoreFacade, IExpeditionProgress, IMap, ISaveDataService,
                              IExpeditionBuilder, IResourceHandleService, ICoroutineRunner,
                              ILoadingProgressCurtain, IExpeditionEntryFee>;

    BuildExpeditionState(IGameStateMachine& stateMachine, ILoadingCurtain& loadingCurtain,
                         IUIManager& uiManager, ISounds& sounds,
                         INavigationService& navigationService, IZonesFacade& zonesFacade,
                         IAnalyticsService& analyticsService, IPremiumFacade& premiumFacade,
                         IPlayerCoreFacade& playerCore, IExpeditionProgress& expeditionProgress,
                         IMap& map, ISaveDataService& saveDataService,
                         IExpeditionBuilder& expeditionBuilder,
                         IResourceHandleService& resourceHandleService,
                         ICoroutineRunner& coroutineRunner,
                         ILoadingProgressCurtain& progressCurtain, IExpeditionEntryFee& entryFee);

protected:
    engine::Task<bool> Build() override;
    void EnterNextState() override;
    std::string DescribeBuild() const override;

private:
    // What one build uses; a missing configuration is null.
    struct Plan {
        std::shared_ptr<const ExpeditionZoneConfigEditor> zoneConfig;
        const ExpeditionLevelConfigEditor* levelConfig = nullptr;
        int levelIndex = -1;
        std::uint32_t seed = 0;
    };

    engine::Task<bool> BuildExpedition();
    void PayEntryFee();
    Plan HandleUncompletedExpedition(const ExpeditionsSaveData& saveData);
    Plan HandleFreshExpedition(const std::shared_ptr<ExpeditionsSaveData>& saveData);
    void SetupExpeditionData(ExpeditionLevelSaveData& levelSaveData);
    void RegenerateSeed(ExpeditionLevelSaveData& levelSaveData);
    void HandleLastSessionDeathInExpedition();

    IExpeditionProgress& expeditionProgress_;
    IMap& map_;
    ISaveDataService& saveDataService_;
    IExpeditionBuilder& expeditionBuilder_;
    IResourceHandleService& resourceHandleService_;
    ICoroutineRunner& coroutineRunner_;
    ILoadingProgressCurtain& progressCurtain_;
    IExpeditionEntryFee& entryFee_;
    Plan plan_;
};

}  // namespace game
