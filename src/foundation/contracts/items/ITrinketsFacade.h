#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"

namespace game {

// How a charm bonus applies to its stat.
enum class CharmModifier {
    Flat = 0,
    Percentage = 3,
};

// Charm bonuses summed over every charm above level 0 of every trinket.
class ICharmsCalculator {
public:
    virtual ~ICharmsCalculator() = default;
    virtual float CalculateTotalBonus(PlayerStatTypeId stat, CharmModifier modifier) = 0;
    // Non-zero only for ItemFind, Armor and CritRate.
    virtual float GetCharmBonus(PlayerStatTypeId stat) = 0;
};

// The flat attack and health the trinkets give by their rarities.
class ITrinketsCalculator {
public:
    virtual ~ITrinketsCalculator() = default;
    virtual int CalculateTotalAttackBonus() = 0;
    virtual int CalculateTotalHealthBonus() = 0;
};

// The trinkets and charms as the player's stats and combat power read them.
class ITrinketsFacade {
public:
    virtual ~ITrinketsFacade() = default;
    virtual ICharmsCalculator& CharmsCalculator() = 0;
    virtual ITrinketsCalculator& TrinketsCalculator() = 0;
    virtual engine::Event<>& OnTrinketUpgraded() = 0;
    virtual engine::Event<>& OnCharmUpgraded() = 0;
};

}  // namespace game
