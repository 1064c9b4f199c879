/*
 * Finds trinkets and charms inside the held inventory record and hands out pointers into it, so
 * callers change the saved objects directly. Only GetTrinketsData checks and repairs the entries;
 * the single lookups take them as they are.
 */
#include "items/trinkets/TrinketsDataProviderService.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/trinkets/ITrinketsInitializer.h"
#include "persistence/records/InventorySaveData.h"

namespace game {

TrinketsDataProviderService::TrinketsDataProviderService(ITrinketsInitializer& initializer,
                                                         ISaveDataService& saveDataService)
    : initializer_(initializer), saveDataService_(saveDataService) {}

TrinketData* TrinketsDataProviderService::GetTrinketDataByType(TrinketType type) {
    std::vector<TrinketData>& trinkets = saveDataService_.LoadData<InventorySaveData>()->trinkets;
    // The first entry of the type wins. The pointer goes stale once the vector grows or is
    // rebuilt, so it should not be kept across a repair.
    const auto found = std::ranges::find(trinkets, type, &TrinketData::type);
    return found != trinkets.end() ? &*found : nullptr;
}

CharmData* TrinketsDataProviderService::GetCharmDataByIndex(TrinketType type, int charmIndex) {
    if (charmIndex < 0 || charmIndex >= TrinketData::CHARM_SLOTS) {
        engine::log::Error("Charm index " + std::to_string(charmIndex) + " of trinket " +
                           EnumText(type) + " is outside 0 to " +
                           std::to_string(TrinketData::CHARM_SLOTS - 1));
        return nullptr;
    }
    TrinketData* trinket = GetTrinketDataByType(type);
    // A valid slot can still be absent from an entry with too few charms: slot 2 of a two-charm
    // entry gives null without a log.
    if (trinket == nullptr || trinket->charms.size() <= static_cast<std::size_t>(charmIndex)) {
        return nullptr;
    }
    return &trinket->charms[static_cast<std::size_t>(charmIndex)];
}

std::map<TrinketType, TrinketData*> TrinketsDataProviderService::GetTrinketsData() {
    const auto record = saveDataService_.LoadData<InventorySaveData>();
    if (initializer_.NeedsRepair(*record)) {
        initializer_.Initialize();
    }
    std::map<TrinketType, TrinketData*> byType;
    // Loaded again after the possible repair, so the pointers refer to the entries as they now
    // stand. On a duplicate type emplace keeps the first, as the lookup by type does.
    for (TrinketData& trinket : saveDataService_.LoadData<InventorySaveData>()->trinkets) {
        byType.emplace(trinket.type, &trinket);
    }
    return byType;
}

}  // namespace game
