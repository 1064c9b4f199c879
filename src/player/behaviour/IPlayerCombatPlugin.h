#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"

namespace game {

// The player's combat plugin as movement, animation and the music see it.
class IPlayerCombatPlugin {
public:
    virtual ~IPlayerCombatPlugin() = default;
    virtual bool CombatEnabled() const = 0;
    virtual void SetCombatEnabled(bool value) = 0;
    virtual void ToggleCombat(bool value) = 0;
    // While the ultimate weapon is engaged the player does not move.
    virtual bool UltimateWeaponEngaged() const = 0;
    virtual bool IsInFullCombat() const = 0;
    // The locomotion to play while in full combat; nullptr when there is none.
    virtual const engine::LinearMixerTransition* CombatLocomotion() const = 0;
    virtual engine::Event<>& OnCombatStart() = 0;
    virtual engine::Event<>& OnCombatEnd() = 0;
    // Each shot the player fires.
    virtual engine::Event<>& TakeShot() = 0;
    // How many enemies are in the player's combat range now.
    virtual int EnemiesInCombatRange() const = 0;
};

}  // namespace game
