/*
 * Turns the live state of timers into local notifications on the device. A pass starts in
 * InitializeNotifications, which clears the old reminders and then lets one step per game area
 * find its running timers. Each step converts seconds left to whole minutes and hands them to
 * Schedule, which looks up the localized texts and passes them to AddNotification. A count below
 * one minute means nothing to remind of, so steps pass zero instead of branching. Construct must
 * run first: it sets the pointers that the steps read and makes the subscriptions that start the
 * passes.
 */
#include "platform/notifications/NotificationService.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "config/records/ConverterConfig.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/TradeOffers.h"
#include "economy/converters/ConverterClock.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/TradeData.h"
#include "engine/device/ILocalNotifications.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/ICampBuilding.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/frame/FocusListener.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersIdleLootService.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "liveops/race/IRaceEventFacade.h"
#include "liveops/race/IRaceEventTimeService.h"
#include "persistence/records/ProgressRecords.h"
#include "platform/notifications/NotificationConstants.h"
#include "platform/notifications/NotificationToasts.h"
#include "world/map/MapChunk.h"

namespace game {

namespace {

namespace Keys = NotificationConstants::Notifications;

// The device's clock, not the game's time service: reminders are given as minutes from now, so
// only the length of the wait crosses between the two clocks.
std::int64_t DeviceNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void NotificationService::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NotificationService::Construct);
}

// Stores the services before subscribing, because the handlers read them. The maps arrive as a
// list so that a scene without one can still be built: an empty list leaves map_ null, and of
// several only the first is used.
void NotificationService::Construct(
    engine::ILocalNotifications& notifications, IHarvestToolUpgrade& harvestToolUpgrade,
    ITradeService& tradeService, std::vector<IMap*> maps, ILocalizationService& localization,
    IScavengersFacade& scavengersFacade, IConverterFacade& converterFacade,
    IRaceEventFacade& raceEventFacade, IFeatureUnlocks& featureUnlocks, ITimeService& timeService) {
    notifications_ = &notifications;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    trades_ = &tradeService;
    map_ = maps.empty() ? nullptr : maps.front();
    localization_ = &localization;
    scavengers_ = &scavengersFacade;
    converters_ = &converterFacade;
    race_ = &raceEventFacade;
    featureUnlocks_ = &featureUnlocks;
    time_ = &timeService;
    if (map_ != nullptr) {
        mapInitialized_ = engine::ScopedSubscription(map_->OnMapInitialized(),
                                                     [this] { InitializeNotifications(); });
    }
    focus_ =
        engine::ScopedSubscription(FocusListener::OnApplicationFocused(), [this](bool focused) {
            // Back in the game the player sees the state directly, so pending reminders go; losing
            // focus builds them anew from the state at that moment.
            if (focused) {
                RemoveAllNotifications();
            } else {
                InitializeNotifications();
            }
        });
    // A quit may follow a loss of focus; the second pass then replaces the first one's set instead
    // of adding to it.
    quit_ = engine::ScopedSubscription(FocusListener::OnApplicationQuitEvent(),
                                       [this] { InitializeNotifications(); });
    RemoveAllNotifications();
}

// The handlers capture this object, so they are released here, before it goes away.
void NotificationService::OnDestroy() {
    mapInitialized_.Reset();
    focus_.Reset();
    quit_.Reset();
}

// Rounds up so that a reminder does not fire before its timer ends: 61 seconds give 1 with a rest
// of 1, so 2 minutes; 60 give 1. Zero gives 0, and so does -30, whose rest is negative, so
// finished timers fall below the limit of one minute.
int NotificationService::GetMinutesLeft(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t rest = seconds % 60;
    return static_cast<int>(rest > 0 ? minutes + 1 : minutes);
}

// The fraction is cut first, then one minute is added: 120.9 seconds become 120, then 2 + 1 = 3
// minutes. Even 0 seconds give 1, so a scavenge still in progress gets a reminder.
int NotificationService::GetScavengeMinutesLeft(double seconds) {
    return static_cast<int>(static_cast<std::int64_t>(seconds) / 60 + 1);
}

// Rounds down: 119 seconds give 1 minute, and 59 give 0, for which no reminder is scheduled.
int NotificationService::GetIdleScavengeMinutesLeft(int seconds) {
    return seconds / 60;
}

