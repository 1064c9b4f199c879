#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

// The object and its descendants, depth-first in sibling order.
inline std::vector<GameObject*> SubtreeOf(GameObject& object) {
    std::vector<GameObject*> objects;
    for (Transform* node : object.transform()->DepthFirst()) {
        objects.push_back(node->gameObject());
    }
    return objects;
}

// A copy, so callbacks may add or destroy components while the caller walks it.
inline std::vector<Component*> ComponentsOf(const GameObject& object) {
    std::vector<Component*> components;
    components.reserve(object.ComponentCount());
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        components.push_back(object.ComponentAt(i));
    }
    return components;
}

}  // namespace engine::detail
