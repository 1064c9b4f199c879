#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game::Extensions {

// Destroys the object that carries each live component, in list order; the list itself is
// left as it is (its handles read empty afterwards).
template <typename T>
void DestroyGameObjects(const std::vector<engine::Ref<T>>& list) {
    for (const engine::Ref<T>& item : list) {
        if (const engine::Ref<engine::Component> component =
                item.template As<engine::Component>()) {
            component->gameObject()->Destroy();
        }
    }
}

// Switches every live listed object on or off; empty or destroyed handles are skipped.
inline void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& listed : objects) {
        if (engine::GameObject* object = listed.Get()) {
            object->SetActive(active);
        }
    }
}

// True only for a handle to an engine object that has been destroyed; an empty handle is a
// plain missing reference and gives false.
template <typename T>
bool IsEngineObjectNull(const engine::Ref<T>& handle) {
    return handle.Key() != 0 && !handle.Alive();
}

}  // namespace game::Extensions
