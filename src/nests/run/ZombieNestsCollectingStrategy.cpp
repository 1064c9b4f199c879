/*
 * Decides which gains count towards a nest run and adds each counted resource to the unfinished
 * nest's list in the save record.
 */
#include "nests/run/ZombieNestsCollectingStrategy.h"

#include <algorithm>
#include <array>

#include "items/tracker/CollectedResources.h"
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
        // With no unfinished nest there is no list to add to, so the gain is not stored.
        return;
    }
    AddCollectedResource(nest->collectedResources, key, amount);
}

}  // namespace game
