#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A notification channel, registered before notifications are sent on it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // none 0, low 2, default 3, high 4
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTimeUnix = 0;  // the device's clock, whole seconds
};

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

// The operating system's local notifications: shown by the device at their time, even while
// the game is closed.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The platform's identifier of the scheduled notification.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    virtual NotificationStatus Status(int id) = 0;
    virtual void Cancel(int id) = 0;
    // The identifier of the notification that opened the app, if one did.
    virtual std::optional<int> LastOpeningIntent() = 0;
    // Changes made between the two calls reach the device together, at the outer EndChanges:
    // a caller that replaces the whole set hands it over once. Pairs may nest.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
};

// Begins a set of changes and ends it when it goes.
class NotificationChanges {
public:
    explicit NotificationChanges(ILocalNotifications& notifications)
        : notifications_(notifications) {
        notifications_.BeginChanges();
    }
    ~NotificationChanges() { notifications_.EndChanges(); }
    NotificationChanges(const NotificationChanges&) = delete;
    NotificationChanges& operator=(const NotificationChanges&) = delete;

private:
    ILocalNotifications& notifications_;
};

}  // namespace engine
