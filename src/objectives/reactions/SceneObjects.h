#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// Switches every present object of the list; missing entries are skipped.
inline void SetObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects,
                             bool active) {
    for (const engine::Ref<engine::GameObject>& entry : objects) {
        if (engine::GameObject* object = entry.Get()) {
            object->SetActive(active);
        }
    }
}

}  // namespace game
