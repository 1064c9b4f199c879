#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IImpactHandler.h"
#include "engine/physics/Layers.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"

namespace game {

class IProjectilePool;
class IShakeHandlerService;

// Shakes the camera by the player's distance from the projectile, unless what it hit lies
// outside the affected layers; a landing or expiry always shakes.
class CameraShakeOnImpact final : public ActorComponent, public IImpactHandler {
public:
    engine::AssetRef<CameraShakeConfig> shakeConfig;
    engine::LayerMask affectedLayers = 0;

    static void Describe(engine::Schema<CameraShakeOnImpact>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IShakeHandlerService& shakeHandlerService) {
        shakeHandlerService_ = &shakeHandlerService;
    }

    void OnImpact(HitInfo hitInfo) override;

private:
    IShakeHandlerService* shakeHandlerService_ = nullptr;
};

// Puts the projectile back into the pool at its impact.
class ReturnToPoolOnImpact final : public ActorComponent, public IImpactHandler {
public:
    static void Describe(engine::Schema<ReturnToPoolOnImpact>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool) { projectilePool_ = &projectilePool; }

    void OnImpact(HitInfo hitInfo) override;

private:
    IProjectilePool* projectilePool_ = nullptr;
};

}  // namespace game
