#pragma once

#include <cstdint>

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

// An actor's health. A hit raises OnHealthChanged, OnDamageTaken and, when it reaches 0,
// OnDeath, in that order; a dead actor ignores every later hit, so it dies once per life.
// Health is 0 until the stats part sets a maximum, which also revives.
class ActorHealth : public ActorComponent, public IActorHealth {
public:
    game::Team team = game::Team::Enemy;  // set on the actor template

    static void Describe(engine::Schema<ActorHealth>& s);

    engine::GameObject* GetGameObject() const override { return gameObject(); }
    engine::Transform* GetTransform() const override { return transform(); }
    bool Alive() const override { return currentHealth_ > 0; }
    game::Team Team() const override { return team; }
    bool Invincible() const override { return !isDamageable_; }
    std::int32_t CurrentHealth() const override { return currentHealth_; }
    std::int32_t MaxHealth() const override { return maxHealth_; }
    const DamageArgs& LastDamageArgs() const override { return damageArgs_; }
    // Full health at `health`, alive when above 0; raises nothing.
    void SetMaxHealth(std::int32_t health) override;
    void SetDamageable(bool value) override { isDamageable_ = value; }
    // Every record is kept as the last one; only a hit of at least 1 on a live, damageable
    // actor changes the health.
    void TakeDamage(DamageArgs damageArgs) override;
    engine::Event<>& OnHealthChanged() override { return onHealthChanged_; }
    engine::Event<const DamageArgs&>& OnDamageTaken() override { return onDamageTaken_; }
    engine::Event<ActorView*, const DamageArgs&>& OnDeath() override { return onDeath_; }

private:
    std::int32_t currentHealth_ = 0;
    std::int32_t maxHealth_ = 0;
    bool isDamageable_ = true;
    DamageArgs damageArgs_;
    engine::Event<> onHealthChanged_;
    engine::Event<const DamageArgs&> onDamageTaken_;
    engine::Event<ActorView*, const DamageArgs&> onDeath_;
};

}  // namespace game
