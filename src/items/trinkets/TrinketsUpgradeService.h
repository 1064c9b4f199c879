/*
 * Declares trinket upgrading behind an interface: queries about price, bonus and affordability,
 * the upgrade itself, and an event for those who must react to it.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "items/trinkets/ITrinketsUpgradeService.h"

namespace game {

class IAnalyticsService;
class IConfigsService;
class IInventory;
class ISaveDataService;
class ITrinketsCalculatorService;
class ITrinketsDataProviderService;

class TrinketsUpgradeService final : public ITrinketsUpgradeService {
public:
    using Deps = engine::Deps<IConfigsService, ISaveDataService, IInventory, IAnalyticsService,
                              ITrinketsDataProviderService, ITrinketsCalculatorService>;
    using Contracts = engine::Contracts<ITrinketsUpgradeService>;

    TrinketsUpgradeService(IConfigsService& configs, ISaveDataService& saveDataService,
                           IInventory& inventory, IAnalyticsService& analytics,
                           ITrinketsDataProviderService& dataProvider,
                           ITrinketsCalculatorService& calculator);

    // Subscribers are called from inside TryUpgrade, after payment and save but before the
    // analytics are sent.
    engine::Event<const TrinketUpgradeData&>& OnTrinketUpgraded() override {
        return trinketUpgraded_;
    }
    // Empty when the trinket is at its maximum, has no data, or has no cost configured for the
    // next rarity.
    std::optional<trinkets::ResourcePrice> GetTrinketPrice(TrinketType type) override;
    TrinketBonus GetTrinketBonus(TrinketType type) override;
    // True means paid and applied. On false the trinket is unchanged, and the type and rarity in
    // `result` stay at their defaults.
    bool TryUpgrade(TrinketType type, TrinketUpgradeResult& result) override;
    bool CanBeUpgraded(TrinketType type) override;
    bool IsAnyTrinketCanBeUpgraded() override;
    bool IsAnyTrinketsUpgradedToLevel(int level) override;
    // Also true for a type without data, so true alone does not prove that the trinket exists.
    bool IsTrinketMaxRarity(TrinketType type) override;

private:
    // Takes the price by value because it is moved on into the event's data.
    void Upgrade(TrinketData& trinket, trinkets::ResourcePrice price);

    IConfigsService& configs_;
    ISaveDataService& saveDataService_;
    IInventory& inventory_;
    IAnalyticsService& analytics_;
    ITrinketsDataProviderService& dataProvider_;
    ITrinketsCalculatorService& calculator_;
    engine::Event<const TrinketUpgradeData&> trinketUpgraded_;
};

}  // namespace game
