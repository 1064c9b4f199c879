#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/Team.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The actor a death refers to; objects that are no actors report none.
class ActorView;

// Anything the damage facade can hit: world objects, the player and enemies alike.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual engine::GameObject* GetGameObject() const = 0;
    virtual engine::Transform* GetTransform() const = 0;
    virtual bool Alive() const = 0;
    virtual game::Team Team() const = 0;
    virtual bool Invincible() const = 0;
    // Applies a hit that already went through the facade.
    virtual void TakeDamage(DamageArgs damageArgs) = 0;
    // While false the target is no valid choice for harvesting or attacks.
    virtual void SetDamageable(bool value) = 0;
    // A non-zero hit arrived (also while invincible).
    virtual engine::Event<const DamageArgs&>& OnDamageTaken() = 0;
    virtual engine::Event<ActorView*, const DamageArgs&>& OnDeath() = 0;
};

}  // namespace game
