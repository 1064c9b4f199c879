#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

// The scene's component of type T on the object of that name, inactive ones included.
template <typename T>
T* NamedComponent(engine::World& world, const std::string& name) {
    for (T* part : world.FindObjectsOfType<T>(true)) {
        if (part->gameObject()->Name() == name) {
            return part;
        }
    }
    return nullptr;
}

}  // namespace game
