#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/trading/ITradeService.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "foundation/utils/TimeHelper.h"

namespace game {

class IAnalyticsService;
class IInventory;
class ISaveDataService;
class ITimeService;
class ITradeDataConverter;
class ITradeOffersCreator;
class IWatchedAdsTrackService;
class TradesSaveData;
struct TradeSaveData;

// The one trade service of the run. It keeps the started trades in the trades record and
// reports completion from the trades collected at its last refresh (after a start, claim or
// forced finish), so trades saved by an earlier run are reported only after the first change
// of this run; queries read completion directly.
class TradeService final : public ITradeService,
                           public IAsyncInitializable,
                           public engine::ITickable {
public:
    static constexpr const char* TRADER_START_SOURCE = "trade_start";
    static constexpr const char* TRAIN_START_SOURCE = "train_trade_start";
    static constexpr const char* TRADER_SOURCE = "trader";
    static constexpr const char* TRAIN_SOURCE = "train";

    using Deps = engine::Deps<ISaveDataService, ITradeOffersCreator, ITradeDataConverter,
                              IInventory, ITimeService, IWatchedAdsTrackService, IAnalyticsService>;
    using Contracts = engine::Contracts<ITradeService, IAsyncInitializable, engine::ITickable>;

    TradeService(ISaveDataService& saveDataService, ITradeOffersCreator& offersCreator,
                 ITradeDataConverter& converter, IInventory& inventory, ITimeService& timeService,
                 IWatchedAdsTrackService& watchedAds, IAnalyticsService& analytics);

    engine::Task<void> InitializeAsync() override;
    // The train's daily reset when due, then the completion pass.
    void Tick() override;

    engine::Event<const TradeData&>& OnTradeStateChanged() override { return stateChanged_; }
    engine::Event<const TradeOffer&>& OnTradeClaimed() override { return claimed_; }
    engine::Event<const TradeData&>& OnTradeStarted() override { return started_; }
    engine::Event<const TradeData&>& OnTradeCompleted() override { return completed_; }

    void StartTrade(TradeData& trade) override;
    void ForceFinishTrade(TradeData& trade) override;
    void SetTradeStartTime(TradeData& trade, const std::string& startTime) override;
    std::optional<std::vector<ResourcePack>> ClaimTrade(const TradeData& trade) override;
    bool IsTradeCompleted(const TradeData& trade) override;
    bool IsTradeInProgress(const TradeData& trade) override;
    bool CanStartTrade(const TradeData& trade) override;
    std::optional<TradeData> TryGetTradeWithResourceReward(const std::string& key) override;
    bool TryGetTradesWithResourceReward(const std::string& key,
                                        std::vector<TradeData>& trades) override;
    std::vector<TradeData> GetTrades(TradeType type) override;
    bool CompletedTradesExist(TradeType type) override;

private:
    std::shared_ptr<TradesSaveData> Trades();
    bool IsSaved(TradesSaveData& trades, const TradeSaveData& saved) const;
    // The reward into the inventory; what to present, or nothing when it cannot be granted.
    std::optional<std::vector<ResourcePack>> Grant(const TradeOffer& offer);
    void ResetWatchedAds(const TradeOffer& offer);
    // Re-saves a running trade, trader's or train's, with the new start; refused when not saved.
    void MoveStart(TradeData& trade, engine::DateTime start, const char* refusal);
    void Refresh();
    void CompletionPass();

    ISaveDataService& saveDataService_;
    ITradeOffersCreator& offersCreator_;
    ITradeDataConverter& converter_;
    IInventory& inventory_;
    ITimeService& timeService_;
    IWatchedAdsTrackService& watchedAds_;
    IAnalyticsService& analytics_;
    TimeHelper clock_;
    std::vector<TradeData> processingTrades_;
    std::vector<TradeData> completedTrades_;
    // Saved trades that could not be listed, each logged once.
    std::set<std::string> reportedUnlisted_;
    engine::Event<const TradeData&> stateChanged_;
    engine::Event<const TradeOffer&> claimed_;
    engine::Event<const TradeData&> started_;
    engine::Event<const TradeData&> completed_;
};

}  // namespace game
