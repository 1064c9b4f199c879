#pragma once

#include <string>

#include "config/records/WorldGambleChestTypeId.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace game {

class MTRandomModule;
class WorldChest;
class WorldGambleChest;
class WorldGambleChestVisuals;

// Makes the chests that a level places, each known by its id, and the gamble chests' looks.
// Each answers null (logged) when its template cannot be made.
class IWorldChestFactory {
public:
    virtual ~IWorldChestFactory();
    virtual engine::Task<WorldChest*> CreateWorldEquipmentChest(std::string id,
                                                                engine::Vector3 position,
                                                                engine::Quaternion rotation) = 0;
    // A gamble chest without a saved kind draws its kind from the generator.
    virtual engine::Task<WorldGambleChest*> CreateWorldEquipmentGambleChest(
        std::string id, engine::Vector3 position, engine::Quaternion rotation,
        MTRandomModule& generator) = 0;
    virtual engine::Task<WorldGambleChestVisuals*> CreateGambleChestVisuals(
        WorldGambleChestTypeId typeId, engine::Vector3 localPosition, engine::Quaternion rotation,
        engine::Transform& parent) = 0;
};

}  // namespace game
