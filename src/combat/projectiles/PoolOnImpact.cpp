/*
 * Two reactions to a projectile's impact: one asks the shake service for a camera shake at the
 * projectile's position, the other hands the projectile back to its pool. Each gets its service by
 * injection and does nothing without it.
 */
#include "combat/projectiles/PoolOnImpact.h"

#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/ProjectileMath.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"

namespace game {

void CameraShakeOnImpact::Describe(engine::Schema<CameraShakeOnImpact>& s) {
    s.Field("shakeConfig", &CameraShakeOnImpact::shakeConfig);
    s.Field("affectedLayers", &CameraShakeOnImpact::affectedLayers);
}

void CameraShakeOnImpact::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CameraShakeOnImpact::Construct);
}

void CameraShakeOnImpact::OnImpact(HitInfo hitInfo) {
    // A hit without an object, such as the landing of a parabola, skips the layer test. With
    // affectedLayers at 0 every hit on an object is filtered out.
    if (hitInfo.gameObject != nullptr &&
        !ProjectileMath::OnLayers(*hitInfo.gameObject, affectedLayers)) {
        return;
    }
    if (shakeHandlerService_ != nullptr) {
        shakeHandlerService_->Shake(shakeConfig.Get(), transform()->Position(), nullptr);
    }
}

void ReturnToPoolOnImpact::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ReturnToPoolOnImpact::Construct);
}

void ReturnToPoolOnImpact::OnImpact(HitInfo) {
    auto* projectile = GetComponent<Projectile>();
    // An inactive object is not put back again, which matters when a further impact comes in after
    // the first.
    if (projectilePool_ != nullptr && projectile != nullptr &&
        projectile->gameObject()->ActiveSelf()) {
        projectilePool_->PutComponent(projectile);
    }
}

}  // namespace game
