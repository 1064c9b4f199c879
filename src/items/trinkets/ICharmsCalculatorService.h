#pragma once

#include "foundation/contracts/items/ITrinketsFacade.h"
#include "items/trinkets/TrinketBonus.h"

namespace game {

// Charm levels as stat bonuses: attack and health in percent, the others flat.
class ICharmsCalculatorService : public ICharmsCalculator {
public:
    // The stat's bonus at the level and at the next; zero without a balance row, zero and
    // logged for a stat no charm raises.
    virtual TrinketBonus CalculateUpgradeBonus(PlayerStatTypeId stat, int charmLevel) = 0;
    // Refills the flat ItemFind, Armor and CritRate totals from the saved levels.
    virtual void CacheCharmBonuses() = 0;
    // The combat power the next level's extra percentage adds to the attack (or health)
    // before percentages.
    virtual int CalculateAttackIncreaseCombatPowerDifference(int attackNoPercentage,
                                                             const TrinketBonus& bonus) = 0;
    virtual int CalculateHealthIncreaseCombatPowerDifference(int healthNoPercentage,
                                                             const TrinketBonus& bonus) = 0;
};

}  // namespace game
