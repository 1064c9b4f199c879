#pragma once

#include <cstdint>

#include "foundation/contracts/combat/IDamageable.h"

namespace game {

// A health source as health bars and other presenters read it.
class IActorHealth : public IDamageable {
public:
    virtual std::int32_t CurrentHealth() const = 0;
    virtual std::int32_t MaxHealth() const = 0;
    virtual const DamageArgs& LastDamageArgs() const = 0;
    virtual void SetMaxHealth(std::int32_t maxHealth) = 0;
    // Health changed through damage or healing.
    virtual engine::Event<>& OnHealthChanged() = 0;
};

}  // namespace game
