/*
 * Keeps the revive points as a list without nulls or duplicates and finds the nearest one by
 * walking it. The pointers are not owned and the search reads through each of them, so a point
 * must be unregistered before its transform goes.
 */
#include "nests/gameplay/ZombieNestRevivePointsRegistryService.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Transform.h"

namespace game {

void ZombieNestRevivePointsRegistryService::RegisterRevivePoint(
    const engine::Transform* revivePoint) {
    if (revivePoint == nullptr ||
        std::find(revivePoints_.begin(), revivePoints_.end(), revivePoint) != revivePoints_.end()) {
        return;
    }
    revivePoints_.push_back(revivePoint);
}

void ZombieNestRevivePointsRegistryService::UnregisterRevivePoint(
    const engine::Transform* revivePoint) {
    const auto listed = std::find(revivePoints_.begin(), revivePoints_.end(), revivePoint);
    if (listed != revivePoints_.end()) {
        revivePoints_.erase(listed);
    }
}

// Strictly nearer only, so on a tie the earlier registered point stays.
const engine::Transform* ZombieNestRevivePointsRegistryService::GetClosestRevivePoint(
    const engine::Vector3& to) const {
    // Stays null when no point is registered, so callers must be ready for that.
    const engine::Transform* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const engine::Transform* point : revivePoints_) {
        // Measured from where the point is now, not where it was when registered.
        const float distance = engine::Vector3::Distance(point->Position(), to);
        // Distances of 5, 3 and 3 in registration order give the second point.
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = point;
        }
    }
    return closest;
}

}  // namespace game
