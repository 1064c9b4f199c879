/*
 * Sums the mutagen of the nest levels before the uncompleted one and raises the inventory's amount
 * to that total if it is lower.
 */
#include "persistence/migration/LostMutagenRestoreStep.h"

#include <algorithm>

#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

constexpr const char* MUTAGEN = "Mutagen";

}  // namespace

void LostMutagenRestoreStep::Migrate() {
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    const int firstUncompleted = levels_.GetLastUncompletedLevelNumber();
    int collectable = 0;
    // The uncompleted level itself is left out: 4 sums levels 1 to 3, and 1 sums nothing.
    for (int level = 1; level < firstUncompleted; ++level) {
        collectable += calculator_.CalculateTotalMutagensToCollect(level);
    }
    std::vector<ResourceInfo>& resources = inventory->collectedResources;
    auto mutagen = std::find_if(resources.begin(), resources.end(),
                                [](const ResourceInfo& entry) { return entry.Key == MUTAGEN; });
    if (mutagen == resources.end()) {
        resources.emplace_back(MUTAGEN, 0, true);
        // Fetched again because emplace_back invalidates the end iterator.
        mutagen = std::prev(resources.end());
    }
    // Taking the larger value makes repeats harmless: 30 held with 50 collectable gives 50, while
    // 80 stays 80.
    mutagen->Amount = std::max(mutagen->Amount, collectable);
}

}  // namespace game
