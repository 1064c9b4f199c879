/*
 * Controls two offers of resource packs: one limited by a daily number of purchases, the other by
 * low stock and a timed run. Both take the packs from GatherableResourcePacks, which filters a
 * product by the inventory. Each can be switched off by its own flag in the remote game
 * configuration, tested before anything else.
 */
#include "shop/offers/kinds/DailyResourcesOffers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStoreSaveService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOffersTimeService.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResourcesAllowance.h"
#include "shop/offers/kinds/OfferDialogOpening.h"
#include "shop/offers/kinds/OfferProducts.h"

namespace game {

OfferTypeId DailyResources1xOffer::OfferType() const {
    return static_cast<OfferTypeId>(10);
}

int DailyResources1xOffer::RemainingPurchases() {
    // Read from the configuration and the store's saves on each call; the offer keeps no counter
    // that would need resetting.
    return DailyResourcesAllowance::Read(configs_, store_.Saves()).remaining;
}

bool DailyResources1xOffer::CanBeDisplayed() {
    // Tool level 4 fails and 5 passes. The remainder can be negative, so it is compared with > 0,
    // not with != 0.
    return !configs_.RemoteGameConfig().disableShopDailyResourceOffer &&
           tool_.GetToolLevel() >= REQUIRED_TOOL_LEVEL_TO_SHOW_OFFER && RemainingPurchases() > 0 &&
           RequiredOfferProduct(info_, OfferType()) != nullptr;
}

std::vector<OfferedResourcePack> DailyResources1xOffer::GatherableRewards(
    const StoreProductConfig& product) {
    return GatherableResourcePacks(product, inventory_);
}

void DailyResources1xOffer::ShowOffer() {
    productConfig_ = RequiredOfferProduct(info_, OfferType());
    // The lookup has already logged the error, and the product is dereferenced below, so a null
    // has to stop here.
    if (!productConfig_) {
        return;
    }
    // The packs are gathered when ShowOffer is called, not when the dialog arrives. Arguments are
    // passed by value, so the waiting task keeps its own product pointer even if a later showing
    // replaces productConfig_.
    OpenOfferDialog<DailyResources1xOfferDialog>(OfferType(), ui_, productConfig_,
                                                 GatherableRewards(*productConfig_))
        .Forget();
}

OfferTypeId DailyResources3xOffer::OfferType() const {
    return static_cast<OfferTypeId>(11);
}

bool DailyResources3xOffer::AnyGatherableResourceLow(const StoreProductConfig& product) {
    // One low resource is enough. With no gatherable pack the result is false, so the offer stays
    // hidden.
    return std::ranges::any_of(
        GatherableResourcePacks(product, inventory_), [this](const OfferedResourcePack& pack) {
            const Resource* held = inventory_.GetResource(pack.Key());
            // A resource missing from the inventory counts as 0 and is therefore low. The
            // comparison is strict: 499 qualifies, 500 does not.
            return (held == nullptr ? 0 : held->Amount()) < LOW_RESOURCE_AMOUNT;
        });
}

bool DailyResources3xOffer::CanBeDisplayed() {
    if (configs_.RemoteGameConfig().disableResourcePackOffer || !clock_.HasConnection()) {
        return false;
    }
    const std::shared_ptr<const StoreProductConfig> product =
        RequiredOfferProduct(info_, OfferType());
    // The null test must stay first, since the next one reads product->type.
    if (!product || store_.IsPurchased(product->type) || time_.IsTimeDepleted(OfferType())) {
        return false;
    }
    return AnyGatherableResourceLow(*product);
}

void DailyResources3xOffer::ShowOffer() {
    OpenOfferDialog<DailyResources3xOfferDialog>(OfferType(), ui_,
                                                 info_.GetStoreProductConfig(OfferType()))
        .Forget();
}

}  // namespace game
