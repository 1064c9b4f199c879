#include "nests/run/ZombieNestsCollectingStrategy.h"

#include <algorithm>
#include <array>

#include "engine/math/Mathf.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 3> CountedSources{"harvesting", "combat", "debug"};

}  // namespace

bool ZombieNestsCollectingStrategy::Counts(std::string_view source) const {
    return std::ranges::find(CountedSources, source) != CountedSources.end();
}

void ZombieNestsCollectingStrategy::OnResourceCounted(const std::string& key, int amount) {
    auto& nest = coreFacade_.Saves().GetZombieNestsSaveData().UnfinishedNest;
    if (!nest) {
        return;
    }
    auto entry = std::ranges::find_if(nest->collectedResources,
                                      [&](const ResourceInfo& info) { return info.Key == key; });
    if (entry == nest->collectedResources.end()) {
        nest->collectedResources.emplace_back(key, amount, false);
    } else {
        entry->Amount = engine::Mathf::SaturatingAdd(entry->Amount, amount);
    }
}

}  // namespace game
