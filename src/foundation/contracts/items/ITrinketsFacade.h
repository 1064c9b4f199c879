#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"

namespace game {

// How a bonus value applies to its stat.
enum class Modifier {
    Default = 0,
    Add = 1,
    Multiply = 2,
    Percentage = 3,
};

// Charm bonuses summed over every charm above level 0 of every trinket.
class ICharmsCalculator {
public:
    virtual ~ICharmsCalculator() = default;
    // Unrounded; reads the saved levels on every call.
    virtual float CalculateTotalBonus(PlayerStatTypeId stat, Modifier modifier) = 0;
    // The flat ItemFind, Armor and CritRate totals; 0 for every other stat.
    virtual float GetCharmBonus(PlayerStatTypeId stat) = 0;
};

// The flat attack and health the trinkets give by their rarities.
class ITrinketsCalculator {
public:
    virtual ~ITrinketsCalculator() = default;
    virtual int CalculateTotalAttackBonus() = 0;
    virtual int CalculateTotalHealthBonus() = 0;
};

// The trinkets and charms as the player's stats and combat power read them. The items
// subsystem's `ITrinketsServices` adds the upgrades and the saved entries.
class ITrinketsFacade {
public:
    virtual ~ITrinketsFacade() = default;
    virtual ICharmsCalculator& CharmsCalculator() = 0;
    virtual ITrinketsCalculator& TrinketsCalculator() = 0;
    // Raised after an upgrade is saved, with the totals already current.
    virtual engine::Event<>& OnTrinketUpgraded() = 0;
    virtual engine::Event<>& OnCharmUpgraded() = 0;
};

}  // namespace game
