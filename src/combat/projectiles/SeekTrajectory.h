#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IProjectileTrajectory.h"
#include "combat/projectiles/ImpactHandlers.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class IProjectilePool;

// Leaves along its owner's facing, then homes on the followed transform with a sideways
// weave until it touches something on the affected layers or its lifetime runs out (an
// impact with damage 0 and no object). On impact it goes back to the pool first and then runs
// its handlers. Without a live target it flies straight on.
class SeekTrajectory final : public ActorComponent,
                             public IProjectileTrajectory,
                             public IProcessable,
                             public engine::ITriggerHandler {
public:
    engine::LayerMask affectedLayers = 0;
    float lifetime = 5.0F;
    float initialSpeed = 1.0F;
    float seekSpeed = 1.0F;
    float rotationSpeed = 1.0F;
    float forwardDuration = 0.0F;
    float noiseFrequency = 0.0F;
    float noiseMagnitude = 0.0F;

    static void Describe(engine::Schema<SeekTrajectory>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool);

    void Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                  int damage) override;
    void Process(float& deltaTime) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Home(float frameTime);
    void Impact(const HitInfo& hitInfo);

    engine::Rigidbody* rigidbody_ = nullptr;
    int damage_ = 0;
    float timelapsed_ = 0.0F;
    float lifetimeTimelapsed_ = 0.0F;
    float noiseTimelapsed_ = 0.0F;
    ImpactHandlers impactHandlers_;
    IDamageable* owner_ = nullptr;
    engine::Ref<engine::Transform> targetTransform_;
    IProjectilePool* projectilePool_ = nullptr;
};

}  // namespace game
