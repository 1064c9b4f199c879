/*
 * Lets a test run the real trinket upgrade and calculator services over trinkets it sets by hand.
 * The test writes rarities into the public holder, both services are built over that holder, and
 * callers reach all three through the facade. The inventory and analytics that the upgrade service
 * needs are private to the double.
 */
#pragma once

#include <map>

#include "engine/core/Event.h"
#include "items/trinkets/ITrinketsDataProviderService.h"
#include "items/trinkets/ITrinketsServices.h"
#include "items/trinkets/TrinketsCalculatorService.h"
#include "items/trinkets/TrinketsUpgradeService.h"
#include "persistence/records/ItemRecords.h"
#include "support/FakeInventory.h"
#include "support/QuietAnalytics.h"

namespace game {
class IConfigsService;
class ISaveDataService;
}  // namespace game

namespace game::offers_test {

// Trinkets whose rarities the test sets.
class HeldTrinkets final : public ITrinketsDataProviderService {
public:
    ~HeldTrinkets() override;
    TrinketData* GetTrinketDataByType(TrinketType type) override;
    // There are no charms for any type or index, so the answer is always null.
    CharmData* GetCharmDataByIndex(TrinketType, int) override { return nullptr; }
    std::map<TrinketType, TrinketData*> GetTrinketsData() override;
    void Set(TrinketType type, TrinketsRarity rarity);

private:
    std::map<TrinketType, TrinketData> trinkets_;
};

// The trinkets facade with the real upgrade and calculator services over the test's
// trinkets; the charms and the initializer are not here (asking for them throws).
class TrinketsDouble final : public ITrinketsServices {
public:
    TrinketsDouble(IConfigsService& configs, ISaveDataService& saves);
    ~TrinketsDouble() override;

    ITrinketsUpgradeService& TrinketsUpgrade() override { return upgrade_; }
    ITrinketsCalculatorService& TrinketsCalculator() override { return calculator_; }
    ICharmsUpgradeService& CharmsUpgrade() override;
    ICharmsCalculatorService& CharmsCalculator() override;
    ITrinketsDataProviderService& TrinketsDataProvider() override { return held; }
    ITrinketsInitializer& Initializer() override;
    engine::Event<>& OnTrinketUpgraded() override { return upgraded_; }
    // Both events are the same object, so a subscriber to one also hears whatever is raised on the
    // other.
    engine::Event<>& OnCharmUpgraded() override { return upgraded_; }

    // Members are built in the order of declaration, and the services take the earlier ones in
    // their constructors. The holder must therefore stay above both services, the inventory and
    // analytics above the upgrade service, and the calculator above it too.
    HeldTrinkets held;

private:
    test_support::FakeInventory inventory_;
    test_support::QuietAnalytics analytics_;
    TrinketsCalculatorService calculator_;
    TrinketsUpgradeService upgrade_;
    engine::Event<> upgraded_;
};

}  // namespace game::offers_test
