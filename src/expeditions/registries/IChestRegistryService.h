#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class WorldChest;
class WorldGambleChest;

// The closed world chests and the gamble chests of the scene, in registration order. A
// repeated registration, or removing what is not there, changes nothing and raises nothing.
class IChestRegistryService {
public:
    virtual ~IChestRegistryService() = default;

    virtual const std::vector<engine::Ref<WorldChest>>& WorldChests() const = 0;
    virtual const std::vector<engine::Ref<WorldGambleChest>>& WorldGambleChests() const = 0;
    virtual engine::Event<WorldChest&>& OnWorldChestRegistered() = 0;
    virtual engine::Event<WorldChest&>& OnWorldChestUnregistered() = 0;
    virtual engine::Event<WorldGambleChest&>& OnGambleChestRegistered() = 0;
    virtual engine::Event<WorldGambleChest&>& OnGambleChestUnregistered() = 0;

    // The closest chest still in the scene, world chests first on a tie; null when none is.
    virtual engine::Transform* GetClosestChestTransformTo(engine::Vector3 position) = 0;
    // Counts entries whose objects are gone too.
    virtual bool HasAnyChest() const = 0;
    virtual void Register(WorldChest& chest) = 0;
    virtual void Unregister(WorldChest& chest) = 0;
    virtual void Register(WorldGambleChest& chest) = 0;
    virtual void Unregister(WorldGambleChest& chest) = 0;
};

}  // namespace game
