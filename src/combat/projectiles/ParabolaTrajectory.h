#pragma once

#include "assets/AssetReference.h"
#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IProjectileTrajectory.h"
#include "combat/projectiles/ImpactHandlers.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace game {

class DamageZoneIndicator;
class IIndicatorsService;

// Lobs the projectile in one arc to the target point once the landing zone shows (the zone
// fills over the flight time), facing along its path, and impacts where it lands. Pooled in
// mid-air it stops there and impacts nothing.
class ParabolaTrajectory final : public ActorComponent, public IProjectileTrajectory {
public:
    AssetReference indicatorRef;
    float jumpPowerMultiplier = 1.0F;
    float flyTimeMultiplier = 1.0F;
    float radius = 1.0F;

    static void Describe(engine::Schema<ParabolaTrajectory>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService) {
        indicatorsService_ = &indicatorsService;
    }

    void Activate(IDamageable* owner, const TargetPositionRequest& targetRequest,
                  int damage) override;

    bool InFlight() const { return jump_.IsActive(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static engine::Task<void> FlyWhenShown(engine::Ref<ParabolaTrajectory> self, int launch,
                                           engine::Task<DamageZoneIndicator*> shown,
                                           engine::Vector3 target, float height, float time);
    void Fly(const engine::Vector3& target, float height, float time);

    int launch_ = 0;
    int damage_ = 0;
    IDamageable* owner_ = nullptr;
    engine::Vector3 velocity_;
    engine::Tween jump_;
    ImpactHandlers impactHandlers_;
    IIndicatorsService* indicatorsService_ = nullptr;
};

}  // namespace game
