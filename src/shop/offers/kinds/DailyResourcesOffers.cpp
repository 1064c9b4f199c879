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
#include "shop/offers/kinds/OfferDialogOpening.h"
#include "shop/offers/kinds/OfferProducts.h"
#include "shop/offers/kinds/PendingOfferDialogs.h"

namespace game {

namespace {

// The resource key of a reward that is a resource pack with a configuration.
std::optional<std::string> ResourceKeyOf(const RewardPack& reward) {
    const std::unique_ptr<ItemPack> pack = reward.ToItemPack();
    const auto* resourcePack = dynamic_cast<const ResourcePack*>(pack.get());
    if (resourcePack == nullptr) {
        return std::nullopt;
    }
    std::string key = resourcePack->ToItemHolder().key;
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

}  // namespace

OfferTypeId DailyResources1xOffer::OfferType() const {
    return static_cast<OfferTypeId>(10);
}

int DailyResources1xOffer::RemainingPurchases() {
    const int allowed = configs_.RemoteGameConfig().shopBalance.dailyResourcePurchaseCount;
    const ShopPurchaseInfo* purchase =
        store_.Saves().LoadPurchaseInfo(StoreProductTypeId::DailyResources1x);
    return purchase == nullptr ? allowed : allowed - purchase->purchaseCount;
}

bool DailyResources1xOffer::CanBeDisplayed() {
    return !configs_.RemoteGameConfig().disableShopDailyResourceOffer &&
           tool_.GetToolLevel() >= REQUIRED_TOOL_LEVEL_TO_SHOW_OFFER && RemainingPurchases() > 0 &&
           RequiredOfferProduct(info_, OfferType()) != nullptr;
}

std::vector<RewardPack> DailyResources1xOffer::GatherableRewards(
    const StoreProductConfig& product) {
    std::vector<RewardPack> rewards;
    for (const RewardPack& reward : product.rewardPacks) {
        const std::optional<std::string> key = ResourceKeyOf(reward);
        if (key && inventory_.CanBeGathered(*key)) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

void DailyResources1xOffer::ShowOffer() {
    productConfig_ = RequiredOfferProduct(info_, OfferType());
    if (!productConfig_) {
        return;
    }
    OpenOfferDialog<pending::DailyResources1xOfferDialog>(OfferType(), ui_, productConfig_,
                                                          GatherableRewards(*productConfig_))
        .Forget();
}

OfferTypeId DailyResources3xOffer::OfferType() const {
    return static_cast<OfferTypeId>(11);
}

bool DailyResources3xOffer::AnyGatherableResourceLow(const StoreProductConfig& product) {
    return std::ranges::any_of(product.rewardPacks, [this](const RewardPack& reward) {
        const std::optional<std::string> key = ResourceKeyOf(reward);
        if (!key || !inventory_.CanBeGathered(*key)) {
            return false;
        }
        const Resource* held = inventory_.GetResource(*key);
        return (held == nullptr ? 0 : held->Amount()) < LOW_RESOURCE_AMOUNT;
    });
}

bool DailyResources3xOffer::CanBeDisplayed() {
    if (configs_.RemoteGameConfig().disableResourcePackOffer || !clock_.HasConnection()) {
        return false;
    }
    const std::shared_ptr<const StoreProductConfig> product =
        RequiredOfferProduct(info_, OfferType());
    if (!product || store_.IsPurchased(product->type) || time_.IsTimeDepleted(OfferType())) {
        return false;
    }
    return AnyGatherableResourceLow(*product);
}

void DailyResources3xOffer::ShowOffer() {
    OpenOfferDialog<pending::DailyResources3xOfferDialog>(OfferType(), ui_,
                                                          info_.GetStoreProductConfig(OfferType()))
        .Forget();
}

}  // namespace game
