/*
 * Prices trinket upgrades, takes the payment and raises the trinket's rarity by one step. The
 * current rarity selects the remote config's cost for the next one, and both CanBeUpgraded and
 * TryUpgrade start from that price. A paid upgrade is written into the trinket that the data
 * provider points to, saved, and then announced to listeners and analytics.
 */
#include "items/trinkets/TrinketsUpgradeService.h"

#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/utils/EnumInfo.h"
#include "items/trinkets/ITrinketsCalculatorService.h"
#include "items/trinkets/ITrinketsDataProviderService.h"
#include "items/trinkets/TrinketAnalytics.h"
#include "items/trinkets/TrinketTypes.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

// The order matters: GetTrinketPrice pairs these by position with cost_01, cost_02 and cost_03.
const std::vector<std::string> kCurrencies{"Ammo", "Battery", "DogTag"};
constexpr const char* kSource = "trinkets_upgrade";

}  // namespace

TrinketsUpgradeService::TrinketsUpgradeService(IConfigsService& configs,
                                               ISaveDataService& saveDataService,
                                               IInventory& inventory, IAnalyticsService& analytics,
                                               ITrinketsDataProviderService& dataProvider,
                                               ITrinketsCalculatorService& calculator)
    : configs_(configs),
      saveDataService_(saveDataService),
      inventory_(inventory),
      analytics_(analytics),
      dataProvider_(dataProvider),
      calculator_(calculator) {}

bool TrinketsUpgradeService::IsTrinketMaxRarity(TrinketType type) {
    const TrinketData* trinket = dataProvider_.GetTrinketDataByType(type);
    // A type without data counts as maxed, which is what lets GetTrinketPrice dereference the same
    // lookup without a null check.
    return trinket == nullptr || static_cast<int>(trinket->rarity) >= kMaxRarityValue;
}

std::optional<trinkets::ResourcePrice> TrinketsUpgradeService::GetTrinketPrice(TrinketType type) {
    if (IsTrinketMaxRarity(type)) {
        return std::nullopt;
    }
    // The cost is listed under the rarity to be reached: a trinket at 1 pays the entry for 2.
    const auto next = static_cast<TrinketsRarity>(
        static_cast<int>(dataProvider_.GetTrinketDataByType(type)->rarity) + 1);
    const TrinketCost* cost = configs_.RemoteGameConfig().trinketsBalance.GetTrinketCost(next);
    // A gap in the config blocks the upgrade instead of making it free.
    if (cost == nullptr) {
        engine::log::Error("No trinket cost for rarity " + std::to_string(static_cast<int>(next)) +
                           "; trinket " + EnumText(type) + " cannot be upgraded");
        return std::nullopt;
    }
    return trinkets::ResourcePrice::Of(configs_, kCurrencies,
                                       {cost->cost_01, cost->cost_02, cost->cost_03});
}

TrinketBonus TrinketsUpgradeService::GetTrinketBonus(TrinketType type) {
    const TrinketData* trinket = dataProvider_.GetTrinketDataByType(type);
    // A type without data is rated at rarity None, so the caller still gets a bonus that names the
    // right stat.
    const TrinketsRarity rarity = trinket != nullptr ? trinket->rarity : TrinketsRarity::None;
    const PlayerStatTypeId stat = TrinketStat(type);
    return TrinketBonus(stat, calculator_.CalculateUpgradeBonus(rarity, stat));
}

bool TrinketsUpgradeService::CanBeUpgraded(TrinketType type) {
    const std::optional<trinkets::ResourcePrice> price = GetTrinketPrice(type);
    // Null here means that no part of the price is out of reach; nothing is spent by asking.
    return price && price->FirstUnaffordable(inventory_) == nullptr;
}

bool TrinketsUpgradeService::TryUpgrade(TrinketType type, TrinketUpgradeResult& result) {
    // Cleared first, so that a refused attempt cannot leave the values of an earlier one.
    result = {};
    std::optional<trinkets::ResourcePrice> price = GetTrinketPrice(type);
    TrinketData* trinket = dataProvider_.GetTrinketDataByType(type);
    if (!price || trinket == nullptr) {
        engine::log::Error("Trinket " + EnumText(type) + " cannot be upgraded further");
        return false;
    }
    // This is the last step that can refuse. The trinket has not been touched yet, so a failed
    // payment leaves its rarity as it was.
    if (!price->TryPay(inventory_, kSource, result.resourceKey, result.amount)) {
        return false;
    }
    result.type = type;
    // Worked out before Upgrade changes the trinket: from rarity 2, both this line and Upgrade
    // arrive at 3. Adding 1 after the call would report 4.
    result.rarity = static_cast<TrinketsRarity>(static_cast<int>(trinket->rarity) + 1);
    Upgrade(*trinket, std::move(*price));
    return true;
}

// Expects the price to be paid and a next rarity to exist, since it checks neither.
void TrinketsUpgradeService::Upgrade(TrinketData& trinket, trinkets::ResourcePrice price) {
    trinket.rarity = static_cast<TrinketsRarity>(static_cast<int>(trinket.rarity) + 1);
    // The trinket was edited in place, so saving the loaded record stores the new rarity only
    // while the data provider's pointer leads into that same record.
    saveDataService_.SaveData(saveDataService_.LoadData<InventorySaveData>());
    const TrinketUpgradeData data(trinket, std::move(price));
    // Raised after the save, so a listener that reads the trinket finds the new rarity already
    // stored.
    trinketUpgraded_.Raise(data);
    analytics_.SendPlayerStateChanged();
    analytics_.SendTrinketUpgraded(ToAnalytics(data));
}

bool TrinketsUpgradeService::IsAnyTrinketCanBeUpgraded() {
    for (const TrinketType type : kTrinketTypes) {
        if (CanBeUpgraded(type)) {
            return true;
        }
    }
    return false;
}

bool TrinketsUpgradeService::IsAnyTrinketsUpgradedToLevel(int level) {
    for (const auto& [type, trinket] : dataProvider_.GetTrinketsData()) {
        // The level is compared with the rarity's number: for level 3, a trinket at 3 or higher is
        // enough. With no trinkets at all the answer is false.
        if (static_cast<int>(trinket->rarity) >= level) {
            return true;
        }
    }
    return false;
}

}  // namespace game
