#pragma once

#include <vector>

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
class IExplodeHandler;
class IShakeHandlerService;

// A pooled one-shot blast. Activate places it and goes off at once: every living target of
// another team than the owner's in the radius takes the full damage (no falloff), with
// knockback and twice that on death; resources follow the resource rule. Then its explode
// handlers run, the camera shakes, and once the effect has played it goes back to the factory.
class Explosion : public engine::Component, public engine::IInjectable {
public:
    struct Activation {
        float radius = 0.0F;
        float lifeTime = 0.0F;
        float knockbackForce = 0.0F;
        IDamageable* owner = nullptr;
        engine::Vector3 position = engine::Vector3::zero;
        int damage = 0;

        friend bool operator==(const Activation&, const Activation&) = default;
    };

    float vfxRation = 1.0F;
    bool canDamageResources = true;
    DamageType damageType = DamageType::Explosive;
    engine::AssetRef<CameraShakeConfig> shakeConfig;
    BlastEffect explosionVFX;

    static void Describe(engine::Schema<Explosion>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ICoroutineRunner& coroutineRunner, IShakeHandlerService& shakeHandlerService,
                   IEffectAreaFactory& effectAreaFactory, IDamageFacade& damageFacade);

    void Activate(float radius, float lifeTime, float knockbackForce, IDamageable* owner,
                  engine::Vector3 position, int damage);
    const Activation& LastActivation() const { return activation_; }

protected:
    void Awake() override;

private:
    engine::Routine Explode();
    void DealDamage();

    Activation activation_;
    std::vector<IExplodeHandler*> explosionHandlers_;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IShakeHandlerService* shakeHandlerService_ = nullptr;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
};

}  // namespace game
