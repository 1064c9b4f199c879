#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "economy/trading/TradeData.h"
#include "engine/format/DateTime.h"
#include "ui/dialogs/ActionCompletedNotificationDialog.h"

namespace game {

class UIManagerProvider;

namespace notification_toasts {

// Once a started trade's time is up it is toasted, while `allowed` holds, and marked in `shown`
// so it is never toasted again; a trade already in `shown` or still running is left alone. The
// toast is made only then: its configuration is not read while nothing is due.
void ToastEndedTradeOnce(std::string_view owner, const TradeData& trade, engine::DateTime now,
                         std::vector<TradeData>& shown, UIManagerProvider& provider,
                         const std::function<Notification()>& makeNotification,
                         const std::function<bool()>& allowed);

}  // namespace notification_toasts
}  // namespace game
