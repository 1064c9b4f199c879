#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/format/DateTime.h"
#include "engine/tasks/Task.h"
#include "ui/dialogs/ActionCompletedNotificationDialog.h"

namespace game {

class UIManagerProvider;

namespace notification_toasts {

inline constexpr int REFRESH_FRAME = 120;

// The watchers look only on every REFRESH_FRAME-th frame.
bool IsRefreshFrame();

// Seconds left of a timer of `duration` seconds started at the stored text (whole seconds
// passed, truncated); none, logged by `owner`, when the text does not read.
std::optional<int> SecondsLeft(std::string_view owner, std::string_view startTime, int duration,
                               engine::DateTime now);

// Fetches the scene's toast dialog and queues the toast while `allowed` still holds when the
// dialog is there; nothing without a UI manager or dialog.
engine::Task<void> Post(UIManagerProvider& provider, Notification notification,
                        std::function<bool()> allowed);

}  // namespace notification_toasts
}  // namespace game
