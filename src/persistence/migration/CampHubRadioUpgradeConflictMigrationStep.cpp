/*
 * Clears the weapon upgrades of the inventory record when the tool is at the conflicting level and
 * the radio objective is not completed.
 */
#include "persistence/migration/CampHubRadioUpgradeConflictMigrationStep.h"

#include "foundation/logging/Log.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

constexpr int CONFLICTING_TOOL_LEVEL = 20;
constexpr const char* CAMP_HUB_RADIO_UPGRADE_OBJECTIVE = "490f30de-1e40-46a2-b098-e65896bf2a96";

}  // namespace

void CampHubRadioUpgradeConflictMigrationStep::Migrate() {
    if (!saveDataService_.HasData<InventorySaveData>()) {
        return;
    }
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    // Any one of these ends the step. The level must match exactly: 19 and 21 both leave the
    // upgrades alone.
    if (toolUpgrade_.GetToolLevel() != CONFLICTING_TOOL_LEVEL ||
        inventory->weaponUpgrades.empty() ||
        objectives_.IsObjectiveCompleted(CAMP_HUB_RADIO_UPGRADE_OBJECTIVE)) {
        return;
    }
    inventory->weaponUpgrades.clear();
    Log::Migration("Cleared weapon upgrades due to conflict with Camp Hub radio upgrade.");
}

}  // namespace game
