/*
 * Takes a treasure hole from the pool and, once it has arrived, places it under the requested
 * parent.
 */
#include "world/treasure/EnvironmentFactory.h"

#include "engine/scene/Ref.h"
#include "foundation/utils/Constants.h"
#include "world/treasure/TreasureHole.h"

namespace game {

engine::Task<TreasureHole*> EnvironmentFactory::CreateTreasureHole(engine::Transform& parent,
                                                                   engine::Vector3 position) {
    // The parent may be destroyed while the hole is awaited, so it is tracked and checked again
    // before use.
    const engine::Ref<engine::Transform> under(&parent);
    TreasureHole* hole = co_await Take<TreasureHole>(std::string(Constants::Prefabs::TreasureHole));
    if (hole == nullptr || !under) {
        co_return hole;  // a parent gone meanwhile leaves the hole where the pool put it
    }
    engine::Transform& placed = *hole->transform();
    placed.SetParent(&parent, true);
    // Must precede SetPosition, or the reset would undo the placement.
    placed.ResetLocal();
    placed.SetPosition(position);
    co_return hole;
}

}  // namespace game
