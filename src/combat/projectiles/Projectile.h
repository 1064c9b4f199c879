#pragma once

#include "combat/projectiles/TargetPositionRequest.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IDamageable;
class IProjectileTrajectory;

// The launch entry of a pooled projectile: the pool places it and calls Activate, which hands
// owner, target and damage to the object's trajectory (the first part that is one) and then
// raises OnActivated. Without a trajectory nothing moves. What the pooled object does on
// arrival belongs to its impact handlers.
class Projectile : public engine::Component {
public:
    static void Describe(engine::Schema<Projectile>&) {}

    void Activate(IDamageable* owner, TargetPositionRequest targetRequest, int damage);

    IDamageable* Owner() const { return owner_; }
    // The owner's transform while the owner's object lives; null once it is gone.
    engine::Transform* OwnerTransform() const;
    // The last launch's request and damage.
    const TargetPositionRequest& Target() const { return target_; }
    int Damage() const { return damage_; }

    engine::Event<IDamageable*> OnActivated;

protected:
    void Awake() override;

private:
    IDamageable* owner_ = nullptr;
    engine::Ref<engine::Component> ownerPart_;
    IProjectileTrajectory* trajectory_ = nullptr;
    bool lookedUp_ = false;
    TargetPositionRequest target_;
    int damage_ = 0;
};

}  // namespace game
