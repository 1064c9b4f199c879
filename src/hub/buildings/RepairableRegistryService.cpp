/*
 * Keeps the list of repairable buildings registered since the last scene change: they are added
 * and removed by address, looked up by type, and all dropped when the next change starts.
 */
#include "hub/buildings/RepairableRegistryService.h"

#include <algorithm>

#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"

namespace game {

RepairableRegistryService::RepairableRegistryService(ISceneService& scenes)
    : sceneChangeStarted_(scenes.OnSceneChangeStarted(), [this] { buildings_.clear(); }) {}

void RepairableRegistryService::RegisterRepairableBuilding(RepairableBuildingBehaviour& building) {
    if (std::find(buildings_.begin(), buildings_.end(), &building) == buildings_.end()) {
        buildings_.push_back(&building);
    }
}

// Removing a building that is not listed has no effect, so this may also be called after a scene
// change has emptied the list.
void RepairableRegistryService::UnregisterRepairableBuilding(
    RepairableBuildingBehaviour& building) {
    std::erase(buildings_, &building);
}

// With several buildings of one type the one registered first wins; no match gives null.
RepairableBuildingBehaviour* RepairableRegistryService::Get(RepairableBuildingType type) const {
    const auto found = std::find_if(buildings_.begin(), buildings_.end(), [type](auto* building) {
        return building->RepairableBuildingType() == type;
    });
    return found != buildings_.end() ? *found : nullptr;
}

}  // namespace game
