#pragma once

#include <string>

#include "engine/scene/World.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

// The placed resource with this GUID, active or not; null when the scene has none.
inline ResourceBehaviour* FindPile(const engine::World& world, const std::string& id) {
    for (ResourceBehaviour* resource : world.FindObjectsOfType<ResourceBehaviour>(true)) {
        if (resource->Id == id) {
            return resource;
        }
    }
    return nullptr;
}

}  // namespace game
