#pragma once

#include <memory>

#include <string>
#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/curtains/ILoadingProgressCurtain.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

// Decides from the saves which scene the player continues in: the opening sequence by the
// completed level, then an unfinished expedition, an unfinished nest run or the current hub.
// Only the opening levels reset an unfinished tutorial; an expedition flag without the
// expedition's data is ignored, and a saved hub without a hub scene falls back to "CampHub".
class LoadLevelState : public IState, public IEnter {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService, IZonesFacade, IGameStateMachine,
                              ISceneService, IZombieNestsCoreFacade, IVantrelWrapper,
                              ILevelEventsService, ILoadingProgressCurtain, IDiagnosisService>;

    LoadLevelState(ISaveDataService& saveDataService, IConfigsService& configsService,
                   IZonesFacade& zonesFacade, IGameStateMachine& stateMachine,
                   ISceneService& sceneService, IZombieNestsCoreFacade& zombieNests,
                   IVantrelWrapper& vantrel, ILevelEventsService& levelEvents,
                   ILoadingProgressCurtain& progressCurtain, IDiagnosisService& diagnosisService);

    void Enter() override;

    // The scene to play; may reset the progress of an unfinished tutorial first.
    std::string ChooseLevel();

private:
    void RecordDevice();
    void ResetProgress();
    bool ZoneLevelExists(const CurrentExpeditionSaveData& unfinished);
    void ForgetUnfinishedExpedition(const std::shared_ptr<ExpeditionsSaveData>& expeditions);
    std::string CurrentHubSceneName();
    void EnterUnfinishedExpedition();
    static void EnterLevelScene(IGameStateMachine& machine, const std::string& scene);

    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IZonesFacade& zonesFacade_;
    IGameStateMachine& stateMachine_;
    ISceneService& sceneService_;
    IZombieNestsCoreFacade& zombieNests_;
    IVantrelWrapper& vantrel_;
    ILevelEventsService& levelEvents_;
    IDiagnosisService& diagnosisService_;
};

}  // namespace game
