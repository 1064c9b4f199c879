/*
 * Answers whether a building is overhead with one ray along the transform's up axis.
 */
#include "world/BuildingRoof.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/Constants.h"

namespace game {

namespace {
constexpr float kRayLift = 1.5F;
// Size of the stack buffer for hits, which avoids an allocation per query; no more than 16 hits
// are examined.
constexpr std::size_t kMostHits = 16;
}  // namespace

bool IsUnderBuilding(const engine::Transform& transform) {
    const engine::PhysicsWorld* physics =
        engine::PhysicsWorld::Of(transform.gameObject()->GetWorld());
    if (physics == nullptr) {
        return false;
    }
    const engine::Vector3 up = transform.Up();
    std::array<engine::RaycastHit, kMostHits> hits;
    const std::size_t count =
        physics->RaycastNonAlloc(transform.Position() + up * kRayLift, up, hits);
    // Every reported hit is checked, not just the first, since other colliders may lie below the
    // roof. Entries from count onward were not filled.
    for (std::size_t i = 0; i < count; ++i) {
        if (hits[i].collider != nullptr &&
            hits[i].collider->gameObject()->Layer() == Constants::HIDABLE_BUILDING_LAYER) {
            return true;
        }
    }
    return false;
}

}  // namespace game
