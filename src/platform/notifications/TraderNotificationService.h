/*
 * Declares a watcher driven from two sides: events replace its copies of the running trades, and
 * the frame tick measures those copies against the clock. Between events the copies are not read
 * again, so a changed trade reaches the toasts only through Refresh. Deps names the services in
 * the constructor's order.
 */
#pragma once

#include <vector>

#include "economy/trading/TradeData.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class IConfigsService;
class ISceneService;
class ITimeService;
class ITradeService;
class MapTypeProvider;
class UIManagerProvider;

class ITraderNotificationService {
public:
    virtual ~ITraderNotificationService() = default;
};

// Toasts each finished trade of the trader while the player is in a hub. The running trades
// are read again after every scene change and trade change, which also forgets what was shown.
class TraderNotificationService final : public ITraderNotificationService,
                                        public engine::ITickable,
                                        public engine::IDisposable {
public:
    // Refresh holds back while the current scene has this name.
    static constexpr const char* kIntroScene = "Intro";

    using Deps = engine::Deps<ITradeService, ITimeService, UIManagerProvider, ISceneService,
                              IConfigsService, MapTypeProvider>;
    using Contracts =
        engine::Contracts<ITraderNotificationService, engine::ITickable, engine::IDisposable>;

    TraderNotificationService(ITradeService& tradeService, ITimeService& timeService,
                              UIManagerProvider& uiManagerProvider, ISceneService& sceneService,
                              IConfigsService& configsService, MapTypeProvider& mapTypeProvider);

    void Tick() override;
    void Dispose() override;

    // Needs no hub itself: the check is handed on with each toast.
    void CheckTrades();
    const std::vector<TradeData>& ProcessingTrades() const { return processingTrades_; }

private:
    engine::Task<void> Refresh();
    bool InHub() const;

    // Held by reference and not owned, so the services must outlive this object.
    ITradeService& tradeService_;
    ITimeService& timeService_;
    UIManagerProvider& uiManagerProvider_;
    ISceneService& sceneService_;
    IConfigsService& configsService_;
    MapTypeProvider& mapTypeProvider_;
    std::vector<TradeData> processingTrades_;
    // Trades of processingTrades_ whose end was already handled; Refresh clears both lists
    // together.
    std::vector<TradeData> notificationShowed_;
    engine::SubscriptionBag subscriptions_;
    // Its token is what the wait in Refresh listens to; Dispose cancels it.
    engine::CancellationTokenSource lifetime_;
};

}  // namespace game
