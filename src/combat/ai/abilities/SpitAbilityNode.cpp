/*
 * Shares one spit sequence between two nodes: SpitAbilityBase runs it, and the subclasses supply
 * the start check and the aim point. OnStart holds movement, turns the body and plays a clip; the
 * clip's event calls Spit, which requests the projectile; OnUpdate waits for that request and
 * reports success. OnEnd drops the request and releases movement.
 */
#include "combat/ai/abilities/SpitAbilityNode.h"

#include <algorithm>

#include "assets/AssetReference.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {
// A world-space offset, not turned with the body.
const engine::Vector3 kMouthOffset{0.0F, 1.0F, 0.0F};
}  // namespace

void SpitAbilityBase::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SpitAbilityBase::Construct);
}

void SpitAbilityBase::Construct(IProjectilePool& projectilePool,
                                engine::SoundEventLibrary& sounds) {
    projectilePool_ = &projectilePool;
    sounds_ = &sounds;
}

void SpitAbilityBase::OnAwake() {
    AbilityNode::OnAwake();
    if (ActorView* view = GetActorView(); view != nullptr) {
        movement_.Fetch(*view);
        combat_ = view->Get<ICombat>();
    }
}

void SpitAbilityBase::OnStart() {
    AbilityNode::OnStart();
    launching_ = {};
    launched_ = false;
    const SpitEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    // Both refusals come before the hold, so a refused start neither holds movement nor turns the
    // body.
    if (config->attackAnimations.empty()) {
        engine::log::Error("Spit ability " + config->name + " has no spit clips");
        ThrowFailure();
        return;
    }
    if (!CanStart()) {
        ThrowFailure();
        return;
    }
    movement_.Hold();
    engine::Transform& self = *AbilityOwner()->transform();
    // An aim point on the enemy's own position gives no direction to normalise, so the facing is
    // then left as it is.
    if (engine::Vector3 point; Aim(point) && (point - self.Position()).Magnitude() > 1e-5F) {
        self.SetForward((point - self.Position()).Normalized());
    }
    const auto& clips = config->attackAnimations;
    const auto& clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    if (IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(clip); handler != nullptr) {
        handler->OnEvent(SPIT_EVENT, [this] { Spit(); });
    }
}

void SpitAbilityBase::Spit() {
    const SpitEnemyAbilityConfig* config = Config();
    engine::Vector3 point;
    // Aim is asked again here, so a target that moved during the clip is spat at where it is now,
    // while the body keeps the facing set at the start.
    if (config == nullptr || AbilityOwner() == nullptr || projectilePool_ == nullptr ||
        !Aim(point)) {
        return;  // nothing thrown; the run goes on until the tree ends it
    }
    IActorStats* stats = AbilityOwner()->Stats();
    launching_ = projectilePool_->TakeProjectile(
        AssetReference(config->projectilePrefab.Key()), AbilityOwner()->Owner(),
        AbilityOwner()->transform()->Position() + kMouthOffset, TargetPositionRequest(point),
        stats != nullptr ? stats->GetDamage(config->damageMultiplier) : 0);
    launched_ = true;
}

TaskStatus SpitAbilityBase::OnUpdate() {
    // The sound follows the finished request, not the clip event. launched_ is set only in Spit,
    // after config and owner were checked, and the dereferences below rely on that.
    if (launched_ && launching_.IsDone()) {
        launched_ = false;
        AbilitySounds::PlayAt(sounds_, Config()->spitSound,
                              AbilityOwner()->transform()->Position());
        ThrowSuccess();
    }
    return AbilityNode::OnUpdate();
}

void SpitAbilityBase::OnEnd() {
    AbilityNode::OnEnd();
    launching_ = {};
    launched_ = false;
    movement_.Release();
}

bool SpitAbilityNode::CanStart() {
    if (CombatPart() == nullptr || CombatPart()->Target() == nullptr) {
        engine::log::Error("Spit ability " + Config()->name + " started without a target");
        return false;
    }
    return true;
}

bool SpitAbilityNode::Aim(engine::Vector3& point) {
    IDamageable* target = CombatPart() != nullptr ? CombatPart()->Target() : nullptr;
    const engine::Transform* at = target != nullptr ? target->GetTransform() : nullptr;
    if (at == nullptr) {
        return false;
    }
    const engine::Vector3 from = AbilityOwner()->transform()->Position();
    const engine::Vector3 toTarget = at->Position() - from;
    // With a maximum of 10, a target 14 away gives a point 10 along the line to it, and one 6 away
    // gives the target's own position.
    const float reach = std::min(Config()->Range().y, toTarget.Magnitude());
    point = from + toTarget.Normalized() * reach;
    return true;
}

bool SpitInPositionAbilityNode::Aim(engine::Vector3& point) {
    // Read at both the start and the event, so a change in between moves the point but not the
    // facing.
    point = position.Value();
    return true;
}

}  // namespace game