// Returns the device's id as text, the form RemoveNotification takes back. When nothing is
// scheduled the result is empty, which RemoveNotification ignores.
std::string NotificationService::AddNotification(const std::string& title, const std::string& text,
                                                 int minutes) {
    if (minutes < 1 || notifications_ == nullptr) {
        return {};
    }
    // Registered ahead of each send, so the channel is known to the device before a notification
    // names it.
    notifications_->RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 3});
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = "small_icon";
    notification.largeIcon = "large_icon";
    // Widened before multiplying, so a large minute count cannot overflow an int. Five minutes add
    // 300 seconds to the device's present time.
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
    // The whole text must be a number that fits an int: "12" is accepted, while "12a" stops before
    // the end and is ignored, as are an empty text and one out of range.
    if (parsed.ec != std::errc{} || parsed.ptr != end || notifications_ == nullptr) {
        return;
    }
    const auto status = notifications_->Status(id);
    if (status == engine::NotificationStatus::Scheduled ||
        status == engine::NotificationStatus::Delivered) {
        notifications_->Cancel(id);
    }
}

// Not limited to the reminders of a pass: those added directly through AddNotification are
// cancelled as well.
void NotificationService::RemoveAllNotifications() {
    if (notifications_ != nullptr) {
        notifications_->CancelAll();
    }
}

void NotificationService::InitializeNotifications() {
    // Construct sets the pointers together, so this check also covers localization_, which
    // Schedule and ResourceName use without a check of their own.
    if (notifications_ == nullptr) {
        return;
    }
    // The device takes the new set whole: a crash mid-pass leaves the last one.
    const engine::NotificationChanges changes(*notifications_);
    RemoveAllNotifications();
    ScheduleRepairs();
    ScheduleTrades();
    ScheduleConverters();
    ScheduleToolUpgrades();
    ScheduleScavengers();
    ScheduleRace();
}

