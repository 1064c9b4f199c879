#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace game {

class ActorEnemy;

// The enemies active in the scene, in registration order, without duplicates.
class IEnemyRegistryService {
public:
    virtual ~IEnemyRegistryService() = default;

    // Dead ones included until they unregister; a destroyed one reads empty.
    virtual const std::vector<engine::Ref<ActorEnemy>>& Enemies() const = 0;
    virtual bool HasAnyEnemy() const = 0;
    virtual bool IsAnyBossAlive() const = 0;
    // The entries carrying the boss marker, alive or dead, in registry order.
    virtual std::vector<ActorEnemy*> GetBossEnemies() const = 0;
    // The nearest entry not in `except`, dead ones included; ties go to the earlier one.
    virtual ActorEnemy* GetClosestEnemyTo(const engine::Vector3& position,
                                          std::span<ActorEnemy* const> except = {}) const = 0;
    virtual int GetAliveEnemyCount() const = 0;
    // An enemy already listed is ignored, without an event.
    virtual void Register(ActorEnemy& enemy) = 0;
    // Raises OnEnemyUnregistered also for an enemy that was not listed.
    virtual void Unregister(ActorEnemy& enemy) = 0;
    // Drops every entry without events.
    virtual void Clear() = 0;
    virtual engine::Event<ActorEnemy&>& OnEnemyRegistered() = 0;
    virtual engine::Event<ActorEnemy&>& OnEnemyUnregistered() = 0;
};

}  // namespace game
