/*
 * Throws a grenade at the current target in step with the throw animation. StartAttack stores the
 * throw in cachedUltimateAction_ and plays the clip; the throw event makes OnAnimationEvent run
 * it, GrenadeUltimateAttack sends the grenade along a tweened path of three hops, and Explode
 * deals the damage where it lands. engaged_ spans the time from start to throw: if Process clears
 * it on player input, the stored throw does nothing.
 */
#include "player/combat/UltimateGrenade.h"

#include <algorithm>
#include <string>

#include "config/balance/BalanceMath.h"
#include "config/records/UltimateKindConfigs.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IExplosionSpawner.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/PlayerCombatUltimate.h"
#include "ui/input/IInputService.h"

namespace game {

namespace {

constexpr float kFullThrowDistance = 7.2F;

engine::Vector3 RandomEuler() {
    return {engine::Random::Range(-180.0F, 180.0F), engine::Random::Range(-180.0F, 180.0F),
            engine::Random::Range(-180.0F, 180.0F)};
}

}  // namespace

// Both values grow with the distance up to kFullThrowDistance and then stay level: 3.6 units give
// k = 0.5 and so 1.05 and 2.6, while 7.2 and beyond give 2.0 and 5.0. The added constants keep a
// throw at zero distance from having no duration or height.
GrenadeFlight GrenadeFlight::Over(float distance) {
    const float k = std::min(distance / kFullThrowDistance, 1.0F);
    return {1.9F * k + 0.1F, 4.8F * k + 0.2F};
}

UltimateGrenade::UltimateGrenade(PlayerCombatUltimate& ultimate) : UltimateAction(ultimate) {
    PlayerAnimation* animation = ultimate.AnimationPlugin();
    if (animation != nullptr && animation->AnimationEvents() != nullptr) {
        animationEvents_ =
            engine::ScopedSubscription(animation->AnimationEvents()->OnEvent,
                                       [this](const std::string& name) { OnAnimationEvent(name); });
    }
}

bool UltimateGrenade::Serves(const UltimateWeaponConfig& config) const {
    return dynamic_cast<const GrenadeUltimateWeaponConfig*>(&config) != nullptr;
}

bool UltimateGrenade::InputHeld() const {
    const IInputService* input = ultimate_.Services().input;
    return input != nullptr && input->InputExists();
}

void UltimateGrenade::Process() {
    // Input during the wind-up cancels the throw but leaves activated_ alone, so the ultimate
    // stays armed.
    if (engaged_ && InputHeld()) {
        engaged_ = false;
    }
    if (engine::Transform* holder = ultimate_.UltimateWeaponHolder()) {
        holder->gameObject()->SetActive(activated_);
    }
    PlayerCombat* combat = ultimate_.PlayerCombatPlugin();
    // The regular weapon is hidden while the ultimate is armed and shown otherwise, but only in
    // combat; outside it this code leaves the view's state alone.
    if (combat != nullptr && combat->InCombat()) {
        if (CombatWeaponView* view = combat->WeaponView()) {
            view->gameObject()->SetActive(!activated_);
        }
    }
}

bool UltimateGrenade::CanBeUsed() {
    PlayerCombat* combat = ultimate_.PlayerCombatPlugin();
    return !InputHeld() && combat != nullptr && combat->Vision().CurrentTargetInCombatRange();
}

void UltimateGrenade::StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart) {
    // A start during the wind-up is ignored, so it cannot replace the throw already waiting for
    // its event.
    if (engaged_) {
        return;
    }
    const auto* grenade = dynamic_cast<const GrenadeUltimateWeaponConfig*>(&config);
    if (grenade == nullptr) {
        return;
    }
    config_ = &config;
    engaged_ = true;
    if (PlayerCombat* combat = ultimate_.PlayerCombatPlugin()) {
        // Turned at once, not over several frames, so the player faces the target when the clip
        // begins.
        combat->Vision().ProcessLookAtTarget(true);
    }
    // engaged_ is tested when the event arrives, since the throw may have been cancelled
    // meanwhile; onStart is called only then, so a cancelled throw never reports a start. The
    // configuration is captured as a pointer and has to outlive the clip.
    cachedUltimateAction_ = [this, grenade, onStart] {
        if (!engaged_) {
            return;
        }
        if (onStart) {
            onStart();
        }
        GrenadeUltimateAttack(*grenade);
    };
    PlayerAnimation* animation = ultimate_.AnimationPlugin();
    if (animation == nullptr || grenade->attackAnimation.clip.Get() == nullptr) {
        // Without a throw clip no event would ever come: throw at once.
        OnAnimationEvent(kThrowEvent);
        return;
    }
    animation->PlaySingleAnimation(grenade->attackAnimation, {}, false, 0.0F);
}

