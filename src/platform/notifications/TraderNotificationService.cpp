/*
 * Watches the trader's started trades from copies. Refresh takes the copies when a scene change
 * finishes or a trade changes, and CheckTrades compares them with the present time, right after a
 * Refresh and then on the refresh frames in a hub. ToastEndedTradeOnce decides on each trade and
 * keeps notificationShowed_ up to date.
 */
#include "platform/notifications/TraderNotificationService.h"

#include "config/IConfigsService.h"
#include "config/records/HeldConfigs.h"
#include "economy/trading/ITradeService.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "platform/notifications/NotificationConstants.h"
#include "platform/notifications/NotificationToasts.h"
#include "platform/notifications/TradeEndToast.h"

namespace game {

namespace {

using TraderTexts = NotificationConstants::InGameNotifications::Trader;

}  // namespace

TraderNotificationService::TraderNotificationService(
    ITradeService& tradeService, ITimeService& timeService, UIManagerProvider& uiManagerProvider,
    ISceneService& sceneService, IConfigsService& configsService, MapTypeProvider& mapTypeProvider)
    : tradeService_(tradeService),
      timeService_(timeService),
      uiManagerProvider_(uiManagerProvider),
      sceneService_(sceneService),
      configsService_(configsService),
      mapTypeProvider_(mapTypeProvider) {
    subscriptions_.Add(sceneService_.OnSceneChangeFinished(), [this] { Refresh().Forget(); });
    subscriptions_.Add(tradeService_.OnTradeStateChanged(),
                       [this](const TradeData&) { Refresh().Forget(); });
}

// Ends both ways into Refresh: no new call comes from the events, and one still waiting for the
// intro to end is cancelled through its token.
void TraderNotificationService::Dispose() {
    subscriptions_.Clear();
    lifetime_.Cancel();
}

bool TraderNotificationService::InHub() const {
    return MapTypeExtensions::IsHub(mapTypeProvider_.MapType());
}

// Without a connection the watch stays as it was.
engine::Task<void> TraderNotificationService::Refresh() {
    if (!timeService_.HasConnection()) {
        co_return;
    }
    // The wait comes before the lists are cleared, so the earlier watch stays whole as long as the
    // intro lasts.
    co_await engine::WaitUntil(
        [this] { return sceneService_.GetCurrentSceneName() != kIntroScene; }, lifetime_.Token());
    processingTrades_.clear();
    notificationShowed_.clear();
    for (TradeData& trade : tradeService_.GetTrades(TradeType::Trader)) {
        if (trade.Started()) {
            processingTrades_.push_back(std::move(trade));
        }
    }
    // Trades that ended in the meantime are handled at once instead of at the next refresh frame.
    CheckTrades();
}

void TraderNotificationService::Tick() {
    if (notification_toasts::IsRefreshFrame() && InHub()) {
        CheckTrades();
    }
}

void TraderNotificationService::CheckTrades() {
    // Called only for a trade that is due. Without the configuration the toast keeps its texts and
    // gets an empty sprite address.
    const auto toast = [this]() -> Notification {
        const auto info = configsService_.NotificationsInfoConfig();
        return {info ? info->traderNotificationSprite : SpriteAddress(), TraderTexts::TITLE,
                TraderTexts::BODY};
    };
    // Each trade is judged alone, so two that ended together give two toasts.
    for (const TradeData& trade : processingTrades_) {
        notification_toasts::ToastEndedTradeOnce(
            "TraderNotificationService", trade, timeService_.Now(), notificationShowed_,
            uiManagerProvider_, toast, [this] { return InHub(); });
    }
}

}  // namespace game
