/*
 * Trades are reported through subscriptions to the project's trade service, and the trader's deal
 * by polling him each frame. A different project container renews the subscriptions, and the world
 * is searched for a trader only while none is followed.
 */
#include "app/ashcamp/TradeTrace.h"

#include <cstdio>

#include "economy/trading/ITradeService.h"
#include "economy/trading/TradeData.h"
#include "economy/ui/TraderAnimations.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"

namespace ashcamp {
namespace {

void PrintTrade(const std::string& identifier, const char* what) {
    std::printf("trade: %s %s\n", identifier.c_str(), what);
    std::fflush(stdout);
}

}  // namespace

void TradeTrace::FollowProject(engine::DiContainer& project) {
    project_ = &project;
    // Dropped before subscribing again, so the trades of the former project are no longer
    // reported.
    trades_.Clear();
    auto& trades = project.Resolve<game::ITradeService>();
    trades_.Add(trades.OnTradeStarted(), [](const game::TradeData& trade) {
        PrintTrade(trade.tradeOffer.identifierName, "started");
    });
    trades_.Add(trades.OnTradeClaimed(),
                [](const game::TradeOffer& offer) { PrintTrade(offer.identifierName, "claimed"); });
}

void TradeTrace::AfterFrame(engine::DiContainer* project, const engine::World& world) {
    if (project == nullptr) {
        return;
    }
    if (project != project_) {
        FollowProject(*project);
    }
    if (trader_.Get() == nullptr && --framesToLook_ <= 0) {
        framesToLook_ = kFramesBetweenLooks;
        const auto traders = world.FindObjectsOfType<game::TraderAnimations>(true);
        trader_ = traders.empty() ? nullptr : traders.front();
        // A trader just found counts as not dealing, so a deal already under way is still told.
        dealing_ = false;
    }
    const game::TraderAnimations* trader = trader_.Get();
    const bool dealing = trader != nullptr && trader->DealPlaying();
    // Only the change from idle to playing prints: a deal lasting 90 frames gives one line.
    if (dealing && !dealing_) {
        std::printf("trader: deal played\n");
        std::fflush(stdout);
    }
    dealing_ = dealing;
}

}  // namespace ashcamp
