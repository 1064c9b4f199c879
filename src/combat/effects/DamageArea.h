#pragma once

#include "combat/effects/BlastEffect.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

class IActorHealth;
class IDamageFacade;
class IDamageable;
class IEffectAreaFactory;

// A pooled lingering damage zone: every interval (the first one interval after activation) it
// hits everything of another team than its owner's inside, never resources. It goes back to
// the factory when its lifetime is over or its owner is dead or gone.
class DamageArea : public engine::Component, public engine::IInjectable {
public:
    struct Activation {
        IDamageable* owner = nullptr;
        engine::Vector3 position = engine::Vector3::zero;
        float radius = 0.0F;
        float lifeTime = 0.0F;
        float interval = 0.0F;
        int damage = 0;

        friend bool operator==(const Activation&, const Activation&) = default;
    };

    float vfxRation = 1.0F;
    float damageMultiplier = 1.0F;
    DamageType damageType = DamageType::Explosive;
    DamageSoundType damageSoundType = DamageSoundType::Default;
    BlastEffect damageAreaVFX;

    static void Describe(engine::Schema<DamageArea>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IDamageFacade& damageFacade, IEffectAreaFactory& effectAreaFactory);

    void Activate(IDamageable* owner, engine::Vector3 position, float radius, float lifeTime,
                  float interval, int damage);
    const Activation& LastActivation() const { return activation_; }
    // One step of `deltaTime` seconds: a hit when an interval is full, then the end check.
    void Process(float deltaTime);

protected:
    void Update() override;

private:
    void DealDamage();
    bool OwnerDead() const;

    Activation activation_;
    engine::Ref<IDamageable> owner_;
    engine::Ref<IActorHealth> ownerHealth_;
    float timelapsed_ = 0.0F;
    float lifeTimelapsed_ = 0.0F;
    IDamageFacade* damageFacade_ = nullptr;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
};

}  // namespace game
