/*
 * Replaces each stock of the random-scrap resource in the inventory record with single units of
 * scraps picked at random from the configured list. It needs a stored inventory record and at
 * least one configured scrap; without either it changes nothing. Migrate edits the resource list
 * of the loaded record in place and uses AddOne to stack picks of the same scrap.
 */
#include "persistence/migration/ConvertRandomScrapResourceIntoRealRandomScrapMigrationStep.h"

#include <algorithm>
#include <cstddef>

#include "config/records/DatabaseConfig.h"
#include "foundation/logging/Log.h"
#include "foundation/utils/RandomPicks.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

constexpr const char* RANDOM_SCRAP = "material_scrap_random";

// Raises the first entry with this key by one, or appends a new entry of amount 1, so repeated
// picks stack instead of making duplicates.
void AddOne(std::vector<ResourceInfo>& resources, const std::string& key) {
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [&key](const ResourceInfo& entry) { return entry.Key == key; });
    if (found != resources.end()) {
        ++found->Amount;
    } else {
        resources.emplace_back(key, 1, true);
    }
}

}  // namespace

void ConvertRandomScrapResourceIntoRealRandomScrapMigrationStep::Migrate() {
    if (!saveDataService_.HasData<InventorySaveData>()) {
        return;
    }
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    const std::vector<const MaterialResourceConfig*> scraps =
        configs_.Database()->GetAllScrapResources();
    std::vector<ResourceInfo>& resources = inventory->collectedResources;
    if (scraps.empty()) {
        // Nothing to convert into: the units stay as they are rather than vanish.
        return;
    }
    bool converted = false;
    // By index: the entry moved into a removed place, and entries appended, are examined too.
    for (std::size_t index = 0; index < resources.size();) {
        if (resources[index].Key != RANDOM_SCRAP) {
            ++index;
            continue;
        }
        // Read before the erase, which invalidates this entry. With an amount of 3 the entry goes
        // and three separate picks follow, say A, B, A, giving A two more and B one. An amount of
        // zero or less just removes the entry.
        const int amount = resources[index].Amount;
        resources.erase(resources.begin() + static_cast<std::ptrdiff_t>(index));
        for (int unit = 0; unit < amount; ++unit) {
            AddOne(resources, Extensions::RandomResult(scraps)->Key());
        }
        converted = true;
    }
    if (converted) {
        Log::Migration("Converted random scrap resource into real random scrap");
    }
}

}  // namespace game
