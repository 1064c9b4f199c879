/*
 * Builds a trade service over a real inventory, in-memory saves and a clock moved by hand, and
 * notes what happens as lines of text. The save, analytics and ad doubles, the watched resources
 * and the service's events all append to one shared journal, so a single comparison checks their
 * order against each other. Offers come from the configuration minus whatever the same saves show
 * as running, so starting a trade changes the next list without any player needs being involved.
 */
#include "tests/economy/trading/TradeRig.h"

#include <algorithm>

namespace game::trading_test {

EveryTraderOption::~EveryTraderOption() = default;

// The refresh flag has no effect: the list is worked out anew on each call, in the order of the
// configuration.
std::vector<TradeOffer> EveryTraderOption::GetTradeOffers(TradeType type, bool) {
    if (type != TradeType::Trader) {
        return {};
    }
    const std::vector<TradeSaveData>& running =
        saveDataService_.LoadData<TradesSaveData>()->tradesInProgress;
    std::vector<TradeOffer> offers;
    for (const TradeOffer& option : configsService_.TradeOffers()) {
        const bool isRunning =
            std::any_of(running.begin(), running.end(), [&](const TradeSaveData& saved) {
                return saved.identifierTrade.value_or("") == option.identifierName;
            });
        if (!isRunning) {
            offers.push_back(option);
        }
    }
    return offers;
}

JournalSaves::JournalSaves(Journal& journal) : journal(journal) {}

JournalSaves::~JournalSaves() = default;

void JournalSaves::SaveLocalProgress(bool instant) {
    // The base still takes the save, so tests can count passes there as well as see their place in
    // the journal.
    FakeSaveDataService::SaveLocalProgress(instant);
    journal.push_back("save");
}

JournalAnalytics::JournalAnalytics(Journal& journal) : journal(journal) {}

JournalAnalytics::~JournalAnalytics() = default;

void JournalAnalytics::SendTimerStarted(std::string_view source, int duration) {
    journal.push_back("timer " + std::string(source) + " " + std::to_string(duration));
}

void JournalAnalytics::SendTradeStarted(const TradeStartedData& data) {
    journal.push_back("trade started " + data.rewardKey);
}

void JournalAnalytics::SendTradeClaimed(const TradeClaimedData& data) {
    journal.push_back("trade claimed " + data.rewardKey);
}

JournalAds::JournalAds(Journal& journal) : journal(journal) {}

JournalAds::~JournalAds() = default;

void JournalAds::ResetWatchedAds(const std::string& key) {
    journal.push_back("reset " + key);
}

ResetClock::~ResetClock() = default;

// Notes the question even when the answer is no, so a test can tell a check that was made from one
// that was skipped.
bool ResetClock::ResetTimeReached(std::int64_t last, int days) {
    asked.emplace_back(last, days);
    return resetDue;
}

// The configuration is loaded before the inventory starts, and the service comes last because it
// uses both. Nothing waits for the inventory's task, so it has to finish within this call.
TradeRig::TradeRig() {
    configs.service.Load();
    inventory.InitializeAsync().Forget();
    clock.AttachTimeService(time);
    Reboot();
}

TradeRig::~TradeRig() = default;

// Destroys the old service once the new one stands. References to the old one end here, and so do
// its subscriptions: call Listen() again afterwards.
TradeService& TradeRig::Reboot() {
    service =
        std::make_unique<TradeService>(saves, creator, converter, inventory, time, ads, analytics);
    return *service;
}

// Passes over running trades, which can carry the same identifier, and returns a copy. A missing
// offer throws, so a wrong setup ends the test at once.
TradeData TradeRig::Offered(const std::string& identifier) {
    for (TradeData& trade : service->GetTrades(TradeType::Trader)) {
        if (trade.tradeOffer.identifierName == identifier && !trade.Started()) {
            return trade;
        }
    }
    throw std::logic_error("no offer " + identifier);
}

// Every trade made here is named "handmade", so two in one rig cannot be told apart by name. An
// empty price makes a trade that costs nothing.
TradeData TradeRig::Handmade(const std::string& reward, int amount,
                             std::vector<std::pair<std::string, int>> price, int duration) {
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

engine::AssetRef<ResourceBaseConfig> TradeRig::Ref(const std::string& key) {
    for (const auto& resource : configs.service.Database()->resourcesConfigs) {
        if (resource.Get() != nullptr && resource.Get()->key == key) {
            return resource;
        }
    }
    throw std::logic_error("no resource " + key);
}

void TradeRig::Advance(int seconds) {
    time.now = time.now.AddSeconds(seconds);
}

int TradeRig::Held(const std::string& key) {
    return inventory.GetResource(key)->Amount();
}

// Sets the amount rather than adding to it: with 20 held, Hold(key, 9) spends 20 and adds 9. Call
// it before Watch(), or these steps land in the journal too.
void TradeRig::Hold(const std::string& key, int amount) {
    Resource& resource = *inventory.GetResource(key);
    resource.TrySpend(resource.Amount(), "test");
    resource.Add(amount, "test");
}

TradesSaveData& TradeRig::Trades() {
    return *saves.LoadData<TradesSaveData>();
}

// Each call subscribes once more, so a second call on the same service would write every line
// twice.
void TradeRig::Listen() {
    service->OnTradeStateChanged().Subscribe(
        [this](const TradeData& t) { journal.push_back("changed " + Name(t)); });
    service->OnTradeStarted().Subscribe(
        [this](const TradeData& t) { journal.push_back("started " + Name(t)); });
    service->OnTradeCompleted().Subscribe(
        [this](const TradeData& t) { journal.push_back("completed " + Name(t)); });
    service->OnTradeClaimed().Subscribe(
        [this](const TradeOffer& o) { journal.push_back("claimed " + o.identifierName); });
}

void TradeRig::Watch(const std::string& key) {
    inventory.GetResource(key)->OnAmountChanged.Subscribe(
        [this](Resource& r, int, int change, std::string_view source) {
            // The sign becomes the word: a change of -10 wood from "trade_start" reads "spend Wood
            // 10 trade_start".
            journal.push_back((change < 0 ? "spend " : "gain ") + r.Key() + " " +
                              std::to_string(std::abs(change)) + " " + std::string(source));
        });
}

std::string TradeRig::Name(const TradeData& trade) {
    return trade.tradeOffer.identifierName;
}

}  // namespace game::trading_test
