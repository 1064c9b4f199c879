/*
 * Turns an impact into one call to the damage facade. The impact must name an object on an
 * affected layer, and that object must carry an IDamageable other than the shooter. Anything else
 * is dropped without effect.
 */
#include "combat/projectiles/DealDamageOnImpact.h"

#include "combat/projectiles/ProjectileMath.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

void DealDamageOnImpact::Describe(engine::Schema<DealDamageOnImpact>& s) {
    s.Field("affectedLayers", &DealDamageOnImpact::affectedLayers);
    s.Field("knockback", &DealDamageOnImpact::knockback);
    s.Field("damageSoundType", &DealDamageOnImpact::damageSoundType);
}

void DealDamageOnImpact::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DealDamageOnImpact::Construct);
}

void DealDamageOnImpact::OnImpact(HitInfo hitInfo) {
    if (hitInfo.gameObject == nullptr || damageFacade_ == nullptr ||
        !ProjectileMath::OnLayers(*hitInfo.gameObject, affectedLayers)) {
        return;
    }
    auto* target = hitInfo.gameObject->GetComponent<IDamageable>();
    if (target == nullptr || target == hitInfo.owner) {
        return;
    }
    // The origin keeps the projectile's x and z but takes the struck object's height: a projectile
    // at (2, 3, 0) hitting an object at height 1 gives (2, 1, 0), so the line from there to the
    // object's position is level.
    engine::Vector3 origin = transform()->Position();
    origin.y = hitInfo.gameObject->transform()->Position().y;
    damageFacade_->ApplyDamage(DamageArgs(hitInfo.damage, hitInfo.owner, target, knockback, 0.0F,
                                          origin, nullptr, DamageType::Bullet, false,
                                          damageSoundType));
}

}  // namespace game
