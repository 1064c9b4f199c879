#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

inline void SubtreeInto(const Transform& node, std::vector<GameObject*>& objects) {
    objects.push_back(node.gameObject());
    for (int i = 0; i < node.ChildCount(); ++i) {
        SubtreeInto(*node.GetChild(i), objects);
    }
}

// The object and its descendants, depth-first in sibling order.
inline std::vector<GameObject*> SubtreeOf(GameObject& object) {
    std::vector<GameObject*> objects;
    SubtreeInto(*object.transform(), objects);
    return objects;
}

// A copy into a caller's buffer, so callbacks may add or destroy components while the caller
// walks it, and a walk over many objects reuses one allocation.
inline void CopyComponents(const GameObject& object, std::vector<Component*>& components) {
    components.clear();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        components.push_back(object.ComponentAt(i));
    }
}

inline std::vector<Component*> ComponentsOf(const GameObject& object) {
    std::vector<Component*> components;
    components.reserve(object.ComponentCount());
    CopyComponents(object, components);
    return components;
}

}  // namespace engine::detail
