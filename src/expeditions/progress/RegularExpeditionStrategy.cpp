/*
 * Judges a regular level by comparing the progress counters with the level's requirements, then
 * checking that its NPCs are saved.
 */
#include "expeditions/progress/RegularExpeditionStrategy.h"

#include <algorithm>

#include "config/records/ExpeditionConfigs.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "foundation/contracts/hub/INpcService.h"

namespace game {

bool RegularExpeditionStrategy::IsCompleted() {
    if (!activated_) {
        return false;
    }
    const ExpeditionLevelConfigEditor* level = progress_.CurrentExpeditionLevelConfig();
    const int kills = level != nullptr ? level->enemyKillsCount : 0;
    const int chests = level != nullptr ? level->equipmentChestsCount : 0;
    const std::size_t items = level != nullptr ? level->itemsToCollect.size() : 0;
    // One shortfall is enough: with 10 kills and 2 chests required, 12 kills and 1 chest still
    // fail. Extra kills do no harm.
    if (progress_.KilledEnemies() < kills || progress_.OpenedEquipmentChests() < chests ||
        progress_.CollectedUniqueItemsIds().size() < items) {
        return false;
    }
    // A level without encounters passes, since all_of is true for an empty range.
    return std::ranges::all_of(npcService_.NpcEncounters(), [this](const INpcEncounter* encounter) {
        return npcService_.IsNpcSaved(encounter->NpcGuid());
    });
}

}  // namespace game
