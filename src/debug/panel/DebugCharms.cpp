/*
 * Walks a fixed list of six trinket types and overwrites, in place, the record the trinkets
 * service hands out for each, passing over a type that has none, so nothing is created here.
 */
#include "debug/panel/DebugCharms.h"

#include "config/records/TrinketConfig.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/ItemRecords.h"

namespace game::debugpanel {

void SetAllTrinkets(ITrinketsServices& trinkets, TrinketsRarity rarity, int charmLevel) {
    for (const TrinketType type : {TrinketType::Compass, TrinketType::Rope, TrinketType::Lighter,
                                   TrinketType::Bottle, TrinketType::Medkit, TrinketType::Snack}) {
        TrinketData* data = trinkets.GetTrinketDataByType(type);
        if (data == nullptr) {
            continue;
        }
        data->rarity = rarity;
        for (CharmData& charm : data->charms) {
            charm.level = charmLevel;
        }
    }
}

}  // namespace game::debugpanel
