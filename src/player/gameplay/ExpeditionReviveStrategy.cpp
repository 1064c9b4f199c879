#include "player/gameplay/ExpeditionReviveStrategy.h"

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

void ExpeditionReviveStrategy::RevivePlayer() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    if (expeditions != nullptr && expeditions->unfinishedExpeditionData.has_value()) {
        CurrentExpeditionSaveData& run = *expeditions->unfinishedExpeditionData;
        run.isDead = false;
        ++run.revivesAmount;
    } else {
        // The player still comes back: a lost counter beats a run stuck on a dead player.
        engine::log::Error(kNoRunError);
    }
    Respawn();
}

}  // namespace game
