#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// Shows or hides a scene-set object; an unset one is left alone.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace game
