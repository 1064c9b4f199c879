#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

// One resource drop to make in the world.
struct ResourceLootDropRequest {
    engine::Vector3 position;
    std::string resourceKey;
    std::string source;
    std::optional<engine::Vector3> dropForce;  // none: the drop pops out on its own
    int amount = 0;
    float flyDuration = 0.5F;
    float pickupDelay = -1.0F;  // below 0: can be picked up at once
    bool shadow = false;
};

// Makes the pickable drops of the world; the items subsystem implements it.
class IItemsFactory {
public:
    virtual ~IItemsFactory() = default;
    // Completes when the drop exists.
    virtual engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& request) = 0;
};

}  // namespace game
