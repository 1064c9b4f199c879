/*
 * Works out the boxes and child placements that PassBoxes has not kept, and adds blocks of slots
 * on demand.
 */
#include "engine/physics/internal/PassBoxes.h"

namespace engine::physics_detail {

PassBoxes::Box PassBoxes::WorkOutBox(const btCollisionObjectWrapper& wrap) {
    Box box;
    wrap.getCollisionShape()->getAabb(wrap.getWorldTransform(), box.min, box.max);
    return box;
}

PassBoxes::Child PassBoxes::WorkOutChild(const btCollisionObjectWrapper& compoundWrap) {
    const auto& compound = static_cast<const btCompoundShape&>(*compoundWrap.getCollisionShape());
    Child child;
    child.placement = compoundWrap.getWorldTransform() * compound.getChildTransform(0);
    compound.getChildShape(0)->getAabb(child.placement, child.box.min, child.box.max);
    return child;
}

// Adds every block up to the one asked for: slot 130 lies in block 2, so with one block present
// two are added.
void PassBoxes::Grow(std::size_t block) {
    while (blocks_.size() <= block) {
        blocks_.push_back(std::make_unique<Block>());
    }
}

}  // namespace engine::physics_detail
