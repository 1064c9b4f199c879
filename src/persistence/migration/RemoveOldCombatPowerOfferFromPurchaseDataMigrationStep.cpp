#include "persistence/migration/RemoveOldCombatPowerOfferFromPurchaseDataMigrationStep.h"

#include <algorithm>

#include "foundation/logging/Log.h"
#include "persistence/records/ShopSaveData.h"

namespace game {
namespace {

// The product id of the retired combat-power boost pack.
constexpr std::string_view RETIRED_OFFER_ID = "combat_power_boost_pack";

// Removes the last entry whose id is the retired offer's; says whether one was removed.
template <typename T>
bool RemoveLast(std::vector<T>& entries, NullableText T::*id) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [id](const T& entry) { return entry.*id == RETIRED_OFFER_ID; });
    if (found == entries.rend()) {
        return false;
    }
    entries.erase(std::next(found).base());
    return true;
}

}  // namespace

void RemoveOldCombatPowerOfferFromPurchaseDataMigrationStep::Migrate() {
    if (!saveDataService_.HasData<ShopSaveData>()) {
        return;
    }
    const auto shop = saveDataService_.LoadData<ShopSaveData>();
    const bool purchaseRemoved = RemoveLast(shop->purchases, &ShopPurchaseInfo::guid);
    const bool offerRemoved = RemoveLast(shop->limitedOffers, &ShopLimitedOfferInfo::uniqueId);
    saveDataService_.SaveData(shop);
    if (purchaseRemoved || offerRemoved) {
        Log::Migration("Removed old combat power offer from purchase data.");
    }
}

}  // namespace game
