/*
 * Keeps its object at a fixed offset from a building, and leaves it in place once the building is
 * gone.
 */
#include "ui/world/ActionProgressFloatingInfo.h"

#include "engine/scene/Transform.h"

namespace game {

void ActionProgressFloatingInfo::Setup(BuildingBehaviour& target, const engine::Vector3& offset) {
    target_ = &target;
    offset_ = offset;
    // Places it at once, so that it does not wait at its former position for the next late update.
    LateUpdate();
}

void ActionProgressFloatingInfo::LateUpdate() {
    if (const BuildingBehaviour* target = target_.Get()) {
        transform()->SetPosition(target->transform()->Position() + offset_);
    }
}

}  // namespace game
