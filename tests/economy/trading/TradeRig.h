#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "economy/trading/ITradeOffersCreator.h"
#include "economy/trading/TradeDataConverter.h"
#include "economy/trading/TradeService.h"
#include "economy/trading/TrainOffers.h"
#include "engine/core/Log.h"
#include "foundation/utils/TimeHelper.h"
#include "items/inventory/Inventory.h"
#include "persistence/records/Resource.h"
#include "persistence/records/TradesSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "support/QuietWatchedAds.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/EconomyTestDoubles.h"

namespace game::trading_test {

using Journal = std::vector<std::string>;

struct JournalSaves : test_support::FakeSaveDataService {
    explicit JournalSaves(Journal& journal);
    ~JournalSaves() override;
    void SaveLocalProgress(bool instant) override;
    Journal& journal;
};

struct JournalAnalytics : test_support::QuietAnalytics {
    explicit JournalAnalytics(Journal& journal);
    ~JournalAnalytics() override;
    void SendTimerStarted(std::string_view source, int duration) override;
    void SendTradeStarted(const TradeStartedData& data) override;
    void SendTradeClaimed(const TradeClaimedData& data) override;
    Journal& journal;
};

struct JournalAds : test_support::QuietWatchedAds {
    explicit JournalAds(Journal& journal);
    ~JournalAds() override;
    using QuietWatchedAds::ResetWatchedAds;
    void ShowRewarded(const std::string&, std::function<void(bool)>) override {}
    void ResetWatchedAds(const std::string& key) override;
    Journal& journal;
};

// A clock whose train reset is due while `resetDue` holds; it keeps what it was asked.
struct ResetClock : test_support::FakeTimeService {
    ~ResetClock() override;
    bool ResetTimeReached(std::int64_t last, int days) override;
    bool resetDue = false;
    std::vector<std::pair<std::int64_t, int>> asked;
};

// Every configured trader option whose identifier has no saved trade running; the train offers
// nothing. The service's tests need offers that do not hang on the player's needs.
class EveryTraderOption : public ITradeOffersCreator {
public:
    EveryTraderOption(IConfigsService& configsService, ISaveDataService& saveDataService)
        : configsService_(configsService), saveDataService_(saveDataService) {}
    ~EveryTraderOption() override;
    std::vector<TradeOffer> GetTradeOffers(TradeType type, bool refresh) override;
    engine::Event<>& OnTrainOffersRefresh() override { return trainOffersRefresh_; }

private:
    IConfigsService& configsService_;
    ISaveDataService& saveDataService_;
    engine::Event<> trainOffersRefresh_;
};

// The trade service over the shipped configuration, a real inventory and saves held in
// memory; Reboot() makes a new service over the same records, as a restart does.
class TradeRig {
public:
    TradeRig();
    ~TradeRig();

    TradeService& Reboot();

    TradeData Offered(const std::string& identifier);
    // A trader trade of the shipped resources, for rewards and prices the config does not have.
    TradeData Handmade(const std::string& reward, int amount,
                       std::vector<std::pair<std::string, int>> price, int duration = 60);
    engine::AssetRef<ResourceBaseConfig> Ref(const std::string& key);

    void Advance(int seconds);
    int Held(const std::string& key);
    void Hold(const std::string& key, int amount);
    TradesSaveData& Trades();
    // Journals the service's events from here on.
    void Listen();
    // Journals the spends and gains of the resource, with their sources.
    void Watch(const std::string& key);
    static std::string Name(const TradeData& trade);

    engine::LogCapture log;
    Journal journal;
    config_test::ServiceRig configs;
    JournalSaves saves{journal};
    JournalAnalytics analytics{journal};
    JournalAds ads{journal};
    economy_test::QuietCurrencyEvents currencyEvents;
    economy_test::FirstTool tool;
    test_support::QuietAnalytics inventoryAnalytics;
    test_support::QuietItemsFactory uniqueItems;
    Inventory inventory{saves, configs.service, inventoryAnalytics, currencyEvents,
                        tool,  uniqueItems};
    ResetClock time;
    TimeHelper clock;
    EveryTraderOption creator{configs.service, saves};
    TradeDataConverter converter{configs.service};
    std::unique_ptr<TradeService> service;
};

}  // namespace game::trading_test
