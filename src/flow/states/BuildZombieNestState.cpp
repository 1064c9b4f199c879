/*
 * Builds a zombie nest level from its saved seed, spreads the mutagen over the barrels and enters
 * ZombieNestState. RunBuild drives BuildLevel and turns an exception into an abandoned nest. One
 * random generator serves chunk generation and then the choice of barrels, so the order of those
 * draws is part of what a seed means. The barrels registry is thinned out before amounts are
 * handed out, and every drop stage passes through AddDropStage, which keeps the running total in
 * mutagenOnLevel_.
 */
#include "flow/states/BuildZombieNestState.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/balance/ZombieNestBalance.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "flow/states/ZombieNestState.h"
#include "foundation/contracts/items/IInventoryCollectingTracker.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/MTRandomModule.h"
#include "nests/run/IZombieNestBarrel.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "persistence/records/ZombieNestsData.h"
#include "player/gameplay/ZombieNestSpawnStrategy.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"

namespace game {

BuildZombieNestState::BuildZombieNestState(
    IGameStateMachine& stateMachine, IZombieNestsGameplayServices& gameplay,
    IZombieNestsCoreFacade& core, IPlayerGameplayFacade& playerGameplay,
    IConfigsService& configsService, IMap& map, ILightService& lightService,
    IResourceHandleService& resourceHandleService, IEnemyFacade& enemyFacade,
    ILoadingProgressCurtain& progressCurtain)
    : stateMachine_(stateMachine),
      gameplay_(gameplay),
      core_(core),
      playerGameplay_(playerGameplay),
      configsService_(configsService),
      map_(map),
      lightService_(lightService),
      resourceHandleService_(resourceHandleService),
      enemyFacade_(enemyFacade),
      progressCurtain_(progressCurtain) {}

// Starts the build without waiting for it, so Enter returns while the level may still be under
// construction.
void BuildZombieNestState::Enter() {
    RunBuild().Forget();
}

// The state has to be owned by a shared pointer when this runs, because shared_from_this throws
// otherwise. The pointer in the coroutine frame keeps the members valid across each suspension.
engine::Task<void> BuildZombieNestState::RunBuild() {
    // The machine drops this state once play is entered; the build still finishes.
    const std::shared_ptr<IState> self = shared_from_this();
    std::string failure;
    try {
        co_await BuildLevel();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        OnBuildFailed(failure);
        co_return;
    }
    engine::log::Info("Level building finished. Seed: " + std::to_string(seed_) +
                      ", Mutagen on level: " + std::to_string(mutagenOnLevel_));
    progressCurtain_.HideWithDelay(0.3F).Forget();
    stateMachine_.Enter<ZombieNestState>();
}

engine::Task<void> BuildZombieNestState::BuildLevel() {
    enemyFacade_.SetEnemyLevel(core_.Levels().GetLastUncompletedLevelNumber());
    // AddDropStage only ever adds to this total, so it has to start from zero for each build.
    mutagenOnLevel_ = 0;
    seed_ = core_.Saves().GetCurrentSeed();
    // Chunks and the barrels kept draw from this one generator, in this order.
    MTRandomModule mtRandom(seed_);
    IZombieNestGameplayProgressService& progress = gameplay_.GameplayProgressService();
    // Stays false across all the suspensions below, so code that looks at it during the build can
    // tell that the level is incomplete. It turns true as the last step.
    progress.SetIsLevelBuildingFinished(false);
    co_await gameplay_.GeneratorService().GenerateChunks(mtRandom);
    // Excess barrels and those out of play leave the registry before any drops are set up, so no
    // regular share goes to a barrel that is not in the level.
    co_await RemoveExcessBarrels(mtRandom);
    CheckForDestroyedBarrels();
    gameplay_.BarrelsRegistry().UnregisterBarrelsOutOfPlay();
    SetupRegularBarrelsMutagenDrops();
    SetupFinalBarrelsMutagenDrops();
    // Has to follow both drop setups, because it compares the level's total with what the barrels
    // hold by then.
    AddMissingMutagen();
    SpawnPlayer();
    map_.Init();
    map_.SetMapLocation(MapLocation::ZombieNest);
    // Gives back what was collected before the nest was interrupted.
    AddResourcesFromSaveData();
    gameplay_.CompletableHandlersRegistry().RestoreState();
    lightService_.TurnOn(true);
    progress.SetIsLevelBuildingFinished(true);
}

// A level that cannot be built would fail at every boot: the run is dropped without reward or
// failure event and the hub comes back.
void BuildZombieNestState::OnBuildFailed(const std::string& reason) {
    engine::log::Error("[BuildZombieNestState] The build of nest level " +
                       std::to_string(core_.GlobalProgress().GetCurrentLevel()) + " seed " +
                       std::to_string(seed_) + " failed: " + reason + "; back to the hub");
    progressCurtain_.Hide();
    core_.AbandonZombieNest();
}

void BuildZombieNestState::SpawnPlayer() {
    IPlayerSpawnerService& spawner = playerGameplay_.Spawner();
    spawner.SetStrategy<ZombieNestSpawnStrategy>();
    spawner.StartSpawnSequence();
}

// Works on a shuffled copy, so unregistering does not disturb the loop. With 8 barrels and 5 to
// keep, the first 3 of the shuffled order are switched off and unregistered. The choice repeats
// for a seed as long as the generator was used the same way before and the barrels were registered
// in the same order.
engine::Task<void> BuildZombieNestState::RemoveExcessBarrels(MTRandomModule& mtRandom) {
    IZombieNestBarrelsRegistry& registry = gameplay_.BarrelsRegistry();
    std::vector<IZombieNestBarrel*> barrels = registry.Barrels();
    mtRandom.Shuffle(barrels);
    // The conversion to an unsigned type relies on RegularBarrelsInLevel never returning a
    // negative number. A value above the barrel count removes nothing.
    const auto kept = static_cast<std::size_t>(RegularBarrelsInLevel());
    while (barrels.size() > kept) {
        IZombieNestBarrel& barrel = *barrels.front();
        barrel.SetActive(false);
        registry.UnregisterBarrel(barrel);
        barrels.erase(barrels.begin());
        // One barrel is removed per frame, which spreads the work; the build is suspended here, so
        // other code runs between removals.
        co_await engine::NextFrame();
    }
}

void BuildZombieNestState::CheckForDestroyedBarrels() {
    for (IZombieNestGooPuddle* puddle : gameplay_.PuddlesRegistry().Puddles()) {
        puddle->CheckForDestroyedBarrels();
    }
}

// The computed amount is a starting value: SetupBarrelDrops prefers a saved amount, so barrels can
// differ after a resumed run.
void BuildZombieNestState::SetupRegularBarrelsMutagenDrops() {
    const int perBarrel = core_.Calculator().CalculateMutagenPerRegularBarrel(
        core_.GlobalProgress().GetCurrentLevel());
    for (IZombieNestBarrel* barrel : gameplay_.BarrelsRegistry().Barrels()) {
        SetupBarrelDrops(*barrel, perBarrel, 3.0F);
    }
}

// No final barrel gets a share of 0: nothing is divided by their count then.
void BuildZombieNestState::SetupFinalBarrelsMutagenDrops() {
    const std::vector<IZombieNestBarrel*>& finals = gameplay_.BarrelsRegistry().FinalBarrels();
    const int total = core_.Calculator().CalculateMutagenFromFinalBarrels(
        core_.GlobalProgress().GetCurrentLevel());
    // Rounding down keeps the shares within the total. A total of 10 over 3 final barrels gives 3
    // each, and the 1 left over is picked up by AddMissingMutagen.
    const int share = finals.empty()
                          ? 0
                          : static_cast<int>(std::floor(static_cast<float>(total) /
                                                        static_cast<float>(finals.size())));
    for (IZombieNestBarrel* barrel : finals) {
        SetupBarrelDrops(*barrel, share, 4.0F);
    }
}

void BuildZombieNestState::SetupBarrelDrops(IZombieNestBarrel& barrel, int computedAmount,
                                            float stagesInAmount) {
    // Stages already on the barrel are dropped first, so the ones added below are not stacked on
    // them.
    barrel.ResourceDropStages().clear();
    IZombieNestsSaveService& saves = core_.Saves();
    int amount = computedAmount;
    // A saved amount wins over the computed one, even when it is 0, so a resumed nest does not
    // refill a barrel. The first build stores the computed amount for later ones.
    if (saves.HasAmountOfMutagenInBarrel(barrel.Guid())) {
        amount = saves.GetMutagenInBarrel(barrel.Guid());
    } else {
        saves.SetMutagenInBarrel(barrel.Guid(), amount);
    }
    // The lower bound of 1 keeps the loop moving for small amounts. An amount of 10 with 3 stages
    // gives a size of 3 and the stages 3, 3, 3 and 1, so there can be one more than
    // stagesInAmount; an amount of 2 gives 1 and 1. An amount of 0 adds no stage.
    const int stageSize =
        static_cast<int>(std::max(static_cast<float>(amount) / stagesInAmount, 1.0F));
    while (amount > 0) {
        const int stage = std::min(stageSize, amount);
        AddDropStage(stage, barrel);
        amount -= stage;
    }
}

// What the shares lose by truncation, and what no barrel holds, goes to the last barrel.
void BuildZombieNestState::AddMissingMutagen() {
    IZombieNestBarrelsRegistry& registry = gameplay_.BarrelsRegistry();
    // With a total of 100, 20 already collected and 77 in the barrels, 3 are missing. The extra
    // stage is not written through SetMutagenInBarrel; each build works the gap out anew.
    const int missing = core_.Calculator().CalculateTotalMutagensToCollect(
                            core_.GlobalProgress().GetCurrentLevel()) -
                        core_.GlobalProgress().GetCurrentNestCollectedMutagen() -
                        registry.GetMutagenInBarrelsAmount();
    // Zero or a negative gap means the barrels and the progress already cover the total, and
    // nothing is taken away.
    if (missing < 1) {
        return;
    }
    // Final barrels take precedence; a regular barrel gets the rest only when the level has no
    // final one.
    if (!registry.FinalBarrels().empty()) {
        IZombieNestBarrel& last = *registry.FinalBarrels().back();
        AddDropStage(missing, last);
        engine::log::Info("Added missing mutagen to final " + last.Name() + ": " +
                          std::to_string(missing));
    } else if (!registry.Barrels().empty()) {
        IZombieNestBarrel& last = *registry.Barrels().back();
        AddDropStage(missing, last);
        engine::log::Info("Added missing mutagen to regular " + last.Name() + ": " +
                          std::to_string(missing));
    } else {
        // With no barrel to hold it, the amount is credited as collected straight away, so the
        // level's total can still be reached. It does not enter mutagenOnLevel_.
        gameplay_.GameplayProgress().AccumulateMutagen(missing);
        engine::log::Error("No barrels to add missing mutagen to, auto added to progress");
    }
}

// Adds one stage with a single mutagen drop and counts it in the level total. Amounts below 1 are
// ignored, so callers need not check for an empty share.
void BuildZombieNestState::AddDropStage(int mutagenInThisStage, IZombieNestBarrel& barrel) {
    if (mutagenInThisStage < 1) {
        return;
    }
    const std::string key(Constants::MUTAGEN_RESOURCE_KEY);
    ResourceDropInfo drop;
    drop.amount = mutagenInThisStage;
    drop.resourceConfig =
        engine::AssetRef<ResourceConfig>(key, configsService_.GetResourceConfig(key));
    ResourceDropStage stage;
    stage.resourceDropInfo.push_back(std::move(drop));
    barrel.ResourceDropStages().push_back(std::move(stage));
    mutagenOnLevel_ += mutagenInThisStage;
}

// A nest started for the first time may have no unfinished record; the tracker is then left as it
// is.
void BuildZombieNestState::AddResourcesFromSaveData() {
    const ZombieNestsData& nests = core_.Saves().GetZombieNestsSaveData();
    if (nests.UnfinishedNest) {
        resourceHandleService_.InventoryCollectingTracker().Add(
            nests.UnfinishedNest->collectedResources);
    }
}

// The value comes from remote configuration, so it is checked here. A negative one becomes 0,
// because its conversion to an unsigned size in RemoveExcessBarrels would give a huge number and
// keep every barrel.
int BuildZombieNestState::RegularBarrelsInLevel() const {
    const int kept = configsService_.RemoteGameConfig().zombieNestBalance.regularBarrelsInLevel;
    if (kept < 0) {
        engine::log::Error("[BuildZombieNestState] regularBarrelsInLevel is " +
                           std::to_string(kept) + "; no regular barrel is kept");
        return 0;
    }
    return kept;
}

}  // namespace game
