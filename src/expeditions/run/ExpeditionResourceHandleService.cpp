/*
 * Reports what the tracker counted during the run and works out the loot bonus from those totals
 * whenever it is asked. The bonus reaches the inventory only through CollectMultipliedResources,
 * which pays the difference between the increased and the tracked amounts.
 */
#include "expeditions/run/ExpeditionResourceHandleService.h"

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "expeditions/run/ExpeditionCollectingStrategy.h"
#include "expeditions/run/GatherableResources.h"
#include "expeditions/run/LootBonus.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

namespace {

constexpr std::string_view BonusSource = "expedition_bonus_multiplier";

}  // namespace

ExpeditionResourceHandleService::ExpeditionResourceHandleService(
    IInventory& inventory, IShopManager& shopManager, IConfigsService& configsService,
    IPremiumFacade& premiumFacade, IInventoryCollectingTrackerFactory& trackerFactory,
    ISaveDataService& saveDataService)
    : inventory_(inventory),
      shopManager_(shopManager),
      configsService_(configsService),
      premiumFacade_(premiumFacade),
      tracker_(
          trackerFactory.Create(std::make_unique<ExpeditionCollectingStrategy>(saveDataService))) {
    // Gains made before this call are not part of the run's totals, so tracking begins as soon as
    // the service exists.
    tracker_->StartTracking();
}

const std::vector<Equipment>& ExpeditionResourceHandleService::GetCollectedEquipment() {
    return tracker_->CollectedEquipment();
}

CollectedAmounts ExpeditionResourceHandleService::GetCollectedResources() {
    // A local copy: the bonus changes only the returned amounts and leaves the tracker's totals as
    // they are, which the payment needs for its subtraction.
    CollectedAmounts amounts = tracker_->CollectedResources();
    if (!LootMultiplierActive()) {
        return amounts;
    }
    const float modifier = configsService_.RemoteGameConfig().lootModifier;
    for (auto& [key, amount] : amounts) {
        if (IsGatherable(key, configsService_)) {
            amount = AmountWithLootBonus(amount, modifier);
        }
    }
    return amounts;
}

CollectedAmounts ExpeditionResourceHandleService::GetCollectedGatherableResources() {
    return GatherableOnly(tracker_->CollectedResources(), configsService_);
}

bool ExpeditionResourceHandleService::LootMultiplierActive() {
    // Missing shop data counts as the product not being bought; the run's own flag and VIP still
    // decide.
    const auto shop = shopManager_.GetShopData();
    return (shop && shop->increasedLootPurchased) || lootMultiplierActive_ ||
           premiumFacade_.IsVipActive();
}

// Once per run: the product and VIP keep the bonus on, and paying again would multiply the
// already increased amounts.
void ExpeditionResourceHandleService::CollectMultipliedResources() {
    if (bonusPaid_ || !LootMultiplierActive()) {
        return;
    }
    // Set only once the bonus is known to be active, so an earlier call without a bonus does not
    // use up the payment. It is set before paying, so a call made during the payment returns at
    // once.
    bonusPaid_ = true;
    for (const auto& [key, amount] : GetCollectedResources()) {
        // With a modifier of 1.5, a gatherable amount of 10 becomes 15 and pays 5 extra. A
        // resource that is not gatherable keeps its amount, gives 0 and is skipped, as is a
        // negative difference from a modifier below 1.
        const int extra = amount - tracker_->CollectedAmount(key);
        if (extra <= 0) {
            continue;
        }
        if (Resource* resource = inventory_.GetResource(key)) {
            resource->Add(extra, BonusSource);
        }
    }
    lootMultiplierActive_ = false;
}

void ExpeditionResourceHandleService::Dispose() {
    tracker_->Dispose();
}

}  // namespace game
