/*
 * Runs the drone from its pop-in to its removal. Start scales it up and begins the idle clip;
 * ShootPosition takes a laser from the pool, starts the shoot clip and sets two timers, one that
 * returns to idle and one that works out where to face, while Update does the turning.
 * idlePending_ tells Update which way to look: when set, toward the last target, otherwise where
 * the player faces. StopDrone sets killed_, which ends turning, idling and a pending second shot,
 * and leads on to Sink and the object's destruction.
 */
#include "player/combat/Drone.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/pools/GameObjectPool.h"
#include "config/records/UltimateKindConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/DroneLaser.h"
#include "world/lights/LightSource.h"

namespace game {

namespace {

constexpr float kTurnSpeed = 5.0F;
// Seconds, used twice: from the stop to the sinking and from there to the destruction, about 6 s
// in all.
constexpr float kFallApart = 3.0F;
constexpr float kSinkDepth = 2.0F;
constexpr float kSinkTime = 2.0F;

engine::Vector3 RandomTorque() {
    return {engine::Random::Range(-180.0F, 180.0F), engine::Random::Range(-180.0F, 180.0F),
            engine::Random::Range(-180.0F, 180.0F)};
}

}  // namespace

void Drone::Describe(engine::Schema<Drone>& s) {
    s.Field("projectilePool", &Drone::projectilePool);
    s.Field("myBody", &Drone::myBody);
    s.Field("myCollider", &Drone::myCollider);
    s.Field("lineRenderer", &Drone::lineRenderer);
    s.Field("shootVfx", &Drone::shootVfx);
    s.Field("deathVfx", &Drone::deathVfx);
    s.Field("turnOffOnDeath", &Drone::turnOffOnDeath);
    s.Field("partBodies", &Drone::partBodies);
    s.Field("animancer", &Drone::animancer);
    s.Field("idleAnimation", &Drone::idleAnimation);
    s.Field("shootAnimation", &Drone::shootAnimation);
    s.Field("myLightSource", &Drone::myLightSource);
}

void Drone::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Drone::Construct);
}

void Drone::Play(const std::string& sound) {
    if (sounds_ != nullptr) {
        sounds_->PlayAt(sound, transform()->Position());
    }
}

void Drone::Start() {
    transform()->SetLocalScale(engine::Vector3::zero);
    tweens_.push_back(
        engine::DoScale(*transform(), 1.0F, 0.4F).SetEase(engine::Ease::OutBack).SetLink(Watch()));
    if (engine::SphereCollider* collider = myCollider.Get()) {
        collider->SetEnabled(false);
    }
    if (config_ != nullptr) {
        Play(config_->droneStartSound);
    }
    PlayIdle();
}

// Ends the shoot phase even when there is no idle clip: clearing idlePending_ is what lets Update
// follow the player again.
void Drone::PlayIdle() {
    idlePending_ = false;
    if (killed_) {
        return;
    }
    engine::AnimationPlayer* player = animancer.Get();
    if (player != nullptr && idleAnimation.clip.Get() != nullptr) {
        player->Play(idleAnimation);
    }
}

void Drone::Update() {
    if (killed_) {
        return;
    }
    engine::Vector3 wanted = targetForward_;
    if (!idlePending_) {
        const PlayerBehaviour* player = PlayerBehaviour::Instance();
        wanted = player != nullptr ? player->transform()->Forward() : transform()->Forward();
    }
    const engine::Vector3 forward = transform()->Forward();
    // Closes a share of the gap each frame: at 0.02 s a frame the share is 0.1, and from 0.2 s on
    // it is clamped to 1, so a slow frame cannot overshoot.
    const engine::Vector3 turned =
        forward +
        (wanted - forward) * std::clamp(engine::Time::DeltaTime() * kTurnSpeed, 0.0F, 1.0F);
    // Opposite directions at a share of 0.5 cancel to a zero vector, which cannot be normalised;
    // the old heading then stays for this frame.
    if (turned.Magnitude() > 1e-5F) {
        transform()->SetForward(turned.Normalized());
    }
}

void Drone::ShootTwice(IDamageable* owner, IDamageable& target, std::int32_t damagePerLaser) {
    ShootPosition(owner, target, damagePerLaser);
    engine::GameObject* targetObject = target.GetGameObject();
    // The delayed shot keeps the target's address but uses it only while this reference shows that
    // its object still exists.
    const engine::Ref<engine::GameObject> targetAlive(targetObject);
    IDamageable* aimed = &target;
    tweens_.push_back(engine::TweenManager::Current()
                          .DelayedCall(
                              kSecondShotDelay,
                              [this, owner, aimed, targetAlive, damagePerLaser] {
                                  if (!killed_ && targetAlive) {
                                      ShootPosition(owner, *aimed, damagePerLaser);
                                  }
                              },
                              true)
                          .SetLink(Watch()));
}

