#pragma once

#include "engine/math/Vector3.h"

namespace game {

// Where and how one kind of scene puts the player in; it also answers where a revived
// player comes back, so it stays current for the whole scene. Disposal is destruction.
class IPlayerSpawnStrategy {
public:
    virtual ~IPlayerSpawnStrategy() = default;
    virtual engine::Vector3 GetCurrentSpawnSpot() = 0;
    virtual void StartSpawnSequence() = 0;
};

}  // namespace game
