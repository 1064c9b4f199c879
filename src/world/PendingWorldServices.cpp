#include "world/PendingWorldServices.h"

namespace game::pending {

void BuildingVisibilityService::SetTargetTransform(engine::Transform&) {}

bool BuildingVisibilityService::IsInBuilding(const engine::Transform& transform) {
    return IsUnderBuilding(transform);
}

}  // namespace game::pending
