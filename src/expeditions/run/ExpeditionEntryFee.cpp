/*
 * Keeps at most one level price at a time and takes it from the inventory's gas when that same
 * level is entered.
 */
#include "expeditions/run/ExpeditionEntryFee.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/Resource.h"

namespace game {

void ExpeditionEntryFee::Hold(ExpeditionZoneName zone, int levelIndex, int gas) {
    held_ = Held{zone, levelIndex, gas};
}

bool ExpeditionEntryFee::Pay(ExpeditionZoneName zone, int levelIndex) {
    // Emptied before any check, so the price is gone whatever the outcome: a further call, even
    // after a failed spend, finds nothing held and returns true.
    const std::optional<Held> held = std::exchange(held_, std::nullopt);
    if (!held || held->zone != zone || held->levelIndex != levelIndex) {
        return true;
    }
    Resource* gas = inventory_.GetResource(kGasKey);
    if (gas == nullptr || !gas->TrySpend(held->gas, kEnterSource)) {
        engine::log::Error("[ExpeditionEntryFee] The " + std::to_string(held->gas) + " gas of " +
                           EnumText(zone) + " level " + std::to_string(levelIndex) +
                           " could not be spent");
        return false;
    }
    return true;
}

}  // namespace game
