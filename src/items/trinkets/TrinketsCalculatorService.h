/*
 * Declares the rarity calculator, registered under both its full interface and the narrower
 * ITrinketsCalculator. It caches nothing, so totals follow the saved rarities and the current
 * balance on every call.
 */
#pragma once

#include <array>

#include "config/records/TrinketConfig.h"
#include "engine/di/Declarations.h"
#include "items/trinkets/ITrinketsCalculatorService.h"

namespace game {

class IConfigsService;
class ITrinketsDataProviderService;

class TrinketsCalculatorService final : public ITrinketsCalculatorService {
public:
    using Deps = engine::Deps<IConfigsService, ITrinketsDataProviderService>;
    using Contracts = engine::Contracts<ITrinketsCalculatorService, ITrinketsCalculator>;

    TrinketsCalculatorService(IConfigsService& configs, ITrinketsDataProviderService& dataProvider);

    TrinketBonusUpgrade CalculateUpgradeBonus(TrinketsRarity rarity,
                                              PlayerStatTypeId stat) override;
    int CalculateTotalAttackBonus() override;
    int CalculateTotalHealthBonus() override;

private:
    // Expects ATK or HP; another stat is logged and gives zero.
    Bonus BonusAt(TrinketsRarity rarity, PlayerStatTypeId stat);
    // Sums the stat over the given types, passing over a type that has no saved entry.
    int Total(const std::array<TrinketType, 3>& types, PlayerStatTypeId stat);

    IConfigsService& configs_;
    ITrinketsDataProviderService& dataProvider_;
};

}  // namespace game
