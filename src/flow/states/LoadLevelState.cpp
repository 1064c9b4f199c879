/*
 * Picks the scene in which the player continues and starts loading it. Enter reports the level
 * start, records the device and lets ChooseLevel read the saves; that choice can also change them,
 * since it may reset an unfinished tutorial or clear an expedition that cannot be resumed. During
 * boot the chosen name leads to an expedition, a nest run or a plain scene load, while outside
 * boot DecideGameModeState follows directly. The scene name is the only link between the two
 * steps, so Enter compares it with the two special names before treating it as a plain scene.
 */
#include "flow/states/LoadLevelState.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "expeditions/IZonesFacade.h"
#include "flow/states/DecideGameModeState.h"
#include "flow/states/LoadExpeditionState.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/utils/Constants.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "platform/sdk/VantrelInfo.h"

namespace game {

namespace {

// Completed levels up to 2 belong to the opening sequence; from 3 on, ChooseLevel looks at
// expeditions, nests and hubs.
constexpr int kLastOpeningLevel = 2;

// Searches the map type table by scene name; a name that is not listed counts as no hub.
bool IsHubScene(const std::string& sceneName) {
    for (const auto& [mapType, name] : Constants::MapTypeSceneName()) {
        if (name == sceneName) {
            return MapTypeExtensions::IsHub(mapType);
        }
    }
    return false;
}

}  // namespace

LoadLevelState::LoadLevelState(ISaveDataService& saveDataService, IConfigsService& configsService,
                               IZonesFacade& zonesFacade, IGameStateMachine& stateMachine,
                               ISceneService& sceneService, IZombieNestsCoreFacade& zombieNests,
                               IVantrelWrapper& vantrel, ILevelEventsService& levelEvents,
                               ILoadingProgressCurtain&, IDiagnosisService& diagnosisService)
    : saveDataService_(saveDataService),
      configsService_(configsService),
      zonesFacade_(zonesFacade),
      stateMachine_(stateMachine),
      sceneService_(sceneService),
      zombieNests_(zombieNests),
      vantrel_(vantrel),
      levelEvents_(levelEvents),
      diagnosisService_(diagnosisService) {}

void LoadLevelState::Enter() {
    // The block lives until Enter returns, so it also spans the state change made below.
    const DiagnosisBlock scope = diagnosisService_.Start("Loading level");
    levelEvents_.SendCurrentLevelEventStart();
    RecordDevice();
    // Called even outside boot: the name then goes unused, but a tutorial reset or expedition
    // clean-up still takes place.
    const std::string level = ChooseLevel();
    if (!sceneService_.IsBooting()) {
        stateMachine_.Enter<DecideGameModeState>();
    } else if (level == Constants::EXPEDITION_SCENE_NAME) {
        EnterUnfinishedExpedition();
    } else if (level == Constants::ZOMBIE_NESTS_SCENE_NAME) {
        zombieNests_.ContinueZombieNest();
    } else {
        EnterLevelScene(stateMachine_, level);
    }
}

// A scene that cannot be loaded or started falls back to the camp; without the camp the start
// ends.
void LoadLevelState::EnterLevelScene(IGameStateMachine& machine, const std::string& scene) {
    // The callbacks capture the machine and not a state object, so they do not depend on
    // LoadLevelState still being there.
    LoadSceneParameters parameters(
        scene, false, [&machine] { machine.Enter<DecideGameModeState>(); }, 0.5F);
    // The camp gets no Failed handler, which ends the chain after one fallback: a failing scene
    // leads to the camp, but a failing camp does not lead to itself again.
    if (scene != Constants::HUB_SCENE_NAME) {
        parameters.Failed = [&machine](const std::string& reason) {
            engine::log::Error("[LoadLevelState] Continuing in " +
                               std::string(Constants::HUB_SCENE_NAME) + ": " + reason);
            EnterLevelScene(machine, std::string(Constants::HUB_SCENE_NAME));
        };
    }
    machine.EnterLoadSceneState(std::move(parameters));
}

std::string LoadLevelState::ChooseLevel() {
    auto save = saveDataService_.LoadData<GameSaveDataV2>();
    // A negative saved level counts as 0, which keeps the index level + 2 used below at 2 or more.
    const int level = std::max(save->completedLevel, 0);
    if (level > 0 && level <= kLastOpeningLevel && !save->TutorialCompleted()) {
        // The level was read beforehand and ResetProgress carries completedLevel over, so the
        // choice below comes out the same.
        ResetProgress();
    }
    if (level > kLastOpeningLevel) {
        const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
        // Both the flag and the data are required; if either is missing, the nest check below
        // decides.
        if (expeditions->currentlyInExpedition && expeditions->unfinishedExpeditionData) {
            if (ZoneLevelExists(*expeditions->unfinishedExpeditionData)) {
                return std::string(Constants::EXPEDITION_SCENE_NAME);
            }
            // This path returns the hub straight away, without looking for an unfinished nest run.
            ForgetUnfinishedExpedition(expeditions);
            return CurrentHubSceneName();
        }
        if (zombieNests_.GlobalProgress().HasUnfinishedNestData()) {
            return std::string(Constants::ZOMBIE_NESTS_SCENE_NAME);
        }
        return CurrentHubSceneName();
    }
    // Level 0 opens table entry 2, level 1 entry 3 and level 2 entry 4. Level 0 takes this branch
    // only while the intro drive is not disabled.
    if (level > 0 || !configsService_.RemoteGameConfig().disableIntroDrivingScene) {
        return std::string(Constants::SceneIndexName().At(level + 2));
    }
    // Without the drive the tutorial is the first level, played from a clean record.
    save->completedLevel = 1;
    // The 1 is set before this step because ResetProgress takes completedLevel from the loaded
    // record into the fresh one.
    if (!save->TutorialCompleted()) {
        ResetProgress();
    }
    return std::string(Constants::TUTORIAL_ZONE_SCENE_NAME);
}

void LoadLevelState::RecordDevice() {
    // A null info leaves the saved device id as it was.
    if (const VantrelInfo* info = vantrel_.GetVantrelInfo()) {
        saveDataService_.LoadData<GameSaveDataV2>()->lastUsedDeviceId = info->deviceId();
    }
}

// A tutorial left half-way is played again from a clean record; the opening level and the
// legacy transfer flag survive.
void LoadLevelState::ResetProgress() {
    // The old record is fetched before the deletion, since two of its values are copied into the
    // new one.
    const auto old = saveDataService_.LoadData<GameSaveDataV2>();
    saveDataService_.DeleteData<GameSaveDataV2>();
    saveDataService_.DeleteData<InventorySaveData>();
    auto fresh = saveDataService_.LoadData<GameSaveDataV2>();
    fresh->transferredToNakama = old->transferredToNakama;
    fresh->completedLevel = old->completedLevel;
    saveDataService_.SaveData(fresh);
}

// An unfinished expedition whose level no longer exists is not resumed.
bool LoadLevelState::ZoneLevelExists(const CurrentExpeditionSaveData& unfinished) {
    // A null config is how the facade shows that the saved zone and level pair is gone.
    return zonesFacade_.GetZoneLevelConfig(unfinished.currentExpeditionZoneName,
                                           unfinished.currentExpeditionLevelIndex) != nullptr;
}

// Cleared, so no later boot tries the removed level again; the record itself stays.
void LoadLevelState::ForgetUnfinishedExpedition(
    const std::shared_ptr<ExpeditionsSaveData>& expeditions) {
    const CurrentExpeditionSaveData& unfinished = *expeditions->unfinishedExpeditionData;
    engine::log::Error("[LoadLevelState] The unfinished expedition names zone " +
                       std::to_string(static_cast<int>(unfinished.currentExpeditionZoneName)) +
                       " level " + std::to_string(unfinished.currentExpeditionLevelIndex) +
                       ", which no longer exists; it is not resumed");
    // Clearing the flag alone is enough, since ChooseLevel resumes only when flag and data are
    // both present.
    expeditions->currentlyInExpedition = false;
    saveDataService_.SaveData(expeditions);
}

std::string LoadLevelState::CurrentHubSceneName() {
    std::string hub = zonesFacade_.MapsService().GetCurrentHubSceneName();
    if (!IsHubScene(hub)) {
        engine::log::Error("[LoadLevelState] The saved hub \"" + hub +
                           "\" is no hub; loading CampHub");
        // Only the returned name is replaced; the saved hub is not written back here.
        hub = std::string(Constants::HUB_SCENE_NAME);
    }
    return hub;
}

void LoadLevelState::EnterUnfinishedExpedition() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    // Relies on ChooseLevel, which returns the expedition scene only after finding this data and a
    // config for its level.
    const CurrentExpeditionSaveData& unfinished = *expeditions->unfinishedExpeditionData;
    // The saved type goes along with zone and level, so an interrupted boss fight gets the boss
    // fight build and not the regular one.
    stateMachine_.Enter<LoadExpeditionState, ExpeditionZoneName, int, ExpeditionType>(
        unfinished.currentExpeditionZoneName, unfinished.currentExpeditionLevelIndex,
        unfinished.currentExpeditionType);
}

}  // namespace game
