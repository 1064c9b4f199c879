#pragma once

#include <map>

#include "engine/core/Event.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"
#include "player/core/PowerupBonus.h"
#include "player/core/StatModifier.h"

namespace game {

// The player's stats: base values from the bought perks, plus the charm bonus and the run-time
// modifiers, and the two timed power-ups. Main thread only; events are raised inside the call
// that causes them.
class IPlayerStats {
public:
    virtual ~IPlayerStats() = default;
    // Set once Initialize has run; before that every stat reads 0.
    virtual bool IsInitialized() const = 0;
    virtual const PowerupBonus& DamagePowerup() const = 0;
    virtual const PowerupBonus& SpeedPowerup() const = 0;
    // True when a power-up starts, false when it runs out (not when a scene change stops it).
    virtual engine::Event<bool>& OnDamagePowerupChange() = 0;
    virtual engine::Event<bool>& OnSpeedPowerupChange() = 0;
    // After every rebuild of the base values.
    virtual engine::Event<>& OnStatsRefreshed() = 0;
    virtual engine::Event<>& OnStatsInitialized() = 0;

    // Base + charm + modifiers; 0 for a stat without a base value.
    virtual float GetStat(PlayerStatTypeId stat) const = 0;
    virtual float GetTotalItemFind() const = 0;
    // 1 while the power-up has run out, else 1 + its increase.
    virtual float GetDamagePowerupMultiplier() const = 0;
    virtual float GetSpeedPowerupMultiplier() const = 0;
    // Starts (or restarts at full time) either power-up or both.
    virtual void PickupPowerup(bool damageIncrease, bool speedIncrease) = 0;
    // Rebuilds the base values and returns those above 0, without charms or modifiers.
    virtual std::map<PlayerStatTypeId, float> GetAllActiveBonuses() = 0;
    virtual void Initialize() = 0;
    virtual void AddStatModifier(StatModifier modifier) = 0;
    // Removes the first equal modifier; nothing when none is equal.
    virtual void RemoveStatModifier(StatModifier modifier) = 0;
    // Advances the power-ups by the frame's real time.
    virtual void Tick() = 0;
};

}  // namespace game
