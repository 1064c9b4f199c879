/*
 * Carries a trade from offer to claim, with the trades record as the lasting truth and two
 * in-memory lists used to report completion. Starting a trade writes a record and spends its cost,
 * claiming one grants the reward and erases the record, and moving its start replaces the record.
 * Each of these changes saves first, then calls Refresh to rebuild the in-memory lists, and raises
 * its own events last, so listeners see the new state. Tick compares the rebuilt list with the
 * clock and announces trades that have run out.
 */
#include "economy/trading/TradeService.h"

#include <algorithm>

#include "economy/trading/ITradeDataConverter.h"
#include "economy/trading/ITradeOffersCreator.h"
#include "economy/trading/SavedTradeMatch.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/Resource.h"
#include "persistence/records/TradesSaveData.h"

namespace game {

namespace {

constexpr int TRAIN_RESET_DAYS = 1;
constexpr const char* TIMER_SOURCE = "trader";

// Returns a reference into the record itself, so a push_back on the result changes what is saved.
// Whatever is not a train trade goes to the trader's list.
std::vector<TradeSaveData>& InProgress(TradesSaveData& trades, TradeType type) {
    return type == TradeType::Train ? trades.trainTradesInProgress : trades.tradesInProgress;
}

// Removes one match at most and tells whether there was one; a second equal record would stay.
bool EraseFirst(std::vector<TradeSaveData>& records, const TradeSaveData& saved) {
    auto found = FindSavedTrade(records, saved);
    if (found == records.end()) {
        return false;
    }
    records.erase(found);
    return true;
}

// Empty pack slots are skipped, so a trade with slots of 5 wood, nothing and 2 iron reports two
// required resources.
TradeAnalyticsData AnalyticsOf(const TradeOffer& offer) {
    TradeAnalyticsData data;
    data.rewardKey = ResourceKeyOf(offer.offerResource);
    data.rewardAmount = offer.offerResourceAmount;
    data.tradeType = static_cast<int>(offer.tradeType);
    for (const std::optional<ResourcePack>& pack : offer.requiredResourcePacks) {
        if (pack) {
            data.requiredResources.emplace_back(ResourceKeyOf(pack->resource), pack->amount);
        }
    }
    return data;
}

// The start time is part of the name, so two runs of the same trade are reported separately.
// Identifier "a" started at "t" gives "a@t", and a record with neither gives "@".
std::string UnlistedName(const TradeSaveData& saved) {
    return saved.identifierTrade.value_or("") + "@" + saved.startTime.value_or("");
}

}  // namespace

TradeService::TradeService(ISaveDataService& saveDataService, ITradeOffersCreator& offersCreator,
                           ITradeDataConverter& converter, IInventory& inventory,
                           ITimeService& timeService, IWatchedAdsTrackService& watchedAds,
                           IAnalyticsService& analytics)
    : saveDataService_(saveDataService),
      offersCreator_(offersCreator),
      converter_(converter),
      inventory_(inventory),
      timeService_(timeService),
      watchedAds_(watchedAds),
      analytics_(analytics) {
    // SecondsLeft and the start stamps below all go through this clock, so it is attached before
    // any other method can run.
    clock_.AttachTimeService(timeService_);
}

engine::Task<void> TradeService::InitializeAsync() {
    return engine::CompletedTask();
}

void TradeService::Tick() {
    if (timeService_.ResetTimeReached(Trades()->lastTrainResetTimestamp, TRAIN_RESET_DAYS)) {
        // The returned list is dropped; the call is made for its effect on the creator's daily
        // train set.
        offersCreator_.GetTradeOffers(TradeType::Train, true);
    }
    CompletionPass();
}

std::shared_ptr<TradesSaveData> TradeService::Trades() {
    return saveDataService_.LoadData<TradesSaveData>();
}

// Both lists are searched whatever the trade's type, so a trade counts as saved wherever its
// record lies.
bool TradeService::IsSaved(TradesSaveData& trades, const TradeSaveData& saved) const {
    return FindSavedTrade(trades.tradesInProgress, saved) != trades.tradesInProgress.end() ||
           FindSavedTrade(trades.trainTradesInProgress, saved) !=
               trades.trainTradesInProgress.end();
}

std::vector<TradeData> TradeService::GetTrades(TradeType type) {
    // The offers are drawn before the record's list is walked, so whatever the creator changes in
    // the record while refreshing is done by then and cannot disturb the loop.
    std::vector<TradeData> offered =
        converter_.ConvertToTradeData(offersCreator_.GetTradeOffers(type, true));
    std::vector<TradeData> trades;
    for (const TradeSaveData& saved : InProgress(*Trades(), type)) {
        std::optional<TradeData> trade = converter_.ToTradeData(saved);
        if (trade) {
            trades.push_back(std::move(*trade));
        } else if (reportedUnlisted_.insert(UnlistedName(saved)).second) {
            engine::log::Error("TradeService: the saved trade \"" +
                               saved.identifierTrade.value_or("") +
                               "\" cannot be listed; its record is kept as saved");
        }
    }
    // Started trades come first and offers follow: two listable records and three offers give five
    // entries, with the started ones at 0 and 1. TryGetTradeWithResourceReward depends on this
    // order.
    trades.insert(trades.end(), std::make_move_iterator(offered.begin()),
                  std::make_move_iterator(offered.end()));
    return trades;
}

// A started trade with 1 second left is in progress and one with 0 left is completed; a trade that
// was never started is neither.
bool TradeService::IsTradeInProgress(const TradeData& trade) {
    return trade.Started() && trade.SecondsLeft(clock_) > 0;
}

bool TradeService::IsTradeCompleted(const TradeData& trade) {
    return trade.Started() && trade.SecondsLeft(clock_) < 1;
}

// A start needs the time connection, no saved record matching this trade, and enough of each
// required resource. Nothing is changed here, so it can be asked at any time.
bool TradeService::CanStartTrade(const TradeData& trade) {
    if (!timeService_.HasConnection()) {
        return false;
    }
    if (IsSaved(*Trades(), converter_.ToTradeSaveData(trade))) {
        return false;
    }
    for (const std::optional<ResourcePack>& pack : trade.tradeOffer.requiredResourcePacks) {
        if (!pack) {
            continue;
        }
        Resource* resource = inventory_.GetResource(ResourceKeyOf(pack->resource));
        // A resource the inventory does not know counts as not affordable. Owning exactly the
        // required amount is enough.
        if (resource == nullptr || pack->amount > resource->Amount()) {
            return false;
        }
    }
    return true;
}

void TradeService::StartTrade(TradeData& trade) {
    if (!CanStartTrade(trade)) {
        return;
    }
    const TradeOffer& offer = trade.tradeOffer;
    const bool train = offer.tradeType == TradeType::Train;
    // The start is stamped before the trade is converted for saving below, otherwise the record
    // would lack it.
    trade.startTime = clock_.GetFormattedDateTimeNow();
    std::shared_ptr<TradesSaveData> trades = Trades();
    // A train trade leaves the day's available set once it starts, or it would be listed both as
    // running and as on offer. No matching entry is not an error.
    if (train) {
        auto& available = trades->currentAvailableTrainTrades;
        auto entry = std::find_if(available.begin(), available.end(), [&](const auto& saved) {
            return saved.identifier.value_or("") == offer.identifierName;
        });
        if (entry != available.end()) {
            available.erase(entry);
        }
    }
    InProgress(*trades, offer.tradeType).push_back(converter_.ToTradeSaveData(trade));
    const char* source = train ? TRAIN_START_SOURCE : TRADER_START_SOURCE;
    for (const std::optional<ResourcePack>& pack : offer.requiredResourcePacks) {
        if (pack) {
            // CanStartTrade found each of these resources a moment ago, and the unchecked pointer
            // relies on that.
            inventory_.GetResource(ResourceKeyOf(pack->resource))->TrySpend(pack->amount, source);
        }
    }
    // Saved after both the new record and the spending, so one save holds the trade together with
    // its cost.
    saveDataService_.SaveLocalProgress(true);
    analytics_.SendTimerStarted(TIMER_SOURCE, offer.tradeDuration);
    analytics_.SendTradeStarted(AnalyticsOf(offer));
    Refresh();
    stateChanged_.Raise(trade);
    started_.Raise(trade);
}

// Adds the reward and returns what to show the player. An empty optional means nothing was added,
// and ClaimTrade then leaves the record alone.
std::optional<std::vector<ResourcePack>> TradeService::Grant(const TradeOffer& offer) {
    const std::string key = ResourceKeyOf(offer.offerResource);
    const char* source = offer.tradeType == TradeType::Train ? TRAIN_SOURCE : TRADER_SOURCE;
    // This key names no single resource: the inventory turns the amount into concrete packs, and
    // those are added and shown.
    if (key == Constants::RANDOM_SCRAP_KEY) {
        std::vector<ResourcePack> scraps = inventory_.GetRandomScraps(offer.offerResourceAmount);
        for (const ResourcePack& scrap : scraps) {
            if (Resource* resource = inventory_.GetResource(ResourceKeyOf(scrap.resource))) {
                resource->Add(scrap.amount, source);
            }
        }
        return scraps;
    }
    Resource* reward = inventory_.GetResource(key);
    if (reward == nullptr) {
        engine::log::Error("TradeService: the reward \"" + key +
                           "\" has no configuration; the trade stays saved");
        return std::nullopt;
    }
    reward->Add(offer.offerResourceAmount, source);
    ResourcePack shown;
    shown.resource = offer.offerResource;
    // The shown pack carries 1 whatever was granted: a reward of 50 adds 50 to the inventory but
    // returns a pack of 1. Don't read the granted quantity from the result.
    shown.amount = 1;
    return std::vector<ResourcePack>{shown};
}

// Clears the ad counters kept for this trade, one for each required resource and one for the time.
// For the identifier "axe" and a pack of "wood" the keys are "tr_axe_wood" and "tr_axe_time"; they
// have to match the keys used when the ads are counted.
void TradeService::ResetWatchedAds(const TradeOffer& offer) {
    const std::string prefix = "tr_" + offer.identifierName + "_";
    for (const std::optional<ResourcePack>& pack : offer.requiredResourcePacks) {
        if (pack) {
            watchedAds_.ResetWatchedAds(prefix + ResourceKeyOf(pack->resource));
        }
    }
    watchedAds_.ResetWatchedAds(prefix + "time");
}

// The checks run before anything is granted, and each refusal returns an empty optional with the
// record unchanged.
std::optional<std::vector<ResourcePack>> TradeService::ClaimTrade(const TradeData& trade) {
    if (!timeService_.HasConnection() || !IsTradeCompleted(trade)) {
        return std::nullopt;
    }
    std::shared_ptr<TradesSaveData> trades = Trades();
    const TradeSaveData saved = converter_.ToTradeSaveData(trade);
    // The caller holds its own copy of the trade, which may be out of date; once the record is
    // gone, a second claim with the same copy ends here.
    if (!IsSaved(*trades, saved)) {
        engine::log::Error("TradeService: \"" + trade.tradeOffer.identifierName +
                           "\" is not a saved trade; nothing is claimed");
        return std::nullopt;
    }
    // Granted before the record is erased, so a reward that cannot be given leaves the trade there
    // to be claimed later.
    std::optional<std::vector<ResourcePack>> presented = Grant(trade.tradeOffer);
    if (!presented) {
        return std::nullopt;
    }
    EraseFirst(trades->tradesInProgress, saved);
    EraseFirst(trades->trainTradesInProgress, saved);
    ResetWatchedAds(trade.tradeOffer);
    analytics_.SendTradeClaimed(AnalyticsOf(trade.tradeOffer));
    saveDataService_.SaveLocalProgress(true);
    Refresh();
    stateChanged_.Raise(trade);
    claimed_.Raise(trade.tradeOffer);
    return presented;
}

void TradeService::ForceFinishTrade(TradeData& trade) {
    if (!timeService_.HasConnection()) {
        return;
    }
    // Puts the start one full duration back: at 12:00:00 a trade of 600 seconds gets the start
    // 11:50:00, so it has no time left. MoveStart then saves it, and the refresh announces the
    // completion.
    MoveStart(trade, timeService_.Now().AddSeconds(-trade.tradeOffer.tradeDuration),
              "an unpaid trade is not finished");
}

void TradeService::SetTradeStartTime(TradeData& trade, const std::string& startTime) {
    if (!timeService_.HasConnection()) {
        return;
    }
    // The month-first form is the one other skip dialogs have written.
    const std::optional<engine::DateTime> start =
        engine::DateTime::ParseExact(startTime, {TimeHelper::DATE_PATTERN, "MM/dd/yyyy HH:mm:ss"});
    // Text that fits neither pattern leaves both the trade and its record as they were.
    if (!start) {
        engine::log::Error("TradeService: the new start \"" + startTime + "\" of \"" +
                           trade.tradeOffer.identifierName + "\" is not a date; it is kept");
        return;
    }
    MoveStart(trade, *start, "its start is kept");
}

void TradeService::MoveStart(TradeData& trade, engine::DateTime start, const char* refusal) {
    std::shared_ptr<TradesSaveData> trades = Trades();
    // Taken before startTime changes, because the record still holds the old start and is looked
    // up by this form.
    const TradeSaveData saved = converter_.ToTradeSaveData(trade);
    // Both erasures are separate statements so that each list is searched even when the first one
    // had a match.
    const bool fromTrader = EraseFirst(trades->tradesInProgress, saved);
    const bool fromTrain = EraseFirst(trades->trainTradesInProgress, saved);
    if (!fromTrader && !fromTrain) {
        engine::log::Error("TradeService: \"" + trade.tradeOffer.identifierName +
                           "\" is not running; " + refusal);
        return;
    }
    // The changed trade goes back to the list it came from, at its end, so its position among the
    // saved trades can change.
    trade.startTime = clock_.ToFormattedDateTime(start);
    (fromTrain ? trades->trainTradesInProgress : trades->tradesInProgress)
        .push_back(converter_.ToTradeSaveData(trade));
    saveDataService_.SaveLocalProgress(true);
    Refresh();
    stateChanged_.Raise(trade);
}

// Rebuilds both in-memory lists from the record. Offline it returns at once and the previous lists
// stay in use.
void TradeService::Refresh() {
    if (!timeService_.HasConnection()) {
        return;
    }
    processingTrades_.clear();
    // Clearing this list also forgets what was announced, so a finished but unclaimed trade raises
    // completion again after each refresh. Listeners have to cope with repeats.
    completedTrades_.clear();
    for (TradeType type : {TradeType::Trader, TradeType::Train}) {
        for (TradeData& trade : GetTrades(type)) {
            // GetTrades also returns offers that were never started; those have no clock to watch.
            if (trade.Started()) {
                processingTrades_.push_back(std::move(trade));
            }
        }
    }
    CompletionPass();
}

void TradeService::CompletionPass() {
    // Raised after the pass: a listener may claim, which refreshes the lists walked here.
    std::vector<TradeData> newlyCompleted;
    for (const TradeData& trade : processingTrades_) {
        // A trade is passed over while it has time left or when it is already in the completed
        // list, so between two refreshes it is announced once.
        if (trade.SecondsLeft(clock_) > 0 ||
            std::find(completedTrades_.begin(), completedTrades_.end(), trade) !=
                completedTrades_.end()) {
            continue;
        }
        completedTrades_.push_back(trade);
        newlyCompleted.push_back(trade);
    }
    for (const TradeData& trade : newlyCompleted) {
        completed_.Raise(trade);
    }
}

// Asks the record through GetTrades instead of the in-memory list, so it also finds finished
// trades that no refresh has collected yet.
bool TradeService::CompletedTradesExist(TradeType type) {
    std::vector<TradeData> trades = GetTrades(type);
    return std::any_of(trades.begin(), trades.end(),
                       [this](const TradeData& trade) { return IsTradeCompleted(trade); });
}

// Looks at the trader's trades alone and returns the first match. Started trades are listed first,
// so a running or finished one wins over a new offer with the same reward.
std::optional<TradeData> TradeService::TryGetTradeWithResourceReward(const std::string& key) {
    for (TradeData& trade : GetTrades(TradeType::Trader)) {
        if (ResourceKeyOf(trade.tradeOffer.offerResource) == key) {
            return std::move(trade);
        }
    }
    return std::nullopt;
}

bool TradeService::TryGetTradesWithResourceReward(const std::string& key,
                                                  std::vector<TradeData>& trades) {
    // The caller's list is emptied first, so earlier contents never mix with the result. Offers
    // and finished trades are collected from both types; running ones are left out.
    trades.clear();
    for (TradeType type : {TradeType::Trader, TradeType::Train}) {
        for (TradeData& trade : GetTrades(type)) {
            if (ResourceKeyOf(trade.tradeOffer.offerResource) == key && !IsTradeInProgress(trade)) {
                trades.push_back(std::move(trade));
            }
        }
    }
    return !trades.empty();
}

}  // namespace game
