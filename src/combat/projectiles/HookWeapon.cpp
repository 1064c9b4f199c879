/*
 * Throws a hook for an enemy ability and follows it until it is back. Shoot asks the pool for a
 * projectile and Receive stores it once the task is done. The flying HookAttachment reports its
 * hit through OnImpact, which runs the callback given to Shoot, and TargetPull or FailPull then
 * passes the return on to the attachment. ThrowLost tells a waiting caller that the throw failed.
 * One throw is tracked at a time: a new Shoot replaces the callback and the flags.
 */
#include "combat/projectiles/HookWeapon.h"

#include <exception>
#include <string>
#include <utility>

#include "assets/AssetReference.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/IAbilityOwner.h"
#include "combat/projectiles/HookAttachment.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void HookWeapon::Describe(engine::Schema<HookWeapon>& s) {
    s.Field("pivotPoint", &HookWeapon::pivotPoint);
    s.Field("hook", &HookWeapon::hook);
}

void HookWeapon::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HookWeapon::Construct);
}

void HookWeapon::OnInit(ActorView& actorView) {
    actorHealth_ = actorView.Get<IActorHealth>();
    if (actorHealth_ != nullptr) {
        // Covers a hook that has been delivered; one still loading at the death is handled at the
        // end of Receive.
        death_ = engine::ScopedSubscription(actorHealth_->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { PoolHook(); });
    }
}

engine::Transform* HookWeapon::PivotPoint() const {
    engine::Transform* pivot = pivotPoint.Get();
    // Falls back to the weapon's own transform, which lets Shoot use the result without a check.
    return pivot != nullptr ? pivot : transform();
}

void HookWeapon::Shoot(const HookEnemyAbilityConfig& config, IAbilityOwner& abilityOwner,
                       IDamageable& target, std::function<void()> onImpact) {
    onImpact_ = std::move(onImpact);
    // Both flags are set ahead of the request, so that they cannot overwrite what Receive reports
    // for this throw.
    awaitingImpact_ = true;
    loadFailed_ = false;
    if (projectilePool_ == nullptr || target.GetTransform() == nullptr) {
        return;
    }
    IActorStats* stats = abilityOwner.Stats();
    // Without stats the hook still flies, with a damage of 0.
    const int damage = stats != nullptr ? stats->GetDamage(config.damageMultiplier) : 0;
    engine::Vector3 aim = target.GetTransform()->Position();
    aim.y -= kAimLowering;
    auto take = projectilePool_->TakeProjectile(AssetReference(config.projectilePrefab.Key()),
                                                abilityOwner.Owner(), PivotPoint()->Position(),
                                                TargetPositionRequest(aim), damage);
    Receive(engine::Ref<HookWeapon>(this), std::move(take), config.name).Forget();
}

// Takes a Ref and a copy of the name, because the load may outlast both the weapon and the config
// they come from.
engine::Task<void> HookWeapon::Receive(engine::Ref<HookWeapon> self, engine::Task<Projectile*> take,
                                       std::string abilityName) {
    Projectile* delivered = nullptr;
    try {
        delivered = co_await take;
    } catch (const std::exception& error) {
        // The task is forgotten by Shoot, so no caller could catch this. The pointer stays null,
        // and the branch below marks the throw as failed.
        engine::log::Error("Hook ability " + abilityName + ": " + error.what());
    }
    // Resolved after the wait and not before, as the weapon may be gone by then.
    HookWeapon* weapon = self.Get();
    if (delivered == nullptr) {
        engine::log::Error("Hook ability " + abilityName + ": the hook projectile did not load");
        if (weapon != nullptr) {
            weapon->loadFailed_ = true;
        }
        co_return;
    }
    if (weapon == nullptr) {
        co_return;
    }
    weapon->projectile_ = delivered;
    weapon->hookAttachment_ = delivered->GetComponent<HookAttachment>();
    // Its enemy died while the pool was loading it: no one will pull it back.
    if (weapon->actorHealth_ != nullptr && !weapon->actorHealth_->Alive()) {
        weapon->PoolHook();
    }
}

void HookWeapon::PoolHook() {
    // An inactive projectile is already back, so a death after a finished pull returns nothing
    // twice.
    if (Projectile* thrown = projectile_.Get();
        thrown != nullptr && projectilePool_ != nullptr && thrown->gameObject()->ActiveSelf()) {
        projectilePool_->PutComponent(thrown);
    }
}

void HookWeapon::TargetPull(float duration) {
    // The attachment sits on the projectile's object, so the projectile's Ref is checked before
    // the attachment is used.
    if (hookAttachment_ != nullptr && projectile_.Get() != nullptr) {
        hookAttachment_->TargetPull(duration);
    }
}

void HookWeapon::FailPull() {
    if (hookAttachment_ != nullptr && projectile_.Get() != nullptr) {
        hookAttachment_->FailPull(nullptr);
    }
}

bool HookWeapon::ThrowLost() const {
    if (loadFailed_) {
        return true;
    }
    const Projectile* thrown = projectile_.Get();
    // A hook that goes inactive with its impact still awaited will report none. After an impact,
    // going inactive is the normal end of a pull and does not count.
    return awaitingImpact_ && thrown != nullptr && !thrown->gameObject()->ActiveSelf();
}

void HookWeapon::OnImpact(const game::HitInfo& hookResult) {
    hitInfo_ = hookResult;
    // Cleared, like the hit is stored, before the callback, which may already ask ThrowLost or
    // start a pull.
    awaitingImpact_ = false;
    if (onImpact_) {
        onImpact_();
    }
}

void HookWeapon::Show() {
    if (engine::GameObject* model = hook.Get(); model != nullptr) {
        model->SetActive(true);
    }
}

void HookWeapon::Hide() {
    if (engine::GameObject* model = hook.Get(); model != nullptr) {
        model->SetActive(false);
    }
}

}  // namespace game
