/*
 * Spends coins and scrap to raise a piece's level, and tells whether a piece could be raised now.
 * TryUpgrade swaps the caller's piece for the held one and passes it to UpgradeEquipment, which
 * prices the step, pays, sets the level and reports to analytics; the challenge trigger and the
 * event follow only on success. The availability queries use the same level cap and stock lookup
 * but spend nothing. All checks come before the first spend, so a refusal leaves stocks and level
 * as they were.
 */
#include "items/equipment/EquipmentUpgrade.h"

#include <string>
#include <string_view>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"

namespace game {
namespace {

constexpr std::string_view kUpgradeSource = "equipment_upgrade";
constexpr std::string_view kMaxUpgradeSource = "equipment_maxup";

// Equality is enough: a stock of 100 covers a price of 100 but not 101.
bool Covers(const Resource& stock, int price) {
    return stock.Amount() >= price;
}

}  // namespace

EquipmentUpgrade::EquipmentUpgrade(IInventory& inventory, ISaveDataService& saveDataService,
                                   IConfigsService& configsService,
                                   IChallengesFacade& challengesFacade,
                                   IAnalyticsService& analyticsService)
    : inventory_(inventory),
      saveDataService_(saveDataService),
      configsService_(configsService),
      challengesFacade_(challengesFacade),
      analyticsService_(analyticsService) {}

// The cap depends on the piece's quality and is read on each call, not stored here.
int EquipmentUpgrade::MaxLevel(const Equipment& equipment) {
    return configsService_.RemoteGameConfig()
        .upgradeBalance.GetUpgradeValues(equipment.Quality())
        .maxLevel;
}

std::optional<EquipmentUpgrade::Stocks> EquipmentUpgrade::StocksFor(const Equipment& equipment) {
    // The configuration names the type that selects the scrap, so it must be present before
    // GetType is called below.
    if (equipment.Config() == nullptr) {
        engine::log::Error("EquipmentUpgrade: " + equipment.UniqueId() +
                           " has no configuration and cannot be priced");
        return std::nullopt;
    }
    const MaterialResourceConfig* material =
        configsService_.Database()->FindMaterialConfig(equipment.Config()->GetType());
    // A type without a material config leaves scrap null, and the next check then refuses it in
    // the same way as a missing coin stock.
    Stocks stocks{inventory_.GetResource(std::string(Constants::SOFT_CURRENCY_KEY)),
                  material != nullptr ? inventory_.GetResource(material->key) : nullptr};
    if (stocks.coins == nullptr || stocks.scrap == nullptr) {
        engine::log::Error("EquipmentUpgrade: no coins or scrap to pay for " +
                           equipment.Config()->name + "; nothing is spent");
        return std::nullopt;
    }
    // From here both pointers are non-null, and the callers dereference them without checking
    // again.
    return stocks;
}

std::pair<UpgradeResult, int> EquipmentUpgrade::UpgradeEquipment(Equipment& equipment,
                                                                 bool maxUpgrade) {
    const UpgradeBalance& balance = configsService_.RemoteGameConfig().upgradeBalance;
    const int level = equipment.Level();
    const int maxLevel = MaxLevel(equipment);
    // Checked before the stocks are looked up, so a piece at its cap gets its own result and
    // StocksFor logs nothing for it.
    if (level >= maxLevel) {
        return {UpgradeResult::MaxUpgradeLevelReached, 0};
    }
    const std::optional<Stocks> stocks = StocksFor(equipment);
    if (!stocks) {
        return {UpgradeResult::Error, 0};
    }
    // The price of one step; in max mode it is replaced below by the price of the whole span.
    UpgradePrice price = balance.GetUpgradeCosts(level, level + 1);
    int gained = 1;
    if (maxUpgrade) {
        const int reached = balance.GetMaxUpgradeLevel(level, maxLevel, stocks->coins->Amount(),
                                                       stocks->scrap->Amount());
        // GetMaxUpgradeLevel gives a level, not a count. From level 3 with 7 reached, gained is 4
        // and the price covers levels 3 to 7. If the reached level is still 3, gained is 0 and not
        // even one step can be paid.
        gained = reached - level;
        if (gained < 1) {
            return {UpgradeResult::NotEnoughResources, 0};
        }
        price = balance.GetUpgradeCosts(level, reached);
    }
    // Both stocks are checked before either is spent, in both modes, so coins are not taken when
    // the scrap falls short.
    if (!Covers(*stocks->coins, price.coins) || !Covers(*stocks->scrap, price.scrap)) {
        return {UpgradeResult::NotEnoughResources, 0};
    }
    const std::string_view source = maxUpgrade ? kMaxUpgradeSource : kUpgradeSource;
    stocks->coins->TrySpend(price.coins, source);
    stocks->scrap->TrySpend(price.scrap, source);
    equipment.SetUpgradeLevel(level + gained);
    // Sent after the payment and the level change: the pointers lead to the new level and the
    // remaining stocks, while the two prices tell what was paid.
    analyticsService_.SendEquipmentUpgrade(
        {&equipment, price.coins, price.scrap, stocks->coins, stocks->scrap, maxUpgrade});
    return {UpgradeResult::Upgraded, gained};
}

// The held piece is priced and raised, whatever the caller's copy says: it is the inventory
// record's own entry, so the next save writes its level.
bool EquipmentUpgrade::TryUpgrade(Equipment& equipment, bool maxUpgrade, UpgradeResult& result) {
    Equipment* held = inventory_.FindItem(equipment.UniqueId());
    if (held == nullptr) {
        result = UpgradeResult::Error;
        return false;
    }
    // UpgradeEquipment counts no challenge and raises no event, so a caller that uses it directly
    // gets only the payment, the level and the analytics.
    result = UpgradeEquipment(*held, maxUpgrade).first;
    if (result != UpgradeResult::Upgraded) {
        return false;
    }
    // One count per successful call, however many levels a max upgrade gained.
    challengesFacade_.IncreaseTrigger(ChallengeTrigger::Upgrade_Equipment, 1);
    // Brings the caller's copy to the held level before listeners run.
    equipment.SetUpgradeLevel(held->upgradeLevel);
    equipmentUpgraded_.Raise(*held);
    return true;
}

bool EquipmentUpgrade::IsUpgradeAvailable(const Equipment& equipment) {
    const int level = equipment.Level();
    if (level >= MaxLevel(equipment)) {
        return false;
    }
    const std::optional<Stocks> stocks = StocksFor(equipment);
    if (!stocks) {
        return false;
    }
    // Only the next level is priced: if that step cannot be paid, a max upgrade has nothing to
    // gain either.
    const UpgradePrice price =
        configsService_.RemoteGameConfig().upgradeBalance.GetLevelUpgradeCost(level);
    return Covers(*stocks->coins, price.coins) && Covers(*stocks->scrap, price.scrap);
}

// Null entries are skipped and the search ends at the first match. A piece that StocksFor cannot
// price counts as not available, and its error is logged during the scan.
bool EquipmentUpgrade::AnyUpgradeAvailable(const std::vector<Equipment*>& equipments) {
    for (const Equipment* equipment : equipments) {
        if (equipment != nullptr && IsUpgradeAvailable(*equipment)) {
            return true;
        }
    }
    return false;
}

bool EquipmentUpgrade::AnyEquippedUpgradeAvailable(const std::vector<Equipment*>& equipments) {
    const PlayerEquipmentData& worn =
        saveDataService_.LoadData<InventorySaveData>()->playerEquipmentData;
    for (const Equipment* equipment : equipments) {
        // A piece must be both payable and worn; one that is only worn does not end the search.
        if (equipment != nullptr && IsUpgradeAvailable(*equipment) &&
            worn.IsItemEquipped(equipment)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
