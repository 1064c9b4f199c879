/*
 * Turns charm levels into stat bonuses and combat power. BonusAt reads the balance row of one
 * level, and both the upgrade preview and the totals are built on it. CalculateTotalBonus walks
 * the player's trinkets on every call, while GetCharmBonus answers from three cached totals tied
 * to the save record they were filled from. The combat power methods take a finished upgrade bonus
 * and touch neither the trinkets nor the cache.
 */
#include "items/trinkets/CharmsCalculatorService.h"

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/trinkets/ITrinketsDataProviderService.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

// The values are percentages of the stat without its percentage bonuses. Going from 5 to 8 percent
// on a stat of 200 at 4 power per point gives 3 * 200 / 100 * 4 = 24. The result stays a float so
// that rounding happens once, in the callers.
float CombatPowerDifference(int statNoPercentage, const TrinketBonus& bonus, int cpPerPoint) {
    const float extraPercent = bonus.nextValue.value - bonus.currentValue.value;
    return extraPercent * static_cast<float>(statNoPercentage) / 100.0f *
           static_cast<float>(cpPerPoint);
}

}  // namespace

CharmsCalculatorService::CharmsCalculatorService(IConfigsService& configs,
                                                 ITrinketsDataProviderService& dataProvider,
                                                 ISaveDataService& saveDataService)
    : configs_(configs), dataProvider_(dataProvider), saveDataService_(saveDataService) {}

Bonus CharmsCalculatorService::BonusAt(PlayerStatTypeId stat, int level) {
    // A level without a row yields a null here and so a zero bonus, which is no error. Only a stat
    // that charms do not support is logged.
    const CharmBonus* row = configs_.RemoteGameConfig().trinketsBalance.GetCharmBonus(level);
    switch (stat) {
        case PlayerStatTypeId::ItemFind:
            return row ? Bonus{row->itemFindBonus, Modifier::Add} : Bonus::Zero;
        case PlayerStatTypeId::Armor:
            return row ? Bonus{row->armorBonus, Modifier::Add} : Bonus::Zero;
        case PlayerStatTypeId::CritRate:
            return row ? Bonus{row->criticalRateBonus, Modifier::Add} : Bonus::Zero;
        case PlayerStatTypeId::ATK:
            return row ? Bonus{row->attackBonus, Modifier::Percentage} : Bonus::Zero;
        case PlayerStatTypeId::HP:
            return row ? Bonus{row->healthBonus, Modifier::Percentage} : Bonus::Zero;
        default:
            engine::log::Error("Unknown bonus type: " + EnumText(stat));
            return Bonus::Zero;
    }
}

TrinketBonus CharmsCalculatorService::CalculateUpgradeBonus(PlayerStatTypeId stat, int charmLevel) {
    return TrinketBonus(stat, {BonusAt(stat, charmLevel), BonusAt(stat, charmLevel + 1)});
}

float CharmsCalculatorService::CalculateTotalBonus(PlayerStatTypeId stat, Modifier modifier) {
    float total = 0.0f;
    for (const auto& [type, trinket] : dataProvider_.GetTrinketsData()) {
        const ConfigPtr<TrinketConfig> config = configs_.GetTrinketConfigByType(type);
        // A trinket without a configuration adds nothing, and the others are still summed.
        if (!config) {
            continue;
        }
        for (std::size_t index = 0; index < trinket->charms.size(); ++index) {
            const int level = trinket->charms[index].level;
            // Saved and configured charms are paired by position, so a saved charm beyond the
            // configured list is passed over, as is one at level 0.
            if (level <= 0 || index >= config->charms.size()) {
                continue;
            }
            // There is no early exit: a stat listed twice on one charm counts twice.
            for (const PlayerStatTypeId listed : config->charms[index].bonuses) {
                if (listed != stat) {
                    continue;
                }
                const Bonus bonus = BonusAt(stat, level);
                // Keeps flat amounts and percentages out of one sum. Asking for Armor with
                // Percentage gives 0, because its bonuses are Add.
                if (bonus.modifier == modifier) {
                    total += bonus.value;
                }
            }
        }
    }
    return total;
}

void CharmsCalculatorService::CacheCharmBonuses() {
    // Remembers which record the totals belong to; GetCharmBonus compares against it.
    cachedFrom_ = saveDataService_.LoadData<InventorySaveData>();
    itemFindBonus_ = CalculateTotalBonus(PlayerStatTypeId::ItemFind, Modifier::Add);
    armorBonus_ = CalculateTotalBonus(PlayerStatTypeId::Armor, Modifier::Add);
    critRateBonus_ = CalculateTotalBonus(PlayerStatTypeId::CritRate, Modifier::Add);
}

float CharmsCalculatorService::GetCharmBonus(PlayerStatTypeId stat) {
    // An empty or expired weak pointer locks to null, which differs from a loaded record, so the
    // first read fills the cache. The test notices a replaced record, not a change inside it.
    if (cachedFrom_.lock() != saveDataService_.LoadData<InventorySaveData>()) {
        CacheCharmBonuses();
    }
    switch (stat) {
        case PlayerStatTypeId::ItemFind:
            return itemFindBonus_;
        case PlayerStatTypeId::Armor:
            return armorBonus_;
        case PlayerStatTypeId::CritRate:
            return critRateBonus_;
        // Attack and health bonuses are percentages and are not cached, so they give 0 here and
        // must be asked for through CalculateTotalBonus.
        default:
            return 0.0f;
    }
}

// Halves go to the even neighbour: 1 percent more on an attack of 50 is half a point, which at 5
// power per point makes 2.5 and returns 2, while at 7 it makes 3.5 and returns 4.
int CharmsCalculatorService::CalculateAttackIncreaseCombatPowerDifference(
    int attackNoPercentage, const TrinketBonus& bonus) {
    return balance::RoundHalfEven(CombatPowerDifference(
        attackNoPercentage, bonus, configs_.RemoteGameConfig().combatBalance.cpPerAtk));
}

// Same sum as for attack, weighted by the power of a health point.
int CharmsCalculatorService::CalculateHealthIncreaseCombatPowerDifference(
    int healthNoPercentage, const TrinketBonus& bonus) {
    return balance::RoundHalfEven(CombatPowerDifference(
        healthNoPercentage, bonus, configs_.RemoteGameConfig().combatBalance.cpPerHp));
}

}  // namespace game
