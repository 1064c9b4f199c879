/*
 * Ties paid revives to the unfinished nest in the expeditions save: each call looks the nest up
 * afresh, a death goes on to the paid offer only if the nest allows it, and a bought revive is
 * noted there before the respawn.
 */
#include "player/gameplay/ZombieNestsReviveStrategy.h"

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

UnfinishedNestData* ZombieNestsReviveStrategy::UnfinishedNest() const {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    if (expeditions == nullptr || !expeditions->zombieNests.UnfinishedNest.has_value()) {
        return nullptr;
    }
    return &*expeditions->zombieNests.UnfinishedNest;
}

bool ZombieNestsReviveStrategy::IsReviveAvailable() const {
    const UnfinishedNestData* nest = UnfinishedNest();
    // No unfinished nest counts as available, so a death without one still makes the offer.
    return nest == nullptr || !nest->isFinishScreenShown;
}

void ZombieNestsReviveStrategy::OnPlayerDeath() {
    if (IsReviveAvailable()) {
        PaidReviveStrategy::OnPlayerDeath();
    }
}

void ZombieNestsReviveStrategy::RevivePlayer() {
    if (UnfinishedNestData* nest = UnfinishedNest()) {
        nest->isDead = false;
        ++nest->revivesAmount;
    } else {
        engine::log::Error(kNoNestError);
    }
    // Runs without a nest too: the missing record is logged and the player still respawns.
    Respawn();
}

}  // namespace game
