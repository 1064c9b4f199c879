#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace game {

class IDamageable;

// Sets off a pooled explosion for callers below the combat layer (the player's ultimates).
class IExplosionSpawner {
public:
    virtual ~IExplosionSpawner() = default;
    // `templateGuid` names the explosion template in the catalog; a template that cannot be
    // loaded is logged by the pool and nothing goes off.
    virtual void SpawnExplosion(const std::string& templateGuid, float radius, float lifeTime,
                                float knockbackForce, IDamageable* owner, engine::Vector3 position,
                                int damage) = 0;
};

}  // namespace game
