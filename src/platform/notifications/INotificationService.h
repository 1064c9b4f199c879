#pragma once

#include <functional>
#include <string>

namespace game {

// Local notifications as the game schedules them.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // The platform's identifier as text; empty (nothing scheduled) below one minute.
    virtual std::string AddNotification(const std::string& title, const std::string& text,
                                        int minutes) = 0;
    virtual bool CheckIfClickedOnNotification() = 0;
    // Cancels it when scheduled or shown; an identifier that does not read is ignored.
    virtual void RemoveNotification(const std::string& notificationId) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual bool IsNotificationsPermissionsEnabled() = 0;
    virtual void RequestNotificationsPermissions(const std::string& caller,
                                                 std::function<void(bool)> onFinished) = 0;
};

}  // namespace game
