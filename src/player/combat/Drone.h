#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace game {

class DroneUltimateWeaponConfig;
class GameObjectPool;
class IDamageable;
class ISounds;
class LightSource;

// The flying turret of the drone ultimate: it fires pooled lasers where the action tells it,
// turns toward its last target for the length of the shoot clip and otherwise with the player,
// and when stopped it falls apart, sinks and is gone a few seconds later.
class Drone final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kSecondShotDelay = 0.15F;

    engine::Ref<GameObjectPool> projectilePool;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Ref<engine::SphereCollider> myCollider;  // its body while it falls
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::ParticleSystem> shootVfx;
    engine::Ref<engine::ParticleSystem> deathVfx;
    std::vector<engine::Ref<engine::ParticleSystem>> turnOffOnDeath;
    std::vector<engine::Ref<engine::Rigidbody>> partBodies;
    engine::Ref<engine::AnimationPlayer> animancer;
    engine::ClipTransition idleAnimation;
    engine::ClipTransition shootAnimation;
    engine::Ref<LightSource> myLightSource;

    static void Describe(engine::Schema<Drone>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds) { sounds_ = &sounds; }

    void SetConfig(const DroneUltimateWeaponConfig& config) { config_ = &config; }
    // Fires one laser now and, 0.15 s of real time later while the drone lives, a second.
    void ShootTwice(IDamageable* owner, IDamageable& target, std::int32_t damagePerLaser);
    void ShootPosition(IDamageable* owner, IDamageable& target, std::int32_t damage);
    void StopDrone();
    bool Killed() const { return killed_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayIdle();
    void Sink();
    void Play(const std::string& sound);

    ISounds* sounds_ = nullptr;
    const DroneUltimateWeaponConfig* config_ = nullptr;
    bool killed_ = false;
    engine::Vector3 targetForward_ = engine::Vector3::forward;
    bool idlePending_ = false;
    engine::Tween idleTimer_;
    engine::Tween aimTimer_;
    std::vector<engine::Tween> tweens_;
};

}  // namespace game
