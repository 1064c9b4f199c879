#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

class MTRandomModule;

// Makes the equipment chests that a level places, each known by its id.
class IWorldChestFactory {
public:
    virtual ~IWorldChestFactory() = default;
    virtual engine::Task<void> CreateWorldEquipmentChest(std::string id, engine::Vector3 position,
                                                         engine::Quaternion rotation) = 0;
    // A gamble chest without a saved kind draws its kind from the generator.
    virtual engine::Task<void> CreateWorldEquipmentGambleChest(std::string id,
                                                               engine::Vector3 position,
                                                               engine::Quaternion rotation,
                                                               MTRandomModule& generator) = 0;
};

}  // namespace game
