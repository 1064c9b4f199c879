/*
 * Decides by source name which gains belong to the run and mirrors the counted ones into the saved
 * record of the unfinished run. Without such a record the gain is left out of the save.
 */
#include "expeditions/run/ExpeditionCollectingStrategy.h"

#include <algorithm>
#include <array>

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "items/tracker/CollectedResources.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

namespace {

// The bonus name must stay equal to the source with which ExpeditionResourceHandleService adds the
// extra loot, or Counts would reject that payment.
constexpr std::array<std::string_view, 5> CountedSources{
    "harvesting", "debug", "expedition_bonus_multiplier", "combat", "equipment_chest"};

}  // namespace

bool ExpeditionCollectingStrategy::Counts(std::string_view source) const {
    return std::ranges::find(CountedSources, source) != CountedSources.end();
}

void ExpeditionCollectingStrategy::OnResourceCounted(const std::string& key, int amount) {
    auto& run = saveDataService_.LoadData<ExpeditionsSaveData>()->unfinishedExpeditionData;
    if (!run) {
        return;
    }
    AddCollectedResource(run->collectedResources, key, amount);
}

void ExpeditionCollectingStrategy::OnEquipmentCounted(const Equipment& equipment) {
    auto& run = saveDataService_.LoadData<ExpeditionsSaveData>()->unfinishedExpeditionData;
    if (run) {
        run->collectedEquipment.push_back(equipment);
    }
}

}  // namespace game
