/*
 * Shared steps of the toast watchers: when to look, how much time is left, and how to queue a
 * toast once the dialog is there.
 */
#include "platform/notifications/NotificationToasts.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/TimeHelper.h"

namespace game::notification_toasts {

bool IsRefreshFrame() {
    return engine::Time::FrameCount() % REFRESH_FRAME == 0;
}

std::optional<int> SecondsLeft(std::string_view owner, std::string_view startTime, int duration,
                               engine::DateTime now) {
    const std::optional<engine::DateTime> start =
        engine::DateTime::ParseExact(startTime, TimeHelper::DATE_PATTERN);
    if (!start) {
        engine::log::Error(std::string(owner) + ": the start time \"" + std::string(startTime) +
                           "\" does not read; no toast");
        return std::nullopt;
    }
    // Counts whole seconds: 59.9 passed of 60 count as 59, leaving 1. The result is not held at
    // zero, so a timer long over gives a negative number.
    const auto passed = static_cast<long long>((now - *start).TotalSeconds());
    return static_cast<int>(static_cast<long long>(duration) - passed);
}

engine::Task<void> Post(UIManagerProvider& provider, Notification notification,
                        std::function<bool()> allowed) {
    IUIManager* ui = provider.UIManager;
    if (ui == nullptr || !allowed()) {
        co_return;
    }
    ActionCompletedNotificationDialog* toasts =
        co_await ui->GetDialogAsync<ActionCompletedNotificationDialog>();
    // Asked again because the wait for the dialog may span frames, in which the player can leave
    // the place where the toast is allowed.
    if (toasts == nullptr || !allowed()) {
        co_return;
    }
    toasts->EnqueueNotification(std::move(notification));
}

}  // namespace game::notification_toasts
