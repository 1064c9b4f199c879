/*
 * Watches a single train trade from a copy. Refresh takes the copy when a scene change finishes or
 * a trade changes and checks it at once; Tick checks it again on the refresh frames in a hub.
 * Refresh runs through without waiting, so the copy and the list of shown trades are renewed in
 * one go.
 */
#include "platform/notifications/TrainNotificationService.h"

#include "config/IConfigsService.h"
#include "config/records/HeldConfigs.h"
#include "economy/trading/ITradeService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "platform/notifications/NotificationConstants.h"
#include "platform/notifications/NotificationToasts.h"
#include "platform/notifications/TradeEndToast.h"

namespace game {

namespace {

using TrainTexts = NotificationConstants::InGameNotifications::Train;

}  // namespace

TrainNotificationService::TrainNotificationService(
    ITradeService& tradeService, ITimeService& timeService, UIManagerProvider& uiManagerProvider,
    ISceneService& sceneService, IConfigsService& configsService, MapTypeProvider& mapTypeProvider)
    : tradeService_(tradeService),
      timeService_(timeService),
      uiManagerProvider_(uiManagerProvider),
      sceneService_(sceneService),
      configsService_(configsService),
      mapTypeProvider_(mapTypeProvider) {
    subscriptions_.Add(sceneService_.OnSceneChangeFinished(), [this] { Refresh(); });
    subscriptions_.Add(tradeService_.OnTradeStateChanged(),
                       [this](const TradeData&) { Refresh(); });
}

bool TrainNotificationService::InHub() const {
    return MapTypeExtensions::IsHub(mapTypeProvider_.MapType());
}

// Without a connection the watch stays as it was.
void TrainNotificationService::Refresh() {
    if (!timeService_.HasConnection()) {
        return;
    }
    // Cleared before the search, so that without a started trade nothing is left to watch.
    processingTrade_.reset();
    notificationShowed_.clear();
    for (TradeData& trade : tradeService_.GetTrades(TradeType::Train)) {
        // The first started trade wins and the search ends; later ones are not watched.
        if (trade.Started()) {
            processingTrade_ = std::move(trade);
            break;
        }
    }
    CheckTrade();
}

void TrainNotificationService::Tick() {
    // Stricter than the toast's own condition: during a scene change outside a hub only the check
    // made by Refresh can lead to a toast.
    if (notification_toasts::IsRefreshFrame() && InHub()) {
        CheckTrade();
    }
}

void TrainNotificationService::CheckTrade() {
    // The usual case while no train is on its way; the dereference below relies on it.
    if (!processingTrade_) {
        return;
    }
    const auto toast = [this]() -> Notification {
        const auto info = configsService_.NotificationsInfoConfig();
        return {info ? info->trainNotificationSprite : SpriteAddress(), TrainTexts::TITLE,
                TrainTexts::BODY};
    };
    notification_toasts::ToastEndedTradeOnce(
        "TrainNotificationService", *processingTrade_, timeService_.Now(), notificationShowed_,
        uiManagerProvider_, toast, [this] { return InHub() || sceneService_.ChangingScene(); });
}

}  // namespace game
