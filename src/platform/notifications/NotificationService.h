#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "platform/notifications/INotificationService.h"

namespace engine {
class ILocalNotifications;
}  // namespace engine

namespace game {

class ILocalizationService;
class IRaceEventFacade;
class ITradeService;
class ITimeService;

// Reminders while the player is away. Each pass cancels everything and schedules the whole
// set again from the live state, so two passes in a row leave one set; coming back into focus
// cancels everything.
class NotificationService final : public engine::Component,
                                  public engine::IInjectable,
                                  public INotificationService {
public:
    static constexpr const char* kChannelId = "channel_id";

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::ILocalNotifications& notifications, ILocalizationService& localization,
                   ITradeService& tradeService, IRaceEventFacade& raceEventFacade,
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
    void InitializeNotifications();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Schedule(const char* titleKey, const char* textKey, int minutes,
                  const std::string& value = {});
    void ScheduleTrades();
    void ScheduleRace();

    engine::ILocalNotifications* notifications_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ITradeService* trades_ = nullptr;
    IRaceEventFacade* race_ = nullptr;
    ITimeService* time_ = nullptr;
    engine::ScopedSubscription focus_;
    engine::ScopedSubscription quit_;
};

}  // namespace game
