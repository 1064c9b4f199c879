/*
 * Makes an enemy throw its floating weapon as a projectile partway through a clip. OnStart ties
 * the clip's throw event to Throw and its completion to success. Throw hides the weapon, asks the
 * pool for a projectile and hands that request to Launch, a detached coroutine that brings the
 * weapon back if no projectile arrives. The task's success depends on the clip, not on the
 * projectile.
 */
#include "combat/ai/abilities/RicochetAbilityNodes.h"

#include <exception>
#include <string>

#include "assets/AssetReference.h"
#include "combat/actors/IActorStats.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/projectiles/FloatingWeapon.h"
#include "combat/projectiles/IProjectilePool.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

using engine::behaviour::TaskStatus;

void RicochetAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RicochetAbilityNode::Construct);
}

void RicochetAbilityNode::OnAwake() {
    AbilityNode::OnAwake();
    ActorView* view = GetActorView();
    // Null is accepted: Throw then has nothing to hide and Launch nothing to show.
    floatingWeapon_ =
        view != nullptr ? view->gameObject()->GetComponent<FloatingWeapon>() : nullptr;
}

void RicochetAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const RicochetEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    if (IAnimationEventHandler* handler =
            AbilityOwner()->PlayAnimation(config->prepareEndAnimation);
        handler != nullptr) {
        handler->OnEvent(THROW, [this] { Throw(); }).OnComplete([this] { ThrowSuccess(); });
    }
}

void RicochetAbilityNode::Throw() {
    const RicochetEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    IDamageable* target = AbilityUtils::CombatTarget(*AbilityOwner());
    // Tested before the weapon is hidden, so a throw that cannot happen leaves it in the hand.
    if (target == nullptr || projectilePool_ == nullptr) {
        return;
    }
    if (floatingWeapon_ != nullptr) {
        floatingWeapon_->Hide();
    }
    // Without stats the projectile is requested with 0 damage. The start point is one unit above
    // the enemy: from (3, 0, 5) it is (3, 1, 5).
    IActorStats* stats = AbilityOwner()->Stats();
    // Where the target stands now: the flight does not follow it.
    Launch(projectilePool_->TakeProjectile(
               AssetReference(config->projectilePrefab.Key()), AbilityOwner()->Owner(),
               AbilityOwner()->transform()->Position() + engine::Vector3::up * kLaunchHeight,
               TargetPositionRequest(target->GetTransform()->Position()),
               stats != nullptr ? stats->GetDamage(config->damageMultiplier) : 0),
           engine::Ref<FloatingWeapon>(floatingWeapon_), config->name)
        .Forget();
}

// Static and with its arguments taken by value, so the coroutine has its own copies and does not
// touch the node, which may end before the load does.
engine::Task<void> RicochetAbilityNode::Launch(engine::Task<Projectile*> take,
                                               engine::Ref<FloatingWeapon> weapon,
                                               std::string abilityName) {
    Projectile* thrown = nullptr;
    try {
        // A failed load can surface here as an exception. Catching it leaves thrown null, so the
        // code below still runs and returns the weapon.
        thrown = co_await take;
    } catch (const std::exception& error) {
        engine::log::Error("Ricochet ability " + abilityName + ": " + error.what());
    }
    if (thrown != nullptr) {
        co_return;
    }
    // After an exception this is the second entry, the first having given the cause; a null result
    // without one logs only this.
    engine::log::Error("Ricochet ability " + abilityName +
                       ": the thrown weapon's projectile did not load");
    // Nothing flies, so nothing will bring the weapon back to the hand.
    if (FloatingWeapon* hand = weapon.Get()) {
        hand->Show();
    }
}

}  // namespace game
