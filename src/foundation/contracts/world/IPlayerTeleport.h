#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/world/IMap.h"

namespace engine {
class Transform;
}

namespace game {

// Moves the scene's player to another place of the same map behind the loading curtain.
class IPlayerTeleport {
public:
    virtual ~IPlayerTeleport() = default;
    // The player lands on `spawnPosition` (its place and turn) with the camera's offset kept;
    // OnTeleport follows, and then the player's map location becomes `targetMapLocation`.
    virtual void Teleport(MapLocation targetMapLocation, engine::Transform& spawnPosition) = 0;
    virtual engine::Event<>& OnTeleport() = 0;
};

}  // namespace game
