#pragma once

#include "combat/projectiles/TargetPositionRequest.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IDamageable;

// A pooled projectile. Activate hands the target and damage to it and raises OnActivated; its
// flight, impact and lifetime parts read them from here.
class Projectile : public engine::Component {
public:
    static void Describe(engine::Schema<Projectile>&) {}

    void Activate(IDamageable* owner, TargetPositionRequest targetRequest, int damage);

    IDamageable* Owner() const { return owner_; }
    const TargetPositionRequest& Target() const { return target_; }
    int Damage() const { return damage_; }

    engine::Event<> OnActivated;

private:
    IDamageable* owner_ = nullptr;
    TargetPositionRequest target_;
    int damage_ = 0;
};

}  // namespace game
