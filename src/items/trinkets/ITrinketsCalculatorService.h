#pragma once

#include "config/balance/TrinketsRarity.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "items/trinkets/TrinketBonus.h"

namespace game {

// Rarities as flat attack and health.
class ITrinketsCalculatorService : public ITrinketsCalculator {
public:
    // Zero now at `None` and next at the last rarity; zero both, logged, for a stat other than
    // ATK and HP.
    virtual TrinketBonusUpgrade CalculateUpgradeBonus(TrinketsRarity rarity,
                                                      PlayerStatTypeId stat) = 0;
};

}  // namespace game