// The value fills the first placeholder of the text, never of the title. An empty value leaves the
// placeholders at their defaults.
void NotificationService::Schedule(const char* titleKey, const char* textKey, int minutes,
                                   const std::string& value) {
    // Checked here as well as in AddNotification, so that no texts are looked up for a timer that
    // is already over.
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

std::string NotificationService::ResourceName(const ResourceBaseConfig* resource) const {
    return resource != nullptr ? localization_->GetLocalizedString(resource->displayName) : "";
}

void NotificationService::ScheduleRepairs() {
    if (map_ == nullptr) {
        return;
    }
    for (const MapChunk* chunk : map_->MapChunks()) {
        for (IRepairableBuilding* repairable : chunk->RepairableBuildingBehaviours()) {
            // The time left and the title are read from the concrete behaviour, so a repairable of
            // another type gets no reminder.
            const auto* building = dynamic_cast<const RepairableBuildingBehaviour*>(repairable);
            if (building == nullptr || !building->IsRepairInProgress()) {
                continue;
            }
            Schedule(Keys::RepairableBuildings::Title, Keys::RepairableBuildings::Text,
                     GetMinutesLeft(building->SecondsLeft()),
                     localization_->GetLocalizedString(building->titleText));
        }
    }
}

void NotificationService::ScheduleTrades() {
    if (trades_ == nullptr || time_ == nullptr) {
        return;
    }
    // Both kinds of trade share the same timing and differ only in their texts. With a duration of
    // 600 seconds and 510 passed, 90 are left, which gives 2 minutes.
    for (const TradeType type : {TradeType::Trader, TradeType::Train}) {
        for (const TradeData& trade : trades_->GetTrades(type)) {
            if (!trades_->IsTradeInProgress(trade)) {
                continue;
            }
            const auto left =
                notification_toasts::SecondsLeft("NotificationService", trade.startTime,
                                                 trade.tradeOffer.tradeDuration, time_->Now());
            const bool trader = type == TradeType::Trader;
            Schedule(trader ? Keys::Trades::Title : Keys::Train::Title,
                     trader ? Keys::Trades::Text : Keys::Train::Text,
                     left ? GetMinutesLeft(*left) : 0,
                     ResourceName(trade.tradeOffer.offerResource.Get()));
        }
    }
}

void NotificationService::ScheduleConverters() {
    if (map_ == nullptr || converters_ == nullptr) {
        return;
    }
    // The two kinds of converter need different sums: a resource converter reports the time left
    // of its job, while for a producer the time until it is full is worked out here. Other kinds
    // are passed over.
    for (IConverter* converter : converters_->Converters()) {
        if (auto* resourceConverter = dynamic_cast<ResourceConverter*>(converter)) {
            if (!resourceConverter->InProgress() || !resourceConverter->IsUnlocked() ||
                resourceConverter->GetConverterData(false) == nullptr) {
                continue;
            }
            // The cast drops any fraction before the rounding up, so 60.9 seconds count as 60 and
            // give one minute.
            const auto left = static_cast<std::int64_t>(resourceConverter->GetSecondsLeft());
            Schedule(Keys::ConverterBuildings::Title, Keys::ConverterBuildings::Text,
                     GetMinutesLeft(left),
                     ResourceName(resourceConverter->ResourceConfig().convertTo.Get()));
        } else if (auto* producer = dynamic_cast<ProduceConverter*>(converter)) {
            // A locked producer, or one already at its limit, has nothing to wait for; its record
            // is then not asked for, and null skips it.
            const ConverterData* record = producer->IsUnlocked() && !producer->MaxLimitReached()
                                              ? producer->GetConverterData(false)
                                              : nullptr;
            if (record == nullptr) {
                continue;
            }
            // Time to fill from empty less the time since the record's start. With an interval of
            // 60 seconds, a limit of 10 and 150 seconds passed, 600 - 150 = 450 are left, which
            // gives 8 minutes. The product is taken in 64 bits.
            const std::int64_t full = static_cast<std::int64_t>(producer->GetProduceInterval()) *
                                          producer->GetProduceLimit() -
                                      ConverterClock::SecondsSince(*time_, record->startTimeUnix);
            Schedule(Keys::ProduceBuildings::Title, Keys::ProduceBuildings::Text,
                     GetMinutesLeft(std::max<std::int64_t>(full, 0)),
                     ResourceName(producer->ProduceConfig().resourceToProduce.Get()));
        }
    }
}

void NotificationService::ScheduleToolUpgrades() {
    if (map_ == nullptr || harvestToolUpgrade_ == nullptr) {
        return;
    }
    for (const MapChunk* chunk : map_->MapChunks()) {
        for (const ICampBuilding* camp : chunk->CampBehaviours()) {
            // Two views of one object are needed: the camp tells whether an upgrade runs, the
            // building how long it still takes.
            const auto* building = dynamic_cast<const BuildingBehaviour*>(camp);
            if (building == nullptr || !camp->IsToolUpgradeInProgress()) {
                continue;
            }
            Schedule(Keys::HarvestTool::Title, Keys::HarvestTool::Text,
                     GetMinutesLeft(building->SecondsLeft()),
                     std::to_string(harvestToolUpgrade_->GetToolLevel() + 1));
        }
    }
}

// While the feature is locked neither reminder is made. Once unlocked, the idle store's reminder
// does not depend on a scavenge being in progress.
void NotificationService::ScheduleScavengers() {
    if (scavengers_ == nullptr || featureUnlocks_ == nullptr ||
        !featureUnlocks_->IsUnlocked(FeatureTypeId::Scavengers)) {
        return;
    }
    if (scavengers_->Loot().IsScavengeInProgress()) {
        Schedule(Keys::Scavengers::Title, Keys::Scavengers::Text,
                 GetScavengeMinutesLeft(scavengers_->Loot().GetScavengeSecondsLeft()));
    }
    Schedule(Keys::IdleScavenge::Title, Keys::IdleScavenge::Text,
             GetIdleScavengeMinutesLeft(scavengers_->IdleLoot().GetSecondsLeftToClaimMax()));
}

// One reminder at most per pass. The second branch also takes a running event that the player has
// not joined, and counts to the end of the present iteration.
void NotificationService::ScheduleRace() {
    if (race_ == nullptr) {
        return;
    }
    if (race_->IsEventJoinedAndActive()) {
        Schedule(Keys::RaceEventFinish::Title, Keys::RaceEventFinish::Text,
                 GetMinutesLeft(race_->Time().GetEventSecondsLeft()));
    } else {
        Schedule(Keys::RaceEventStart::Title, Keys::RaceEventStart::Text,
                 GetMinutesLeft(race_->Time().GetIterationSecondsLeft()));
    }
}

}  // namespace game
