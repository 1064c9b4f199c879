#pragma once

#include <functional>
#include <string>

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/HitInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class HookAttachment;
class HookEnemyAbilityConfig;
class IActorHealth;
class IAbilityOwner;
class IDamageable;
class IProjectilePool;
class Projectile;

// The enemy's hook: thrown from the hand's pivot as a pooled projectile, it remembers what it
// hit last (until the next hit) and drags a caught object in or reels itself back. The
// enemy's death pools the hook at any stage, also one the pool delivers only afterwards.
class HookWeapon final : public ActorComponent {
public:
    static constexpr float kAimLowering = 0.8F;

    engine::Ref<engine::Transform> pivotPoint;
    engine::Ref<engine::GameObject> hook;

    static void Describe(engine::Schema<HookWeapon>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool) { projectilePool_ = &projectilePool; }

    // Fire and forget: the hook flies at the target's position lowered by 0.8; onImpact runs
    // at its first stop.
    void Shoot(const HookEnemyAbilityConfig& config, IAbilityOwner& abilityOwner,
               IDamageable& target, std::function<void()> onImpact);
    const game::HitInfo& HitInfo() const { return hitInfo_; }
    // The caught object to the pivot's horizontal place in `duration` s, the hook with it.
    void TargetPull(float duration);
    void FailPull();
    void OnImpact(const game::HitInfo& hookResult);
    void Show();
    void Hide();
    // The hand's point, this object's own transform when none is set.
    engine::Transform* PivotPoint() const;
    Projectile* LastProjectile() const { return projectile_.Get(); }
    // The last throw came to nothing: its hook did not load, or went back to the pool (its
    // flight expired) before it hit anything.
    bool ThrowLost() const;

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override { death_.Reset(); }

private:
    static engine::Task<void> Receive(engine::Ref<HookWeapon> self, engine::Task<Projectile*> take,
                                      std::string abilityName);
    void PoolHook();

    std::function<void()> onImpact_;
    engine::Ref<Projectile> projectile_;
    HookAttachment* hookAttachment_ = nullptr;
    IProjectilePool* projectilePool_ = nullptr;
    game::HitInfo hitInfo_;
    IActorHealth* actorHealth_ = nullptr;
    bool awaitingImpact_ = false;
    bool loadFailed_ = false;
    engine::ScopedSubscription death_;
};

}  // namespace game
