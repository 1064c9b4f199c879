/*
 * Turns trinket rarities into flat attack and health through the balance rows. BonusAt is the
 * single lookup; CalculateUpgradeBonus uses it for a rarity and the one after it, and Total adds
 * it up over three trinkets of one stat.
 */
#include "items/trinkets/TrinketsCalculatorService.h"

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"
#include "items/trinkets/ITrinketsDataProviderService.h"
#include "persistence/records/ItemRecords.h"

namespace game {

TrinketsCalculatorService::TrinketsCalculatorService(IConfigsService& configs,
                                                     ITrinketsDataProviderService& dataProvider)
    : configs_(configs), dataProvider_(dataProvider) {}

Bonus TrinketsCalculatorService::BonusAt(TrinketsRarity rarity, PlayerStatTypeId stat) {
    if (stat != PlayerStatTypeId::ATK && stat != PlayerStatTypeId::HP) {
        engine::log::Error("Unknown bonus type: " + EnumText(stat));
        return Bonus::Zero;
    }
    const balance::TrinketBonus* row =
        configs_.RemoteGameConfig().trinketsBalance.GetTrinketBonus(rarity);
    // A rarity without a row is an ordinary zero and is not logged, unlike an unknown stat above.
    if (row == nullptr) {
        return Bonus::Zero;
    }
    const int value = stat == PlayerStatTypeId::ATK ? row->attackBonus : row->healthBonus;
    return {static_cast<float>(value), Modifier::Add};
}

TrinketBonusUpgrade TrinketsCalculatorService::CalculateUpgradeBonus(TrinketsRarity rarity,
                                                                     PlayerStatTypeId stat) {
    // Past the last rarity this value names no enumerator; with no row for it, BonusAt answers
    // zero.
    const auto next = static_cast<TrinketsRarity>(static_cast<int>(rarity) + 1);
    return {BonusAt(rarity, stat), BonusAt(next, stat)};
}

int TrinketsCalculatorService::Total(const std::array<TrinketType, 3>& types,
                                     PlayerStatTypeId stat) {
    // Fetched once for the whole sum, since the call builds a new map and may repair and save the
    // entries.
    const auto trinkets = dataProvider_.GetTrinketsData();
    float total = 0.0f;
    for (const TrinketType type : types) {
        const auto found = trinkets.find(type);
        if (found != trinkets.end()) {
            total += BonusAt(found->second->rarity, stat).value;
        }
    }
    // Each bonus started as a whole number, so this mainly brings the float sum back to int: 120,
    // 80 and 0 give 200.
    return balance::RoundHalfEven(total);
}

int TrinketsCalculatorService::CalculateTotalAttackBonus() {
    // These three and the health three below must agree with the split in TrinketStat, or a
    // trinket would show one stat and add to another.
    return Total({TrinketType::Compass, TrinketType::Rope, TrinketType::Lighter},
                 PlayerStatTypeId::ATK);
}

int TrinketsCalculatorService::CalculateTotalHealthBonus() {
    return Total({TrinketType::Bottle, TrinketType::Medkit, TrinketType::Snack},
                 PlayerStatTypeId::HP);
}

}  // namespace game
