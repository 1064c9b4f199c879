#pragma once

#include "combat/effects/BlastEffect.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"
#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

class ICoroutineRunner;
class IDamageFacade;
class IDamageable;
class IEffectAreaFactory;
class IShakeHandlerService;

// A pooled blast along a strip that starts at the pivot: everything living in it but the
// owner takes the damage, without knockback; resources follow the resource rule. Whoever
// takes it from the factory activates it.
class LineExplosion : public engine::Component, public engine::IInjectable {
public:
    bool canDamageResources = true;
    DamageType damageType = DamageType::Explosive;
    engine::AssetRef<CameraShakeConfig> shakeConfig;
    BlastEffect explosionVFX;

    static void Describe(engine::Schema<LineExplosion>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IShakeHandlerService& shakeHandlerService, IEffectAreaFactory& effectAreaFactory,
                   ICoroutineRunner& coroutineRunner, IDamageFacade& damageFacade);

    void Activate(IDamageable* owner, engine::Vector3 pivot, engine::Vector3 direction,
                  float distance, float width, int damage);

private:
    engine::Routine Explode();
    void DealDamage();

    engine::Vector3 pivot_;
    engine::Vector3 direction_;
    float distance_ = 0.0F;
    float width_ = 0.0F;
    int damage_ = 0;
    IDamageable* owner_ = nullptr;
    IShakeHandlerService* shakeHandlerService_ = nullptr;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
};

}  // namespace game
