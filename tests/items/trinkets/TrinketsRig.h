/*
 * Assembles real trinket, charm and inventory services over in-memory saves, with quiet fakes at
 * the edges, so tests can run whole upgrades and inspect the outcome. The services share one
 * configuration, one save store and one recording analytics object. That object and the tests' own
 * event handlers write into the same journal, which makes the order of events and sends
 * comparable. Construct the rig, adjust the saved record if needed, then call Start before using
 * trinkets.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/ICurrencyEvents.h"
#include "items/inventory/Inventory.h"
#include "items/trinkets/CharmsCalculatorService.h"
#include "items/trinkets/CharmsUpgradeService.h"
#include "items/trinkets/TrinketsCalculatorService.h"
#include "items/trinkets/TrinketsDataProviderService.h"
#include "items/trinkets/TrinketsFacade.h"
#include "items/trinkets/TrinketsInitializer.h"
#include "items/trinkets/TrinketsUpgradeService.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/ToolLevelStub.h"

namespace trinkets_test {

using namespace game;

// Every analytics send and upgrade event in one journal, so their order shows.
class JournalAnalytics : public test_support::QuietAnalytics {
public:
    ~JournalAnalytics() override;
    // Keeps a reference to the caller's journal, which must outlive this object.
    explicit JournalAnalytics(std::vector<std::string>& journal);
    void SendPlayerStateChanged() override { journal_.push_back("player state"); }
    void SendTrinketUpgraded(const TrinketUpgradeAnalyticsData& data) override;
    void SendCharmUpgraded(const CharmUpgradeAnalyticsData& data) override;
    // Full payloads are kept beside the journal's short labels; clearing the journal leaves them
    // in place.
    std::vector<TrinketUpgradeAnalyticsData> trinkets;
    std::vector<CharmUpgradeAnalyticsData> charms;

private:
    std::vector<std::string>& journal_;
};

// Ignores currency reports, so they leave no journal entries to disturb the expected order.
class QuietCurrencyEvents : public ICurrencyEvents {
public:
    ~QuietCurrencyEvents() override;
    void SoftIncome(int, int, std::string_view) override {}
    void SoftOutcome(int, int, std::string_view) override {}
    void HardIncome(int, int, std::string_view) override {}
    void HardOutcome(int, int, std::string_view) override {}
};

class FirstTool : public test_support::ToolLevelStub {
public:
    ~FirstTool() override;
    int GetToolLevel() override { return 1; }
    bool IsMaxLevel() override { return false; }
};

// The trinket and charm services as the trinkets' installer wires them, over the shipped
// configuration, a real inventory and an in-memory inventory record.
class TrinketsRig {
public:
    explicit TrinketsRig(const std::filesystem::path& data = config_test::ShippedData());
    ~TrinketsRig();

    InventorySaveData& Record();
    // The type must be present in the record, so call this after Start.
    TrinketData& Trinket(TrinketType type);
    // Adds to the amount held; the key must name a resource the inventory knows.
    void Give(const std::string& key, int amount);
    int Held(const std::string& key);
    // Trinkets made and every resource empty, the journal cleared.
    void Start();

    // Members are built in this order and destroyed in reverse, and later ones take references to
    // earlier ones: the journal precedes analytics, and configuration and saves precede the
    // services. Reordering them would hand out references to objects not yet built.
    engine::LogCapture log;
    std::vector<std::string> journal;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    JournalAnalytics analytics{journal};
    QuietCurrencyEvents currencyEvents;
    FirstTool tool;
    test_support::QuietItemsFactory uniqueItems;
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    TrinketsInitializer initializer{saves, configs.service};
    TrinketsDataProviderService dataProvider{initializer, saves};
    TrinketsCalculatorService trinketsCalculator{configs.service, dataProvider};
    CharmsCalculatorService charmsCalculator{configs.service, dataProvider, saves};
    TrinketsUpgradeService trinketsUpgrade{configs.service, saves,        inventory,
                                           analytics,       dataProvider, trinketsCalculator};
    CharmsUpgradeService charmsUpgrade{configs.service, inventory,    saves,
                                       analytics,       dataProvider, charmsCalculator};
    TrinketsFacade facade{initializer,        dataProvider,  trinketsUpgrade,
                          trinketsCalculator, charmsUpgrade, charmsCalculator};
};

}  // namespace trinkets_test
