#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "economy/trading/PendingTradeServices.h"
#include "economy/trading/TradeService.h"
#include "economy/trading/TrainOffers.h"
#include "engine/core/Log.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/utils/TimeHelper.h"
#include "items/inventory/Inventory.h"
#include "persistence/records/Resource.h"
#include "persistence/records/TradesSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/EconomyTestDoubles.h"

namespace game::trading_test {

using Journal = std::vector<std::string>;

struct JournalSaves : test_support::FakeSaveDataService {
    explicit JournalSaves(Journal& journal) : journal(journal) {}
    void SaveLocalProgress(bool instant) override {
        FakeSaveDataService::SaveLocalProgress(instant);
        journal.push_back("save");
    }
    Journal& journal;
};

struct JournalAnalytics : test_support::QuietAnalytics {
    explicit JournalAnalytics(Journal& journal) : journal(journal) {}
    void SendTimerStarted(std::string_view source, int duration) override {
        journal.push_back("timer " + std::string(source) + " " + std::to_string(duration));
    }
    void SendTradeStarted(const TradeStartedData& data) override {
        journal.push_back("trade started " + data.rewardKey);
    }
    void SendTradeClaimed(const TradeClaimedData& data) override {
        journal.push_back("trade claimed " + data.rewardKey);
    }
    Journal& journal;
};

struct JournalAds : IWatchedAdsTrackService {
    explicit JournalAds(Journal& journal) : journal(journal) {}
    void ShowRewarded(const std::string&, std::function<void(bool)>) override {}
    void ResetWatchedAds(const std::string& key) override { journal.push_back("reset " + key); }
    Journal& journal;
};

// A clock whose train reset is due while `resetDue` holds; it keeps what it was asked.
struct ResetClock : test_support::FakeTimeService {
    bool ResetTimeReached(std::int64_t last, int days) override {
        asked.emplace_back(last, days);
        return resetDue;
    }
    bool resetDue = false;
    std::vector<std::pair<std::int64_t, int>> asked;
};

// The trade service over the shipped configuration, a real inventory and saves held in
// memory; Reboot() makes a new service over the same records, as a restart does.
class TradeRig {
public:
    TradeRig() {
        configs.service.Load();
        inventory.InitializeAsync().Forget();
        clock.AttachTimeService(time);
        Reboot();
    }

    TradeService& Reboot() {
        service = std::make_unique<TradeService>(saves, creator, converter, inventory, time, ads,
                                                 analytics);
        return *service;
    }

    TradeData Offered(const std::string& identifier) {
        for (TradeData& trade : service->GetTrades(TradeType::Trader)) {
            if (trade.tradeOffer.identifierName == identifier && !trade.Started()) {
                return trade;
            }
        }
        throw std::logic_error("no offer " + identifier);
    }
    // A trader trade of the shipped resources, for rewards and prices the config does not have.
    TradeData Handmade(const std::string& reward, int amount,
                       std::vector<std::pair<std::string, int>> price, int duration = 60) {
        TradeData trade;
        trade.tradeOffer.identifierName = "handmade";
        trade.tradeOffer.offerResource = Ref(reward);
        trade.tradeOffer.offerResourceAmount = amount;
        trade.tradeOffer.tradeDuration = duration;
        for (const auto& [key, count] : price) {
            ResourcePack pack;
            pack.resource = Ref(key);
            pack.amount = count;
            trade.tradeOffer.requiredResourcePacks.emplace_back(pack);
        }
        return trade;
    }
    engine::AssetRef<ResourceBaseConfig> Ref(const std::string& key) {
        for (const auto& resource : configs.service.Database()->resourcesConfigs) {
            if (resource.Get() != nullptr && resource.Get()->key == key) {
                return resource;
            }
        }
        throw std::logic_error("no resource " + key);
    }

    void Advance(int seconds) { time.now = time.now.AddSeconds(seconds); }
    int Held(const std::string& key) { return inventory.GetResource(key)->Amount(); }
    void Hold(const std::string& key, int amount) {
        Resource& resource = *inventory.GetResource(key);
        resource.TrySpend(resource.Amount(), "test");
        resource.Add(amount, "test");
    }
    TradesSaveData& Trades() { return *saves.LoadData<TradesSaveData>(); }
    // Journals the service's events from here on.
    void Listen() {
        service->OnTradeStateChanged().Subscribe(
            [this](const TradeData& t) { journal.push_back("changed " + Name(t)); });
        service->OnTradeStarted().Subscribe(
            [this](const TradeData& t) { journal.push_back("started " + Name(t)); });
        service->OnTradeCompleted().Subscribe(
            [this](const TradeData& t) { journal.push_back("completed " + Name(t)); });
        service->OnTradeClaimed().Subscribe(
            [this](const TradeOffer& o) { journal.push_back("claimed " + o.identifierName); });
    }
    // Journals the spends and gains of the resource, with their sources.
    void Watch(const std::string& key) {
        inventory.GetResource(key)->OnAmountChanged.Subscribe(
            [this](Resource& r, int, int change, std::string_view source) {
                journal.push_back((change < 0 ? "spend " : "gain ") + r.Key() + " " +
                                  std::to_string(std::abs(change)) + " " + std::string(source));
            });
    }
    static std::string Name(const TradeData& trade) { return trade.tradeOffer.identifierName; }

    engine::LogCapture log;
    Journal journal;
    config_test::ServiceRig configs;
    JournalSaves saves{journal};
    JournalAnalytics analytics{journal};
    JournalAds ads{journal};
    economy_test::QuietCurrencyEvents currencyEvents;
    economy_test::FirstTool tool;
    test_support::QuietAnalytics inventoryAnalytics;
    Inventory inventory{saves, configs.service, inventoryAnalytics, currencyEvents, tool};
    ResetClock time;
    TimeHelper clock;
    pending::TradeOffersCreator creator{configs.service, saves};
    pending::TradeDataConverter converter{configs.service};
    std::unique_ptr<TradeService> service;
};

}  // namespace game::trading_test