void UltimateGrenade::OnAnimationEvent(const std::string& name) {
    if (name != kThrowEvent || !cachedUltimateAction_) {
        return;
    }
    // Taken out and cleared before it runs, so a second throw event finds nothing, and an action
    // stored during the call is not wiped afterwards.
    const std::function<void()> pending = std::move(cachedUltimateAction_);
    cachedUltimateAction_ = nullptr;
    pending();
}

void UltimateGrenade::CallOff() {
    activated_ = false;
    engaged_ = false;
}

void UltimateGrenade::GrenadeUltimateAttack(const GrenadeUltimateWeaponConfig& config) {
    PlayerCombat* combat = ultimate_.PlayerCombatPlugin();
    PlayerBehaviour* player = ultimate_.Player();
    if (combat == nullptr || player == nullptr) {
        CallOff();
        return;
    }
    PlayerCombatVision& vision = combat->Vision();
    // The target can be lost during the wind-up, so the closest enemy is tried before giving up.
    if (vision.CurrentTarget() == nullptr) {
        vision.TryTargetClosestEnemy();
    }
    IDamageable* target = vision.CurrentTarget();
    if (target == nullptr || target->GetTransform() == nullptr) {
        CallOff();
        return;
    }
    // The checks up to here leave through CallOff before RegisterUltimateUsed, so a throw that
    // cannot happen is not registered as used.
    const engine::Template* prefab = ultimate_.LoadTemplate(config.grenadePrefab);
    if (prefab == nullptr || config.explosionPrefab.empty()) {
        engine::log::Error("[UltimateGrenade] The ultimate \"" + config.Id +
                           "\" has no grenade or explosion template; nothing is thrown");
        CallOff();
        return;
    }
    // The landing point is fixed now; the grenade does not follow a target that moves on.
    const engine::Vector3 end = target->GetTransform()->Position();
    CallOff();
    ultimate_.RegisterUltimateUsed(0.0F, 0.0F);

    const engine::Vector3 from = player->transform()->Position();
    engine::InstantiateOptions options;
    options.position = from + engine::Vector3{0.0F, 1.0F, 0.0F};
    options.rotation = engine::Quaternion::Euler(RandomEuler());
    engine::GameObject* grenade = ultimate_.Instantiate(*prefab, options);
    if (grenade == nullptr) {
        return;
    }
    if (ISounds* sounds = ultimate_.Services().sounds) {
        sounds->PlayAt(config.throwSound, grenade->transform()->Position());
    }
    const engine::Vector3 offset = end - from;
    const float distance = offset.Magnitude();
    // With the target at the player's own position there is no direction to divide out; zero lets
    // all three hops end at the target point.
    const engine::Vector3 dir = distance <= 1e-5F ? engine::Vector3::zero : offset / distance;
    const GrenadeFlight flight = GrenadeFlight::Over(distance);
    const float d = flight.duration;
    const float h = flight.jumpHeight;
    const bool curved = !config.grenadeEase.Keys().empty();
    if (!curved && !linearEaseLogged_) {
        // The flag limits the warning to one per action, not one per throw.
        linearEaseLogged_ = true;
        engine::log::Warning("[UltimateGrenade] The ultimate \"" + config.Id +
                             "\" has no grenadeEase; its grenade jumps linearly");
    }
    engine::Transform& body = *grenade->transform();
    const engine::Vector3 startEuler = body.EulerAngles();
    const auto jump = [&](const engine::Vector3& to, float power, float time) {
        engine::Tween tween = engine::DoJump(body, to, power, 1, time);
        if (curved) {
            tween.SetEase(config.grenadeEase);
        } else {
            tween.SetEase(engine::Ease::Linear);
        }
        return tween;
    };
    const float factor = engine::Random::Range(3.0F, 5.0F);
    // Each axis lies between (-180 + 50) * 5 = -650 and (180 + 50) * 5 = 1150 degrees, so most
    // throws tumble and the direction varies.
    const engine::Vector3 spin = (RandomEuler() + engine::Vector3{50.0F, 50.0F, 50.0F}) * factor;
    engine::Sequence sequence = engine::TweenManager::Current().CreateSequence();
    // Each Append starts a stage and the Join after it runs the hop alongside the rotation. The
    // stages take a half, a quarter and a quarter of the time and end one unit short, half a unit
    // short and on the target: with 2 seconds and height 5, hops of 1, 0.5 and 0.5 seconds with
    // powers 5, 1.25 and 0.625.
    sequence
        .Append(engine::DoRotate(body, spin, d * 0.5F, engine::RotateMode::WorldAxisAdd)
                    .SetEase(engine::Ease::Linear))
        .Join(jump(end - dir, h, d * 0.5F))
        .Append(engine::DoRotate(body, startEuler + RandomEuler(), d * 0.25F)
                    .SetEase(engine::Ease::Linear))
        .Join(jump(end - dir * 0.5F, h * 0.25F, d * 0.25F))
        .Append(engine::DoRotate(body, startEuler + RandomEuler(), d * 0.25F)
                    .SetEase(engine::Ease::Linear))
        .Join(jump(end, h * 0.125F, d * 0.25F));
    const engine::Ref<engine::GameObject> alive(grenade);
    // The callback runs later and uses both the grenade and this action, so it checks that each
    // still exists. `config` is captured by reference and must outlive the flight.
    sequence.SetEase(engine::Ease::Linear)
        .SetLink(grenade->Watch())
        .OnComplete([this, &config, alive, self = lifetime_.Watch()] {
            if (engine::GameObject* landed = alive.Get(); landed != nullptr && !self.Expired()) {
                Explode(config, *landed);
            }
        });
}

