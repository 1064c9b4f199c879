/*
 * Shows a gain as "+" and a shortened number, using the inherited Init.
 */
#include "ui/world/FloatingCurrencyInfo.h"

#include "engine/scene/Transform.h"
#include "foundation/utils/NumberText.h"

namespace game {

void FloatingCurrencyInfo::Setup(std::int32_t amount, const engine::Transform* attachToObject) {
    Init("+" + Extensions::ToPrettyNumber(amount), attachToObject, kLifetime);
}

// Despite the name this is a position, not a distance: from height 1 it gives 4.2.
engine::Vector3 FloatingCurrencyInfo::AnimationMoveOffset() const {
    return transform()->Position() + engine::Vector3{0.0F, kCurrencyRise, 0.0F};
}

}  // namespace game
