/*
 * Chains three clips through animation events: the prepare clip's completion starts the volleys,
 * each event in the loop clip fires one, and the last volley plays the end clip. The target is
 * fixed in OnStart and checked again for each projectile. Movement is held from the start until
 * OnEnd, which also stops the looping effect if the run was cut short.
 */
#include "combat/ai/abilities/SpitRainAbilityNode.h"

#include "assets/AssetReference.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

namespace {
const engine::Vector3 kMouthOffset{0.0F, 1.0F, 0.0F};
}  // namespace

void SpitRainAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpitRainAbilityNode::Construct);
}

void SpitRainAbilityNode::Construct(IProjectilePool& projectilePool,
                                    engine::SoundEventLibrary& sounds, IPooledEffects& effects) {
    projectilePool_ = &projectilePool;
    sounds_ = &sounds;
    effects_ = &effects;
}

void SpitRainAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        movement_.Fetch(*view);
        combat_ = view->Get<ICombat>();
    }
}

void SpitRainAbilityNode::OnStart() {
    AbilityNode::OnStart();
    createdProjectiles_ = 0;
    const SpitRainEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // Taken once for the run: a later change of combat target does not redirect the rain to the
    // new one but sends it to the origin.
    target_ = combat_ != nullptr ? combat_->Target() : nullptr;
    movement_.Hold();
    IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareAnimation);
    if (handler == nullptr) {
        return;  // no clips, no events: it runs until the tree ends it
    }
    handler->OnComplete([this] { StartVolleys(); });
}

void SpitRainAbilityNode::StartVolleys() {
    if (Config() == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // The effect starts where the enemy stands at this moment; with no key set, rageVfx_ stays
    // null and StopRage does nothing.
    if (effects_ != nullptr && !Config()->rageVfx.Empty()) {
        rageVfx_ = effects_->PlayPooled(Config()->rageVfx.Key(),
                                        AbilityOwner()->transform()->Position(), nullptr);
    }
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(Config()->loopAnimation);
        handler != nullptr) {
        handler->OnEvent(RAIN_SPIT_EVENT, [this] { Volley(); });
    }
}

bool SpitRainAbilityNode::TargetPosition(engine::Vector3& position) const {
    const bool kept = target_ != nullptr && combat_ != nullptr && combat_->Target() == target_ &&
                      target_->GetTransform() != nullptr;
    position = kept ? target_->GetTransform()->Position() : engine::Vector3::zero;
    return kept;
}

void SpitRainAbilityNode::Volley() {
    const SpitRainEnemyAbilityConfig* config = Config();
    // An event that arrives once the run is no longer in progress must not fire another volley.
    if (config == nullptr || AbilityOwner() == nullptr ||
        StoredStatus() != engine::behaviour::TaskStatus::Running) {
        return;
    }
    IActorStats* stats = AbilityOwner()->Stats();
    const int damage = stats != nullptr ? stats->GetDamage(config->damageMultiplier) : 0;
    const engine::Vector3 start = AbilityOwner()->transform()->Position() + kMouthOffset;
    for (int i = 0; i < config->projectilePerShot; ++i) {
        engine::Vector3 point;
        if (TargetPosition(point)) {
            // Scatter applies only around a kept target. The radius scales a random vector and the
            // height is dropped: u = (0.5, 0.7, -0.2) with r = 4 shifts the point by (2, 0, -0.8).
            // As u can be short, a point can lie nearer than spreadRadius.x.
            const engine::Vector3 u = engine::Random::InsideUnitSphere();
            const float r = engine::Random::Range(config->spreadRadius.x, config->spreadRadius.y);
            point += engine::Vector3{u.x * r, 0.0F, u.z * r};
        }
        if (projectilePool_ != nullptr) {
            projectilePool_
                ->TakeProjectile(AssetReference(config->projectilePrefab.Key()),
                                 AbilityOwner()->Owner(), start, TargetPositionRequest(point),
                                 damage)
                .Forget();
        }
        AbilitySounds::PlayAt(sounds_, config->spitSound, start);
    }
    // Counts volleys, not single projectiles: projectileCount 4 with projectilePerShot 3 means 4
    // volleys of 3, 12 in all. The test follows the volley, so a count of 0 still fires one.
    ++createdProjectiles_;
    if (createdProjectiles_ >= config->projectileCount) {
        // Success does not wait for the end clip.
        AbilityOwner()->PlayAnimation(config->endAnimation);
        StopRage();
        ThrowSuccess();
    }
}

void SpitRainAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    target_ = nullptr;
    movement_.Release();
    StopRage();  // an aborted rain leaves no looping rage behind
}

void SpitRainAbilityNode::StopRage() {
    if (rageVfx_ != nullptr) {
        rageVfx_->Stop();
        // Dropping the pointer makes the second call, from OnEnd after a finished rain, do
        // nothing.
        rageVfx_.reset();
    }
}

}  // namespace game