void UltimateGrenade::Explode(const GrenadeUltimateWeaponConfig& config,
                              engine::GameObject& grenade) {
    // Read before Destroy, as the sound and the explosion still need the place.
    const engine::Vector3 at = grenade.transform()->Position();
    grenade.Destroy();
    const UltimateServices& services = ultimate_.Services();
    // Powerup and equipment bonuses are read at the landing, so a change during the flight counts.
    const float powerup = ultimate_.DamagePowerupMultiplier();
    const int base = ultimate_.WeaponDamage(config);
    // Rounded here and again after the explosion bonus: base 5 with a powerup of 1.5 is 7.5, so 8,
    // and a bonus of 25 percent makes it 10. The area bonus scales the radius alike, from 4 to 5
    // at 25 percent.
    const int damage = balance::RoundHalfEven(powerup * static_cast<float>(base));
    if (services.sounds != nullptr) {
        services.sounds->PlayAt(config.explodeSound, at);
    }
    const float area =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedExplosionArea));
    const float extra =
        ultimate_.EquippedBonus(static_cast<int>(EquipmentBonus::IncreasedExplosionDamage));
    if (services.explosions != nullptr) {
        services.explosions->SpawnExplosion(
            config.explosionPrefab, config.radius * (1.0F + area / 100.0F), config.lifetime,
            config.knockbackForce, ultimate_.Player(), at,
            balance::RoundHalfEven(static_cast<float>(damage) * (1.0F + extra / 100.0F)));
    }
}

}  // namespace game
