#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/projectiles/IImpactHandler.h"
#include "engine/physics/Layers.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

class IDamageFacade;

// Hurts a damageable it hits on the affected layers, never its owner: one bullet hit from the
// projectile's ground position at the height of what it hit.
class DealDamageOnImpact final : public ActorComponent, public IImpactHandler {
public:
    engine::LayerMask affectedLayers = 0;
    float knockback = 0.0F;
    DamageSoundType damageSoundType = DamageSoundType::Default;

    static void Describe(engine::Schema<DealDamageOnImpact>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IDamageFacade& damageFacade) { damageFacade_ = &damageFacade; }

    void OnImpact(HitInfo hitInfo) override;

private:
    IDamageFacade* damageFacade_ = nullptr;
};

}  // namespace game
