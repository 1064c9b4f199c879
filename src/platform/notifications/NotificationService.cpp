#include "platform/notifications/NotificationService.h"

#include <charconv>
#include <chrono>

#include "config/records/ResourceConfigs.h"
#include "config/records/TradeOffers.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/TradeData.h"
#include "engine/device/ILocalNotifications.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/frame/FocusListener.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "platform/notifications/NotificationToasts.h"

namespace game {

namespace {

std::int64_t DeviceNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void NotificationService::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NotificationService::Construct);
}

void NotificationService::Construct(engine::ILocalNotifications& notifications,
                                    ILocalizationService& localization, ITradeService& tradeService,
                                    IRaceEventFacade& raceEventFacade, ITimeService& timeService) {
    notifications_ = &notifications;
    localization_ = &localization;
    trades_ = &tradeService;
    race_ = &raceEventFacade;
    time_ = &timeService;
    focus_ =
        engine::ScopedSubscription(FocusListener::OnApplicationFocused(), [this](bool focused) {
            if (focused) {
                RemoveAllNotifications();
            } else {
                InitializeNotifications();
            }
        });
    quit_ = engine::ScopedSubscription(FocusListener::OnApplicationQuitEvent(),
                                       [this] { InitializeNotifications(); });
    RemoveAllNotifications();
}

void NotificationService::Start() {
    InitializeNotifications();
}

void NotificationService::OnDestroy() {
    focus_.Reset();
    quit_.Reset();
}

int NotificationService::GetMinutesLeft(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t rest = seconds % 60;
    return static_cast<int>(rest > 0 ? minutes + 1 : minutes);
}

std::string NotificationService::AddNotification(const std::string& title, const std::string& text,
                                                 int minutes) {
    if (minutes < 1 || notifications_ == nullptr) {
        return {};
    }
    notifications_->RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 3});
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = "small_icon";
    notification.largeIcon = "large_icon";
    notification.fireTimeUnix = DeviceNowSeconds() + static_cast<std::int64_t>(minutes) * 60;
    return std::to_string(notifications_->Send(notification, kChannelId));
}

bool NotificationService::CheckIfClickedOnNotification() {
    return notifications_ != nullptr && notifications_->LastOpeningIntent().has_value();
}

void NotificationService::RemoveNotification(const std::string& notificationId) {
    int id = 0;
    const auto* end = notificationId.data() + notificationId.size();
    const auto parsed = std::from_chars(notificationId.data(), end, id);
    if (parsed.ec != std::errc{} || parsed.ptr != end || notifications_ == nullptr) {
        return;
    }
    const auto status = notifications_->Status(id);
    if (status == engine::NotificationStatus::Scheduled ||
        status == engine::NotificationStatus::Delivered) {
        notifications_->Cancel(id);
    }
}

void NotificationService::RemoveAllNotifications() {
    if (notifications_ != nullptr) {
        notifications_->CancelAll();
    }
}

void NotificationService::InitializeNotifications() {
    if (notifications_ == nullptr) {
        return;
    }
    RemoveAllNotifications();
    ScheduleTrades();
    ScheduleRace();
}

void NotificationService::Schedule(const char* titleKey, const char* textKey, int minutes,
                                   const std::string& value) {
    if (minutes < 1) {
        return;
    }
    TextValues values;
    if (!value.empty()) {
        values[0] = value;
    }
    AddNotification(localization_->GetLocalizedString(titleKey),
                    localization_->GetLocalizedString(textKey, values), minutes);
}

void NotificationService::ScheduleTrades() {
    if (trades_ == nullptr || time_ == nullptr) {
        return;
    }
    for (const TradeType type : {TradeType::Trader, TradeType::Train}) {
        for (const TradeData& trade : trades_->GetTrades(type)) {
            if (!trades_->IsTradeInProgress(trade)) {
                continue;
            }
            const auto left =
                notification_toasts::SecondsLeft("NotificationService", trade.startTime,
                                                 trade.tradeOffer.tradeDuration, time_->Now());
            const auto* resource = trade.tradeOffer.offerResource.Get();
            const std::string name =
                resource != nullptr ? localization_->GetLocalizedString(resource->displayName) : "";
            const bool trader = type == TradeType::Trader;
            Schedule(trader ? "TRADES_NOTIFICATION_TITLE" : "TRAIN_NOTIFICATION_TITLE",
                     trader ? "TRADES_NOTIFICATION_BODY" : "TRAIN_NOTIFICATION_BODY",
                     left ? GetMinutesLeft(*left) : 0, name);
        }
    }
}

void NotificationService::ScheduleRace() {
    if (race_ == nullptr) {
        return;
    }
    if (race_->IsEventJoinedAndActive()) {
        Schedule("RACE_EVENT_FINISHED_NOTIFICATION_TITLE", "RACE_EVENT_FINISHED_NOTIFICATION_BODY",
                 GetMinutesLeft(race_->Time().GetEventSecondsLeft()));
    } else {
        Schedule("RACE_EVENT_STARTED_NOTIFICATION_TITLE", "RACE_EVENT_STARTED_NOTIFICATION_BODY",
                 GetMinutesLeft(race_->Time().GetIterationSecondsLeft()));
    }
}

}  // namespace game
