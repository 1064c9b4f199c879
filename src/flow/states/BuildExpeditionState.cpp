/*
 * Builds a regular expedition level, either fresh or from the record of an unfinished run, and
 * then settles its entry fee. BuildExpedition loads the save data and lets one of two handlers
 * fill plan_, which feeds the builder, the fee and the log texts. Build wraps it: a build that
 * fails gives the fee up, and one that succeeds pays it before analytics, map location and curtain
 * follow. For a fresh run the attempt, the next seed and the unfinished record are written before
 * the builder starts.
 */
#include "flow/states/BuildExpeditionState.h"

#include <exception>
#include <stdexcept>

#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "expeditions/progress/RegularExpeditionStrategy.h"
#include "expeditions/ui/ExpeditionResultDialog.h"
#include "flow/states/ExpeditionState.h"
#include "flow/states/PlayModeSteps.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

BuildExpeditionState::BuildExpeditionState(
    IGameStateMachine& stateMachine, ILoadingCurtain& loadingCurtain, IUIManager& uiManager,
    ISounds& sounds, INavigationService& navigationService, IZonesFacade& zonesFacade,
    IAnalyticsService& analyticsService, IPremiumFacade& premiumFacade,
    IPlayerCoreFacade& playerCore, IExpeditionProgress& expeditionProgress, IMap& map,
    ISaveDataService& saveDataService, IExpeditionBuilder& expeditionBuilder,
    IResourceHandleService& resourceHandleService, ICoroutineRunner& coroutineRunner,
    ILoadingProgressCurtain& progressCurtain, IExpeditionEntryFee& entryFee)
    : AbstractBuildExpeditionState(stateMachine, loadingCurtain, uiManager, sounds,
                                   navigationService, zonesFacade, analyticsService, premiumFacade,
                                   playerCore),
      expeditionProgress_(expeditionProgress),
      map_(map),
      saveDataService_(saveDataService),
      expeditionBuilder_(expeditionBuilder),
      resourceHandleService_(resourceHandleService),
      coroutineRunner_(coroutineRunner),
      progressCurtain_(progressCurtain),
      entryFee_(entryFee) {}

