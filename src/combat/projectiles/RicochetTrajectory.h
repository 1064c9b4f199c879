#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IProjectileTrajectory.h"
#include "combat/projectiles/ImpactHandlers.h"
#include "engine/core/Event.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace engine {
class Bounds;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// Flies level and bounces off the ricochet walls (layer 17) until its last allowed contact,
// where it stops and raises OnDisposed. Every wall contact and every trigger entry on the
// affected layers is an impact; triggers do not count as bounces. A projectile whose own
// collider is a trigger bounces where it enters a solid wall.
class RicochetTrajectory final : public ActorComponent,
                                 public IProjectileTrajectory,
                                 public IProcessable,
                                 public engine::ICollisionHandler,
                                 public engine::ITriggerHandler {
public:
    static constexpr int kRicochetLayer = 17;

    engine::LayerMask affectedLayers = 0;
    int ricochetAmount = 0;
    float speed = 1.0F;

    engine::Event<> OnDisposed;

    static void Describe(engine::Schema<RicochetTrajectory>& s);

    void Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                  int damage) override;
    void Process(float& deltaTime) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    int HitsCount() const { return hitsCount_; }
    const engine::Vector3& Velocity() const { return velocity_; }

protected:
    void Awake() override;

private:
    void Bounce(engine::Collider& wall, const engine::Vector3& normal,
                const engine::Vector3& point);
    static engine::Vector3 FaceNormal(const engine::Bounds& box, const engine::Vector3& point);

    int damage_ = 0;
    int hitsCount_ = 0;
    engine::Vector3 velocity_;
    engine::Rigidbody* rigidbody_ = nullptr;
    IDamageable* owner_ = nullptr;
    ImpactHandlers impactHandlers_;
};

}  // namespace game
