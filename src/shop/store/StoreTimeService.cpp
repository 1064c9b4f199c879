/*
 * Reports the time left until the store's next reset and whether a purchase is still within its
 * period. The remaining-time methods use the shop record only to see that the item was bought;
 * PurchaseTimeIsNotReset also uses the moment of purchase.
 */
#include "shop/store/StoreTimeService.h"

#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/ShopSaveData.h"

namespace game {
namespace {

constexpr int kDailyResetDays = 1;
constexpr int kWeeklyResetDays = 7;

// Alpha counts too: opaque black (0, 0, 0, 1) sums to 1 and is a real colour, while (0, 0, 0, 0)
// means none was given.
bool IsAllZero(const engine::Color& color) {
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10F;
}

}  // namespace

const ShopPurchaseInfo* StoreTimeService::FindPurchase(const std::string& identifier) {
    return saves_.LoadData<ShopSaveData>()->FindPurchase(identifier);
}

engine::TimeSpan StoreTimeService::GetDailyResetTimeLeft() {
    return time_.GetTimeUntilReset(kDailyResetDays, {});
}

engine::TimeSpan StoreTimeService::GetWeeklyResetTimeLeft() {
    return time_.GetTimeUntilReset(kWeeklyResetDays, {});
}

// Returns 0 for an item without a purchase record. A full week is 604800 seconds, well within 32
// bits.
std::int32_t StoreTimeService::GetRemainingTimeForPurchase(const std::string& identifier,
                                                           int resetInDays) {
    if (FindPurchase(identifier) == nullptr) {
        return 0;
    }
    return static_cast<std::int32_t>(time_.GetTimeUntilReset(resetInDays, {}).TotalSeconds());
}

std::string StoreTimeService::GetRemainingTimeString(const std::string& identifier, int resetInDays,
                                                     engine::Color timeColor) {
    if (FindPurchase(identifier) == nullptr) {
        return {};
    }
    std::string time =
        Extensions::ToFormattedString(time_.GetTimeUntilReset(resetInDays, {}), localization_);
    // Only the time is coloured; the localized sentence around it keeps its own colour.
    if (!IsAllZero(timeColor)) {
        // The text renderer reads a colour value with its '#'.
        time = "<color=#" + timeColor.ToHexRGB() + ">" + time + "</color>";
    }
    return localization_.GetLocalizedString("RESETS_IN", {time});
}

// False covers two cases: the item was never bought, or its reset time has been reached.
bool StoreTimeService::PurchaseTimeIsNotReset(const std::string& identifier, int resetInDays) {
    const ShopPurchaseInfo* purchase = FindPurchase(identifier);
    return purchase != nullptr && !time_.ResetTimeReached(purchase->purchaseTimeLong, resetInDays);
}

}  // namespace game
