#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IProjectileTrajectory.h"
#include "combat/projectiles/ImpactHandlers.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/schema/Schema.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

// Flies straight under physics, parallel to the line from its owner to the target point, and
// reports every contact and trigger entry on the affected layers as an impact. It never stops
// itself: its handlers or its lifetime do.
class ForwardTrajectory final : public ActorComponent,
                                public IProjectileTrajectory,
                                public engine::ICollisionHandler,
                                public engine::ITriggerHandler {
public:
    engine::LayerMask affectedLayers = 0;
    float speed = 1.0F;

    static void Describe(engine::Schema<ForwardTrajectory>& s);

    void Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                  int damage) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    const engine::Vector3& Velocity() const { return velocity_; }

protected:
    void Awake() override;

private:
    void Impact(engine::GameObject& hit, const engine::Vector3& at) const;

    int damage_ = 0;
    engine::Vector3 velocity_;
    engine::Rigidbody* rigidbody_ = nullptr;
    ImpactHandlers impactHandlers_;
    IDamageable* owner_ = nullptr;
};

}  // namespace game
