#pragma once

#include "combat/effects/CharactersEffectArea.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class IDamageEffectAreaPool;
class IDamageFacade;

// A ground area that hurts the characters on the player's layer inside it at every tick. At
// the end of its lifetime it goes back to the pool it came from, or, made without one, is
// only hidden.
class DamageEffectArea : public CharactersEffectArea, public engine::IInjectable {
public:
    static constexpr int kCharactersLayer = 8;

    engine::Ref<engine::Collider> collider;

    static void Describe(engine::Schema<DamageEffectArea>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IDamageFacade& damageFacade);

    void SetPool(IDamageEffectAreaPool* pool) { pool_ = pool; }
    void Setup(float lifetime, int damagePerTick);
    // Also sizes the collider to the range.
    void Setup(float lifetime, IDamageEffectAreaPool* pool, float range, int damagePerTick);
    int DamagePerTick() const { return damagePerTick_; }
    void EndLifetime() override;

protected:
    engine::LayerMask CollisionLayers() const override {
        return engine::LayerBit(kCharactersLayer);
    }
    void ApplyEffect() override;
    void SetDamagePerTick(int damage) { damagePerTick_ = damage; }

private:
    void SizeCollider(float range);

    int damagePerTick_ = 0;
    IDamageEffectAreaPool* pool_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
};

}  // namespace game
