/*
 * Sells charm levels one at a time: the saved level picks the cost row, the price is checked
 * against the inventory and paid, and the level is raised, saved and announced. CanBeUpgraded and
 * TryUpgrade share one gate, GetCharmPrice, which gives no price for a missing charm, a charm at
 * its maximum or a level without a cost row. TryUpgrade pays first and only then hands the live
 * charm to Upgrade.
 */
#include "items/trinkets/CharmsUpgradeService.h"

#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/trinkets/ICharmsCalculatorService.h"
#include "items/trinkets/ITrinketsDataProviderService.h"
#include "items/trinkets/TrinketAnalytics.h"
#include "items/trinkets/TrinketTypes.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

// Paired by position with cost_01 and cost_02 in GetCharmPrice; reordering the names would charge
// each amount to the other resource.
const std::vector<std::string> kCurrencies{"CharmBook", "CharmPowder"};
constexpr const char* kSource = "charm_upgrade";

std::string CharmName(TrinketType type, int charmIndex) {
    return "Charm " + std::to_string(charmIndex) + " of trinket " + EnumText(type);
}

}  // namespace

CharmsUpgradeService::CharmsUpgradeService(IConfigsService& configs, IInventory& inventory,
                                           ISaveDataService& saveDataService,
                                           IAnalyticsService& analytics,
                                           ITrinketsDataProviderService& dataProvider,
                                           ICharmsCalculatorService& calculator)
    : configs_(configs),
      inventory_(inventory),
      saveDataService_(saveDataService),
      analytics_(analytics),
      dataProvider_(dataProvider),
      calculator_(calculator) {}

// A charm that cannot be found counts as being at its maximum, which keeps it out of pricing. So
// does a saved level above the maximum.
bool CharmsUpgradeService::IsMaxLevel(TrinketType type, int charmIndex) {
    const CharmData* charm = dataProvider_.GetCharmDataByIndex(type, charmIndex);
    return charm == nullptr ||
           charm->level >= configs_.RemoteGameConfig().trinketsBalance.maxCharmLevel;
}

std::vector<TrinketBonus> CharmsUpgradeService::GetCharmBonus(TrinketType type, int charmIndex) {
    std::vector<TrinketBonus> bonuses;
    const CharmData* charm = dataProvider_.GetCharmDataByIndex(type, charmIndex);
    const ConfigPtr<TrinketConfig> config = configs_.GetTrinketConfigByType(type);
    if (charm == nullptr || !config) {
        return bonuses;
    }
    // A charm was found, so the index is not negative and the cast cannot wrap; the configured
    // list may still be shorter than the saved one.
    if (static_cast<std::size_t>(charmIndex) >= config->charms.size()) {
        engine::log::Error(CharmName(type, charmIndex) + " has no configuration");
        return bonuses;
    }
    for (const PlayerStatTypeId stat :
         config->charms[static_cast<std::size_t>(charmIndex)].bonuses) {
        bonuses.push_back(calculator_.CalculateUpgradeBonus(stat, charm->level));
    }
    return bonuses;
}

std::optional<trinkets::ResourcePrice> CharmsUpgradeService::GetCharmPrice(TrinketType type,
                                                                           int charmIndex) {
    if (IsMaxLevel(type, charmIndex)) {
        return std::nullopt;
    }
    // Needs no null check, because IsMaxLevel has already answered true for a missing charm. Costs
    // are keyed by the level being reached: a charm at level 4 is priced from the row for 5.
    const int next = dataProvider_.GetCharmDataByIndex(type, charmIndex)->level + 1;
    const CharmCost* cost = configs_.RemoteGameConfig().trinketsBalance.GetCharmCost(next);
    if (cost == nullptr) {
        engine::log::Error("No charm cost for level " + std::to_string(next) + "; " +
                           CharmName(type, charmIndex) + " cannot be upgraded");
        return std::nullopt;
    }
    return trinkets::ResourcePrice::Of(configs_, kCurrencies, {cost->cost_01, cost->cost_02});
}

bool CharmsUpgradeService::CanBeUpgraded(TrinketType type, int charmIndex) {
    const std::optional<trinkets::ResourcePrice> price = GetCharmPrice(type, charmIndex);
    return price && price->FirstUnaffordable(inventory_) == nullptr;
}

bool CharmsUpgradeService::TryUpgrade(TrinketType type, int charmIndex,
                                      CharmUpgradeResult& result) {
    // Clears what an earlier attempt left, so an empty key after a refusal means there was no
    // price rather than a missing resource.
    result = {};
    std::optional<trinkets::ResourcePrice> price = GetCharmPrice(type, charmIndex);
    CharmData* charm = dataProvider_.GetCharmDataByIndex(type, charmIndex);
    if (!price || charm == nullptr) {
        engine::log::Error(CharmName(type, charmIndex) + " cannot be upgraded further");
        return false;
    }
    if (!price->TryPay(inventory_, kSource, result.resourceKey, result.amount)) {
        return false;
    }
    result.type = type;
    // Taken before Upgrade raises the same charm: from level 4 this stores 5, and the saved level
    // then becomes 5 as well.
    result.level = charm->level + 1;
    Upgrade(type, charmIndex, *charm, std::move(*price));
    return true;
}

void CharmsUpgradeService::Upgrade(TrinketType type, int charmIndex, CharmData& charm,
                                   trinkets::ResourcePrice price) {
    // The charm sits inside the held inventory record, so the raise has to come before the save of
    // that record and before the refill that reads the levels.
    ++charm.level;
    saveDataService_.SaveData(saveDataService_.LoadData<InventorySaveData>());
    // Before the event, so its subscribers read the new totals.
    calculator_.CacheCharmBonuses();
    const CharmUpgradeData data(type, std::move(price), charmIndex, charm.level);
    charmUpgraded_.Raise(data);
    analytics_.SendPlayerStateChanged();
    analytics_.SendCharmUpgraded(ToAnalytics(data));
}

bool CharmsUpgradeService::IsAnyCharmCanBeUpgraded() {
    for (const TrinketType type : kTrinketTypes) {
        for (int index = 0; index < TrinketData::CHARM_SLOTS; ++index) {
            // At most 18 checks, six types by three slots, ending at the first charm that can be
            // paid for.
            if (CanBeUpgraded(type, index)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace game
