#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "platform/notifications/INotificationService.h"

namespace engine {
class ILocalNotifications;
}  // namespace engine

namespace game {

class IConverterFacade;
class ResourceBaseConfig;
class IFeatureUnlocks;
class IHarvestToolUpgrade;
class ILocalizationService;
class IMap;
class IRaceEventFacade;
class IScavengersFacade;
class ITradeService;
class ITimeService;

// Reminders while the player is away: repairs, trades, converter jobs, full producers, the
// tool's upgrade, the scavengers and the race. Each pass cancels everything and schedules the
// whole set again from the live state, so two passes in a row leave one set; it runs when the
// scene's map has initialized, when focus goes and at quit. Coming back into focus cancels
// everything. A scene without a map skips the map's buildings and the converters.
class NotificationService final : public engine::Component,
                                  public engine::IInjectable,
                                  public INotificationService {
public:
    static constexpr const char* kChannelId = "channel_id";

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::ILocalNotifications& notifications,
                   IHarvestToolUpgrade& harvestToolUpgrade, ITradeService& tradeService,
                   std::vector<IMap*> maps, ILocalizationService& localization,
                   IScavengersFacade& scavengersFacade, IConverterFacade& converterFacade,
                   IRaceEventFacade& raceEventFacade, IFeatureUnlocks& featureUnlocks,
                   ITimeService& timeService);

    std::string AddNotification(const std::string& title, const std::string& text,
                                int minutes) override;
    bool CheckIfClickedOnNotification() override;
    void RemoveNotification(const std::string& notificationId) override;
    void RemoveAllNotifications() override;
    bool IsNotificationsPermissionsEnabled() override { return false; }
    void RequestNotificationsPermissions(const std::string&, std::function<void(bool)>) override {}

    // Whole minutes, rounded up; below one for no time left.
    static int GetMinutesLeft(std::int64_t seconds);
    // The scavengers' own roundings: a running scavenge always a minute more than its whole
    // minutes, the idle store only its whole minutes.
    static int GetScavengeMinutesLeft(double seconds);
    static int GetIdleScavengeMinutesLeft(int seconds);
    void InitializeNotifications();

protected:
    void OnDestroy() override;

private:
    void Schedule(const char* titleKey, const char* textKey, int minutes,
                  const std::string& value = {});
    void ScheduleRepairs();
    void ScheduleTrades();
    void ScheduleConverters();
    void ScheduleToolUpgrades();
    void ScheduleScavengers();
    void ScheduleRace();
    // Its localized display name; empty without a configuration.
    std::string ResourceName(const ResourceBaseConfig* resource) const;

    engine::ILocalNotifications* notifications_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    ITradeService* trades_ = nullptr;
    IMap* map_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IScavengersFacade* scavengers_ = nullptr;
    IConverterFacade* converters_ = nullptr;
    IRaceEventFacade* race_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    ITimeService* time_ = nullptr;
    engine::ScopedSubscription mapInitialized_;
    engine::ScopedSubscription focus_;
    engine::ScopedSubscription quit_;
};

}  // namespace game
