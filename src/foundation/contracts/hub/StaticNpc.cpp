/*
 * Decides whether a hub NPC is unlocked, asking its chunk through the callback stored by
 * AssignChunk, then its optional building.
 */
#include "foundation/contracts/hub/StaticNpc.h"

#include <utility>

#include "foundation/contracts/hub/IRepairableBuilding.h"

namespace game {

void StaticNpc::Describe(engine::Schema<StaticNpc>& s) {
    s.Field("assignedRepairableBuilding", &StaticNpc::assignedRepairableBuilding);
}

bool StaticNpc::IsUnlocked() const {
    // The callback is tested before the call because invoking an empty std::function throws.
    if (mapChunk_ == nullptr || !chunkUnlocked_ || !chunkUnlocked_()) {
        return false;
    }
    const IRepairableBuilding* building = assignedRepairableBuilding.Get();
    return building == nullptr || building->IsAssembled();
}

void StaticNpc::AssignChunk(MapChunk& chunk, std::function<bool()> chunkUnlocked) {
    mapChunk_ = &chunk;
    chunkUnlocked_ = std::move(chunkUnlocked);
}

}  // namespace game
