/*
 * Subtracts the current time from the saved VIP end. A missing record or an end of 0 gives zero,
 * and a window already past gives a negative span.
 */
#include "liveops/premium/PremiumTimeService.h"

#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

engine::TimeSpan PremiumTimeService::GetVipTimeLeft() {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    if (shop == nullptr || shop->premiumNoAdsUnixEnd == 0) {
        return engine::TimeSpan::Zero();
    }
    return engine::DateTime::FromUnixSeconds(shop->premiumNoAdsUnixEnd) - timeService_.Now();
}

}  // namespace game
