#include "combat/actors/ActorHealth.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

void ActorHealth::Describe(engine::Schema<ActorHealth>& s) {
    s.Field("team", &ActorHealth::team);
    s.AfterRead([](ActorHealth& health, engine::ReadContext& context) {
        const auto value = static_cast<int>(health.team);
        if (value != 1 && value != 2 && value != 4) {
            context.Fail("team " + std::to_string(value) +
                         " is none of Neutral (1), Player (2) and Enemy (4)");
        }
    });
}

void ActorHealth::SetMaxHealth(std::int32_t health) {
    maxHealth_ = health;
    currentHealth_ = health;
}

void ActorHealth::TakeDamage(DamageArgs damageArgs) {
    damageArgs_ = std::move(damageArgs);
    if (damageArgs_.damage < 1 || currentHealth_ <= 0 || !isDamageable_) {
        return;
    }
    currentHealth_ = std::max(currentHealth_ - damageArgs_.damage, 0);
    // Listeners may deal the next hit themselves: they get a copy of this one, and only the hit
    // that took the health to 0 announces the death.
    const DamageArgs hit = damageArgs_;
    const bool killed = currentHealth_ == 0;
    onHealthChanged_.Raise();
    onDamageTaken_.Raise(hit);
    if (killed) {
        onDeath_.Raise(GetActorView(), hit);
    }
}

}  // namespace game
