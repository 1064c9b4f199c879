/*
 * Adds collected mutagen to the unfinished nest and announces once when the level's total is
 * reached; also marks the nest when the player dies. The amounts live in the save data behind
 * core_, so reads and writes go there and need an unfinished nest, without which they are logged
 * and have no effect.
 */
#include "nests/gameplay/ZombieNestGameplayProgressService.h"

#include "engine/core/Log.h"
#include "foundation/contracts/player/IPlayerCombatService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

void ZombieNestGameplayProgressService::Initialize() {
    IDamageable* player = playerGameplay_.GetPlayer();
    if (player == nullptr) {
        engine::log::Error(
            "[ZombieNestGameplayProgressService] No player at start-up: its deaths are not "
            "recorded in the run");
        return;
    }
    // Bound to the player object found at start-up, so Initialize must run after that object
    // exists.
    playerDeath_ = engine::ScopedSubscription(
        player->OnDeath(), [this](ActorView*, const DamageArgs&) { HandlePlayerDeath(); });
}

void ZombieNestGameplayProgressService::HandlePlayerDeath() {
    ZombieNestsData& nests = core_.Saves().GetZombieNestsSaveData();
    if (!nests.UnfinishedNest) {
        engine::log::Error(kNoRunOnDeath);
        return;
    }
    nests.UnfinishedNest->isDead = true;
}

void ZombieNestGameplayProgressService::CheckForDefeat() {
    if (core_.Saves().IsPlayerDead()) {
        playerGameplay_.Combat().KillPlayer();
    }
}

void ZombieNestGameplayProgressService::AccumulateMutagen(int amount) {
    IZombieNestsGlobalProgressService& progress = core_.GlobalProgress();
    if (!progress.HasUnfinishedNestData()) {
        engine::log::Error(kNotActive);
        return;
    }
    // Added before the event, so a listener reading the total sees the new amount.
    progress.AddCollectedMutagenToCurrentNest(amount);
    mutagenCollected_.Raise(amount);
    CheckForAllMutagenCollected();
}

int ZombieNestGameplayProgressService::GetCollectedMutagen() {
    IZombieNestsGlobalProgressService& progress = core_.GlobalProgress();
    if (!progress.HasUnfinishedNestData()) {
        engine::log::Error(kNotActiveRead);
        return 0;
    }
    return progress.GetCurrentNestCollectedMutagen();
}

bool ZombieNestGameplayProgressService::IsAllCurrentLevelMutagenCollected() {
    const int total = core_.Calculator().CalculateTotalMutagensToCollect(
        core_.GlobalProgress().GetCurrentLevel());
    // Overshooting counts: 28 of 30 plus a drop of 5 gives 33 and completes the level. A total of
    // 0 is met from the start.
    return GetCollectedMutagen() >= total;
}

void ZombieNestGameplayProgressService::CheckForAllMutagenCollected() {
    if (allMutagenCollectedProcessed_ || !IsAllCurrentLevelMutagenCollected()) {
        return;
    }
    // Set before raising, so a listener that adds more mutagen cannot raise it a second time.
    allMutagenCollectedProcessed_ = true;
    allMutagenCompleted_.Raise();
}

}  // namespace game
