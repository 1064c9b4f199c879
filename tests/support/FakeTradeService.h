/*
 * Serves a trade list that the test fills in, and turns every action on a trade into a no-op.
 * Starting, finishing or claiming raises no event, so a test that needs listeners to react raises
 * `changed` or `claimed` itself.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/trading/ITradeService.h"

namespace test_support {

// Lists `trades` for every partner and changes nothing; nothing is running, completed or
// startable unless a test double says so. Every change event is `changed`.
class FakeTradeService : public game::ITradeService {
public:
    // Shares `changed` with OnTradeStarted and OnTradeCompleted: a listener subscribed through two
    // of them is called twice by one Raise.
    engine::Event<const game::TradeData&>& OnTradeStateChanged() override { return changed; }
    engine::Event<const game::TradeOffer&>& OnTradeClaimed() override { return claimed; }
    void StartTrade(game::TradeData&) override {}
    void ForceFinishTrade(game::TradeData&) override {}
    void SetTradeStartTime(game::TradeData&, const std::string&) override {}
    std::optional<std::vector<game::ResourcePack>> ClaimTrade(const game::TradeData&) override {
        return std::nullopt;
    }
    bool IsTradeCompleted(const game::TradeData&) override { return false; }
    bool IsTradeInProgress(const game::TradeData&) override { return false; }
    bool CanStartTrade(const game::TradeData&) override { return false; }
    std::optional<game::TradeData> TryGetTradeWithResourceReward(const std::string&) override {
        return std::nullopt;
    }
    // Leaves the caller's vector as it was, neither filled nor cleared.
    bool TryGetTradesWithResourceReward(const std::string&,
                                        std::vector<game::TradeData>&) override {
        return false;
    }
    // The trade type is ignored, and the list is returned by value, so a caller's edits do not
    // reach `trades`.
    std::vector<game::TradeData> GetTrades(game::TradeType) override { return trades; }
    bool CompletedTradesExist(game::TradeType) override { return false; }
    engine::Event<const game::TradeData&>& OnTradeStarted() override { return changed; }
    engine::Event<const game::TradeData&>& OnTradeCompleted() override { return changed; }

    std::vector<game::TradeData> trades;
    engine::Event<const game::TradeData&> changed;
    engine::Event<const game::TradeOffer&> claimed;
};

}  // namespace test_support
