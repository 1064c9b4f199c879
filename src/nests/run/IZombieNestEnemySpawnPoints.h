#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Transform;
}

namespace game {

// A place on a nest chunk that releases one enemy the first time the player nears it.
class IZombieNestEnemySpawnPoint {
public:
    virtual ~IZombieNestEnemySpawnPoint() = default;
    // Its spawner's GUID, unique within the level.
    virtual const std::string& Guid() const = 0;
    virtual const engine::Transform& PointTransform() const = 0;
    // Rolls the point's chance and, on success, has its spawner release an enemy; not waited
    // for.
    virtual void Spawn() = 0;
};

// The level's spawn points in registration order; a listed point is not registered twice and
// an unlisted one is not unregistered.
class IZombieNestEnemySpawnPointsRegistry {
public:
    virtual ~IZombieNestEnemySpawnPointsRegistry() = default;
    virtual const std::vector<IZombieNestEnemySpawnPoint*>& SpawnPoints() const = 0;
    virtual void RegisterSpawnPoint(IZombieNestEnemySpawnPoint& point) = 0;
    virtual void UnregisterSpawnPoint(IZombieNestEnemySpawnPoint& point) = 0;
    virtual engine::Event<IZombieNestEnemySpawnPoint&>& OnSpawnPointRegistered() = 0;
    virtual engine::Event<IZombieNestEnemySpawnPoint&>& OnSpawnPointUnregistered() = 0;
};

}  // namespace game
