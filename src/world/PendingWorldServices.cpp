/*
 * Answers whether a transform, or the last target set, is under a building; with no live target
 * the player counts as outside.
 */
#include "world/PendingWorldServices.h"

namespace game::pending {

void BuildingVisibilityService::SetTargetTransform(engine::Transform& target) {
    target_ = &target;
}

bool BuildingVisibilityService::IsInBuilding(const engine::Transform& transform) {
    return IsUnderBuilding(transform);
}

bool BuildingVisibilityService::IsPlayerInBuilding() {
    const engine::Transform* target = target_.Get();
    return target != nullptr && IsUnderBuilding(*target);
}

}  // namespace game::pending
