/*
 * Offers charm bonuses in two ways: summed anew on each call for any supported stat, or read from
 * cached flat totals that refill themselves when the save record is replaced.
 */
#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "items/trinkets/ICharmsCalculatorService.h"

namespace game {

class IConfigsService;
class ISaveDataService;
class ITrinketsDataProviderService;
class InventorySaveData;

class CharmsCalculatorService final : public ICharmsCalculatorService {
public:
    using Deps = engine::Deps<IConfigsService, ITrinketsDataProviderService, ISaveDataService>;
    using Contracts = engine::Contracts<ICharmsCalculatorService, ICharmsCalculator>;

    CharmsCalculatorService(IConfigsService& configs, ITrinketsDataProviderService& dataProvider,
                            ISaveDataService& saveDataService);

    TrinketBonus CalculateUpgradeBonus(PlayerStatTypeId stat, int charmLevel) override;
    float CalculateTotalBonus(PlayerStatTypeId stat, Modifier modifier) override;
    // Covers item find, armor and critical rate only; may refill the cache before answering.
    float GetCharmBonus(PlayerStatTypeId stat) override;
    // Call it after charm levels change within the same save record, since reads do not detect
    // that.
    void CacheCharmBonuses() override;
    int CalculateAttackIncreaseCombatPowerDifference(int attackNoPercentage,
                                                     const TrinketBonus& bonus) override;
    int CalculateHealthIncreaseCombatPowerDifference(int healthNoPercentage,
                                                     const TrinketBonus& bonus) override;

private:
    // The bonus of a single charm at the given level, with the modifier that belongs to the stat.
    Bonus BonusAt(PlayerStatTypeId stat, int level);

    IConfigsService& configs_;
    ITrinketsDataProviderService& dataProvider_;
    ISaveDataService& saveDataService_;
    // Sums of Add bonuses, meaningful once CacheCharmBonuses has run.
    float itemFindBonus_ = 0.0f;
    float armorBonus_ = 0.0f;
    float critRateBonus_ = 0.0f;
    // The record the cache was filled from: a record replaced since (a cloud download) makes
    // the next read refill it.
    std::weak_ptr<InventorySaveData> cachedFrom_;
};

}  // namespace game
