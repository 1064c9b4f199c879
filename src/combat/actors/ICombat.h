#pragma once

#include "combat/actors/IActorComponent.h"
#include "engine/core/Event.h"

namespace game {

class IDamageable;

// Marks the parts that fight.
class ICombatant : public virtual IActorComponent {};

// An actor's current target and whether it has noticed its enemy; switched off it keeps both.
class ICombat : public ICombatant {
public:
    // None once the target's object is gone.
    virtual IDamageable* Target() const = 0;
    virtual bool IsNotified() const = 0;
    virtual void SetTarget(IDamageable* target) = 0;
    virtual engine::Event<>& OnNotified() = 0;
    // The first notice after the target was cleared raises OnNotified.
    virtual void Notify(IDamageable* target) = 0;
};

}  // namespace game
