#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// How a slot's skinned mesh is bound to the avatar's skeleton, taken from the avatar's model.
struct RigPartData {
    engine::Ref<engine::Transform> root;
    std::vector<engine::Ref<engine::Transform>> bones;
    engine::Bounds bounds;
    engine::Bounds localBounds;
};

}  // namespace game
