#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ActorView;

// What every spawner component drives: a spawn point that spawns on request and remembers
// what it spawned.
class IActorSpawner {
public:
    virtual ~IActorSpawner() = default;
    virtual const std::string& Guid() const = 0;
    // Every actor spawned here, in spawn order; entries are never removed.
    virtual const std::vector<engine::Ref<ActorView>>& SpawnedActors() const = 0;
    // The token narrows only the choice of kind; none when nothing was placed.
    virtual engine::Task<ActorView*> Spawn(engine::CancellationToken cancellationToken = {}) = 0;
    virtual engine::Event<ActorView&>& OnSpawn() = 0;
};

// An object that carries a scene GUID.
class IGuidIdentifier {
public:
    virtual ~IGuidIdentifier() = default;
    // A new GUID when there is none or when forced.
    virtual void SetGUID(bool forceRegenerate) = 0;
    virtual const std::string& GetGuid() const = 0;
    virtual engine::GameObject* GetGuidObject() const = 0;
};

}  // namespace game
