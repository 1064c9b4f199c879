/*
 * Makes the projectile components known to the type registry under text names, in one call that
 * keeps no state of its own. Trajectories come first, then the parts for colliders, impacts and
 * the end of a flight, then the hook and floating weapons with their attachments.
 */
#include "combat/projectiles/ProjectileTypes.h"

#include "combat/projectiles/BounceTrajectory.h"
#include "combat/projectiles/DealDamageOnImpact.h"
#include "combat/projectiles/DelayedDisableColliders.h"
#include "combat/projectiles/FloatingWeapon.h"
#include "combat/projectiles/ForwardTrajectory.h"
#include "combat/projectiles/HookAttachment.h"
#include "combat/projectiles/HookWeapon.h"
#include "combat/projectiles/ParabolaTrajectory.h"
#include "combat/projectiles/PoolOnImpact.h"
#include "combat/projectiles/PoolProjectileAfterLifeTime.h"
#include "combat/projectiles/ReturnBackToOwner.h"
#include "combat/projectiles/RicochetTrajectory.h"
#include "combat/projectiles/SeekTrajectory.h"
#include "combat/projectiles/SpawnEffectOnImpact.h"
#include "engine/schema/TypeRegistry.h"

namespace game {

// Each name is a literal written apart from its class, so renaming a class does not change the
// name it is registered under. A new component needs its own line here even when its header is
// already included: PoolOnImpact.h alone brings two types.
void RegisterProjectileTypes(engine::TypeRegistry& types) {
    types.Register<ForwardTrajectory>("ForwardTrajectory");
    types.Register<RicochetTrajectory>("RicochetTrajectory");
    types.Register<SeekTrajectory>("SeekTrajectory");
    types.Register<ParabolaTrajectory>("ParabolaTrajectory");
    types.Register<BounceTrajectory>("BounceTrajectory");
    types.Register<DelayedDisableColliders>("DelayedDisableColliders");
    types.Register<DealDamageOnImpact>("DealDamageOnImpact");
    types.Register<SpawnDamageAreaOnImpact>("SpawnDamageAreaOnImpact");
    types.Register<SpawnExplosionOnImpact>("SpawnExplosionOnImpact");
    types.Register<CameraShakeOnImpact>("CameraShakeOnImpact");
    types.Register<ReturnToPoolOnImpact>("ReturnToPoolOnImpact");
    types.Register<PoolProjectileAfterLifeTime>("PoolProjectileAfterLifeTime");
    types.Register<ReturnBackToOwner>("ReturnBackToOwner");
    types.Register<HookWeapon>("HookWeapon");
    types.Register<HookAttachment>("HookAttachment");
    types.Register<FloatingWeapon>("FloatingWeapon");
    types.Register<FloatingAttachment>("FloatingAttachment");
}

}  // namespace game