// Returns true once the level stands and is paid for, false when BuildExpedition has already sent
// the game back to the camp, and throws for other failures.
engine::Task<bool> BuildExpeditionState::Build() {
    expeditionProgress_.SetStrategy<RegularExpeditionStrategy>();
    bool built = false;
    // The exception is held back so that a throw and a plain false share the one Drop below; it is
    // rethrown afterwards for the caller to handle.
    std::exception_ptr failure;
    try {
        built = co_await BuildExpedition();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || !built) {
        entryFee_.Drop();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (!built) {
        co_return false;
    }
    // Payment comes before the analytics event and the curtain, so an expedition that could not be
    // paid for is neither reported as started nor shown.
    PayEntryFee();
    SendExpeditionStartAnalytics();
    map_.SetMapLocation(MapLocation::Expedition);
    progressCurtain_.HideWithDelay(0.3F).Forget();
    co_return true;
}

// A level whose gas cannot be spent does not start; the failed build goes back to the camp.
void BuildExpeditionState::PayEntryFee() {
    if (!entryFee_.Pay(plan_.zoneConfig->ZoneName, plan_.levelIndex)) {
        throw std::runtime_error("the gas its card asked for could not be spent");
    }
}

void BuildExpeditionState::EnterNextState() {
    stateMachine_.Enter<ExpeditionState>();
}

// Also has to work for a plan that failed its checks, so a missing zone configuration is named as
// VacationDistrict. Before a plan is made the text carries level -1 and seed 0.
std::string BuildExpeditionState::DescribeBuild() const {
    const ExpeditionZoneName zone =
        plan_.zoneConfig ? plan_.zoneConfig->ZoneName : ExpeditionZoneName::VacationDistrict;
    return "expedition " + EnumText(zone) + " level " + std::to_string(plan_.levelIndex) +
           " seed " + std::to_string(plan_.seed);
}

// A level without configuration is not built: the game goes back to the camp, and a run
// recorded as unfinished is left, so the next boot does not try it again.
engine::Task<bool> BuildExpeditionState::BuildExpedition() {
    const auto saveData = saveDataService_.LoadData<ExpeditionsSaveData>();
    const bool resuming = saveData->currentlyInExpedition;
    if (resuming && !saveData->unfinishedExpeditionData) {
        engine::log::Error(
            "[BuildExpeditionState] An unfinished expedition is flagged without its record; "
            "starting the current level afresh");
    }
    // Resuming needs both the flag and the record; the flag alone falls through to a fresh start.
    // The plan goes into the member at once, because DescribeBuild reads it for the error below.
    plan_ = resuming && saveData->unfinishedExpeditionData ? HandleUncompletedExpedition(*saveData)
                                                           : HandleFreshExpedition(saveData);
    if (plan_.zoneConfig == nullptr || plan_.levelConfig == nullptr || plan_.levelIndex < 0) {
        engine::log::Error("[BuildExpeditionState] No configuration for " + DescribeBuild() +
                           "; back to " + std::string(Constants::HUB_SCENE_NAME));
        // A fresh plan without configuration returns before it sets the flag, so the flag found
        // here comes from an earlier run.
        if (saveDataService_.LoadData<ExpeditionsSaveData>()->currentlyInExpedition) {
            zonesFacade_.LeaveIncompleteLevel();
        }
        ReturnToCamp(stateMachine_);
        co_return false;
    }
    // The callback below captures this reference rather than the state, so it does not depend on
    // the state's lifetime.
    IMap& map = map_;
    expeditionBuilder_.SetZoneConfig(plan_.zoneConfig)
        .SetLevelIndex(plan_.levelIndex)
        .SetLevelConfig(plan_.levelConfig)
        .SetGeneratingSeed(plan_.seed)
        .OnChunksGenerated([&map] { map.Init(); });
    co_await expeditionBuilder_.Build();
    HandleLastSessionDeathInExpedition();
    engine::log::Info("Generated expedition with seed " + std::to_string(plan_.seed));
    engine::log::Info("Expedition " + EnumText(plan_.zoneConfig->ZoneName) + " Level " +
                      std::to_string(plan_.levelIndex));
    co_return true;
}

BuildExpeditionState::Plan BuildExpeditionState::HandleUncompletedExpedition(
    const ExpeditionsSaveData& saveData) {
    const CurrentExpeditionSaveData& unfinished = *saveData.unfinishedExpeditionData;
    // The seed is the one stored when the run began, not the level's current one, which has since
    // moved on to the next attempt.
    Plan plan{zonesFacade_.GetZoneConfig(unfinished.currentExpeditionZoneName),
              zonesFacade_.GetZoneLevelConfig(unfinished.currentExpeditionZoneName,
                                              unfinished.currentExpeditionLevelIndex),
              unfinished.currentExpeditionLevelIndex, unfinished.currentExpeditionSeed};
    // What the earlier session collected goes back into the tracker only if the level can be
    // built; otherwise the run is about to be left and the tracker stays untouched.
    if (plan.zoneConfig != nullptr && plan.levelConfig != nullptr) {
        IInventoryCollectingTracker& tracker = resourceHandleService_.InventoryCollectingTracker();
        tracker.Add(unfinished.collectedResources);
        tracker.Add(unfinished.collectedEquipment);
    }
    return plan;
}

// The configuration is checked before the level record is touched, so a missing level leaves
// no record behind.
BuildExpeditionState::Plan BuildExpeditionState::HandleFreshExpedition(
    const std::shared_ptr<ExpeditionsSaveData>& saveData) {
    // The seed of 0 is a placeholder until the level record has been read; a plan returned early
    // keeps it, and BuildExpedition turns that plan away by the same checks.
    Plan plan{zonesFacade_.GetCurrentZoneConfig(), zonesFacade_.GetCurrentZoneLevelConfig(),
              zonesFacade_.CurrentLevelIndex(), 0};
    if (plan.zoneConfig == nullptr || plan.levelConfig == nullptr || plan.levelIndex < 0) {
        return plan;
    }
    const ExpeditionType type = zonesFacade_.GetCurrentType();
    zonesFacade_.ResetCurrentLevelProgressSaveData();
    ExpeditionLevelSaveData& levelSaveData = zonesFacade_.GetCurrentLevelSaveData();
    // Must be read before SetupExpeditionData, which overwrites it. With attemptsCount at 2, this
    // run uses the stored seed, the count becomes 3 and the record then holds the seed for count
    // 3.
    plan.seed = levelSaveData.seed;
    SetupExpeditionData(levelSaveData);
    // Other expedition types still count the attempt and move the seed on, but leave no unfinished
    // record, so they are not resumed.
    if (type == ExpeditionType::Expedition) {
        saveData->currentlyInExpedition = true;
        CurrentExpeditionSaveData unfinished;
        unfinished.currentExpeditionSeed = plan.seed;
        unfinished.currentExpeditionZoneName = plan.zoneConfig->ZoneName;
        unfinished.currentExpeditionType = ExpeditionType::Expedition;
        unfinished.currentExpeditionLevelIndex = plan.levelIndex;
        // Flag and record are set together and saved in one call, because resuming needs both.
        saveData->unfinishedExpeditionData = unfinished;
        saveDataService_.SaveData(saveData);
    }
    return plan;
}

// The count has to go up before the seed is made, since RegenerateSeed derives the seed from
// attemptsCount.
void BuildExpeditionState::SetupExpeditionData(ExpeditionLevelSaveData& levelSaveData) {
    levelSaveData.playedAtLeastOnce = true;
    ++levelSaveData.attemptsCount;
    RegenerateSeed(levelSaveData);
}

// The seed depends on zone, level and attempt count, so the function has to be called again
// whenever one of them changes.
void BuildExpeditionState::RegenerateSeed(ExpeditionLevelSaveData& levelSaveData) {
    levelSaveData.seed = zonesFacade_.GetSeedFor(levelSaveData.zoneName, levelSaveData.levelIndex,
                                                 levelSaveData.attemptsCount);
}

// A player who died in the earlier session sees the result at once, without staying.
void BuildExpeditionState::HandleLastSessionDeathInExpedition() {
    // The delayed callback can run after this state has been replaced, so it captures the two
    // services and not this.
    ISaveDataService& saves = saveDataService_;
    IUIManager& uiManager = uiManager_;
    coroutineRunner_.Delay(0.5F, [&saves, &uiManager] {
        // The save data is loaded when the delay ends, not when it is set up, so a run that has
        // been closed meanwhile opens no dialog.
        const auto saveData = saves.LoadData<ExpeditionsSaveData>();
        if (!saveData->currentlyInExpedition || !saveData->unfinishedExpeditionData ||
            !saveData->unfinishedExpeditionData->isDead) {
            return;
        }
        auto* resultDialog = uiManager.GetDialog<ExpeditionResultDialog>();
        if (resultDialog == nullptr) {
            engine::log::Error(
                "[BuildExpeditionState] The player died in the unfinished expedition, but the "
                "scene has no ExpeditionResultDialog");
            return;
        }
        resultDialog->OpenWithoutCancel();
    });
}

}  // namespace game
