#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IMap.h"

namespace game {

// Once its objective is completed the player appears at its transform, in its map location.
struct PlayerSpawnRule {
    std::string objectiveID;
    engine::Ref<engine::Transform> spawnTransform;
    MapLocation mapLocation = MapLocation::Hub;

    static void Describe(engine::Schema<PlayerSpawnRule>& s) {
        s.Field("objectiveID", &PlayerSpawnRule::objectiveID);
        s.Field("spawnTransform", &PlayerSpawnRule::spawnTransform);
        s.Field("mapLocation", &PlayerSpawnRule::mapLocation);
    }
};

}  // namespace game