// Without a pool, or a laser from it, the shot deals no damage, yet the effect, clip, sound and
// turn still follow.
void Drone::ShootPosition(IDamageable* owner, IDamageable& target, std::int32_t damage) {
    GameObjectPool* pool = projectilePool.Get();
    if (DroneLaser* laser = pool != nullptr ? pool->Take<DroneLaser>() : nullptr) {
        // A laser the pool had to copy is made beside one in flight: it leaves from the pool.
        laser->transform()->SetParent(pool->transform(), false);
        laser->transform()->SetLocalPosition(engine::Vector3::zero);
        // Setup takes the current parent as both the starting pose and the place to return to, so
        // the parenting above must come first.
        laser->Setup(owner, target, damage);
    }
    if (engine::ParticleSystem* vfx = shootVfx.Get()) {
        vfx->Play(true);
    }
    engine::AnimationPlayer* player = animancer.Get();
    if (player != nullptr && shootAnimation.clip.Get() != nullptr) {
        player->Play(shootAnimation);
    }
    if (config_ != nullptr) {
        Play(config_->droneShootSound);
    }
    // A second shot replaces the first one's timers: with a 0.5 s clip the first would otherwise
    // return to idle at 0.5 s, while the clip played again at 0.15 s runs until 0.65 s.
    idleTimer_.Kill();
    aimTimer_.Kill();
    idlePending_ = true;
    const float clip = shootAnimation.MaximumDuration();
    // A clip length that is not finite counts as 0, so idle follows almost at once instead of
    // never.
    idleTimer_ = engine::TweenManager::Current()
                     .DelayedCall(
                         std::isfinite(clip) ? clip : 0.0F, [this] { PlayIdle(); }, true)
                     .SetLink(Watch());
    const engine::Ref<engine::GameObject> targetAlive(target.GetGameObject());
    IDamageable* aimed = &target;
    aimTimer_ = engine::TweenManager::Current()
                    .DelayedCall(
                        0.0F,
                        [this, targetAlive, aimed] {
                            if (!targetAlive || aimed->GetTransform() == nullptr) {
                                return;
                            }
                            engine::Vector3 flat =
                                aimed->GetTransform()->Position() - transform()->Position();
                            // Dropping the height keeps the drone level: an offset of (3, -2, 4)
                            // becomes (3, 0, 4) and then (0.6, 0, 0.8). A target straight below
                            // leaves the older direction in place.
                            flat.y = 0.0F;
                            if (flat.Magnitude() > 1e-5F) {
                                targetForward_ = flat.Normalized();
                            }
                        },
                        true)
                    .SetLink(Watch());
}

void Drone::StopDrone() {
    if (killed_) {
        return;
    }
    if (engine::SphereCollider* collider = myCollider.Get()) {
        collider->SetEnabled(true);
    }
    killed_ = true;
    if (engine::Rigidbody* body = myBody.Get()) {
        body->SetKinematic(false);
        body->AddForce(engine::Vector3::up * (1.2F * body->Mass()), engine::ForceMode::Impulse);
        body->AddTorque(RandomTorque(), engine::ForceMode::Impulse);
    }
    if (engine::ParticleSystem* vfx = deathVfx.Get()) {
        vfx->Play(true);
    }
    if (config_ != nullptr) {
        Play(config_->droneStopSound);
    }
    for (const engine::Ref<engine::ParticleSystem>& particles : turnOffOnDeath) {
        if (engine::ParticleSystem* system = particles.Get()) {
            system->gameObject()->SetActive(false);
        }
    }
    const engine::Vector3 at = transform()->Position();
    for (const engine::Ref<engine::Rigidbody>& part : partBodies) {
        if (engine::Rigidbody* body = part.Get()) {
            // Parts are freed from the drone before the push, so they fall on their own instead of
            // following its transform.
            body->transform()->SetParent(nullptr, true);
            body->SetKinematic(false);
            body->AddTorque(RandomTorque(), engine::ForceMode::Impulse);
            body->AddExplosionForce(1.0F, at, 2.0F);
        }
    }
    if (engine::AnimationPlayer* player = animancer.Get()) {
        player->StopAll();
    }
    idleTimer_.Kill();
    aimTimer_.Kill();
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetEnabled(false);
    }
    if (LightSource* light = myLightSource.Get()) {
        light->Disable();
    }
    tweens_.push_back(engine::TweenManager::Current()
                          .DelayedCall(kFallApart, [this] { Sink(); })
                          .SetLink(Watch()));
}

void Drone::Sink() {
    // The bodies turn kinematic so that physics does not work against the downward tween, and the
    // parts become children again to sink and be destroyed with the drone.
    if (engine::Rigidbody* body = myBody.Get()) {
        body->SetKinematic(true);
    }
    for (const engine::Ref<engine::Rigidbody>& part : partBodies) {
        if (engine::Rigidbody* body = part.Get()) {
            body->SetKinematic(true);
            body->transform()->SetParent(transform(), true);
        }
    }
    // From a height of 1.5 it moves to -0.5 in 2 s, which is done before the destruction 3 s from
    // now.
    const float to = transform()->Position().y - kSinkDepth;
    tweens_.push_back(engine::DoMoveY(*transform(), to, kSinkTime)
                          .SetEase(engine::Ease::Linear)
                          .SetLink(Watch()));
    gameObject()->DestroyAfter(kFallApart);
}

// The pending callbacks capture this object, so none may outlive it.
void Drone::OnDestroy() {
    for (engine::Tween& tween : tweens_) {
        tween.Kill();
    }
    idleTimer_.Kill();
    aimTimer_.Kill();
}

}  // namespace game
