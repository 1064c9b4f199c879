/*
 * Declares a watcher that holds at most one trade, copied at events and measured against the clock
 * on the tick. The optional tells whether there is anything to check. Deps follows the
 * constructor's order, and the services are held by reference, so they must outlive the watcher.
 */
#pragma once

#include <optional>
#include <vector>

#include "economy/trading/TradeData.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

class IConfigsService;
class ISceneService;
class ITimeService;
class ITradeService;
class MapTypeProvider;
class UIManagerProvider;

class ITrainNotificationService {
public:
    virtual ~ITrainNotificationService() = default;
};

// Toasts the end of the train's running trade; read again after every scene change and trade
// change. Its toast is asked for in a hub or while a scene change runs.
class TrainNotificationService final : public ITrainNotificationService,
                                       public engine::ITickable,
                                       public engine::IDisposable {
public:
    using Deps = engine::Deps<ITradeService, ITimeService, UIManagerProvider, ISceneService,
                              IConfigsService, MapTypeProvider>;
    using Contracts =
        engine::Contracts<ITrainNotificationService, engine::ITickable, engine::IDisposable>;

    TrainNotificationService(ITradeService& tradeService, ITimeService& timeService,
                             UIManagerProvider& uiManagerProvider, ISceneService& sceneService,
                             IConfigsService& configsService, MapTypeProvider& mapTypeProvider);

    void Tick() override;
    // Dropping the handlers is enough here: Refresh has no wait that would need cancelling.
    void Dispose() override { subscriptions_.Clear(); }

    void Refresh();
    void CheckTrade();
    // Stays set after the trade's end was handled, until the next Refresh that has a connection.
    const std::optional<TradeData>& ProcessingTrade() const { return processingTrade_; }

private:
    bool InHub() const;

    ITradeService& tradeService_;
    ITimeService& timeService_;
    UIManagerProvider& uiManagerProvider_;
    ISceneService& sceneService_;
    IConfigsService& configsService_;
    MapTypeProvider& mapTypeProvider_;
    std::optional<TradeData> processingTrade_;
    // Holds at most the watched trade, as Refresh clears it with each new copy; it is a list
    // because ToastEndedTradeOnce takes one.
    std::vector<TradeData> notificationShowed_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
