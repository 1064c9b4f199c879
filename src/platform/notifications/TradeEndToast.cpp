/*
 * Judges one trade against the clock, starts its toast without waiting for it, and records it in a
 * list that the caller owns and clears.
 */
#include "platform/notifications/TradeEndToast.h"

#include <algorithm>
#include <optional>

#include "platform/notifications/NotificationToasts.h"

namespace game::notification_toasts {

void ToastEndedTradeOnce(std::string_view owner, const TradeData& trade, engine::DateTime now,
                         std::vector<TradeData>& shown, UIManagerProvider& provider,
                         const std::function<Notification()>& makeNotification,
                         const std::function<bool()>& allowed) {
    if (std::find(shown.begin(), shown.end(), trade) != shown.end()) {
        return;
    }
    const std::optional<int> left =
        SecondsLeft(owner, trade.startTime, trade.tradeOffer.tradeDuration, now);
    // No value means an unreadable start; the trade is then not recorded either.
    if (!left || *left > 0) {
        return;
    }
    if (allowed()) {
        Post(provider, makeNotification(), allowed).Forget();
    }
    // Recorded even if `allowed` did not hold, so the trade stays silent until the caller clears
    // the list.
    shown.push_back(trade);
}

}  // namespace game::notification_toasts
