#include "expeditions/run/ExpeditionCollectingStrategy.h"

#include <algorithm>
#include <array>

#include "engine/math/Mathf.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

namespace {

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
    auto entry = std::ranges::find_if(run->collectedResources,
                                      [&](const ResourceInfo& info) { return info.Key == key; });
    if (entry == run->collectedResources.end()) {
        run->collectedResources.emplace_back(key, amount, false);
    } else {
        entry->Amount = engine::Mathf::SaturatingAdd(entry->Amount, amount);
    }
}

void ExpeditionCollectingStrategy::OnEquipmentCounted(const Equipment& equipment) {
    auto& run = saveDataService_.LoadData<ExpeditionsSaveData>()->unfinishedExpeditionData;
    if (run) {
        run->collectedEquipment.push_back(equipment);
    }
}

}  // namespace game
