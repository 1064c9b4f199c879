#include "shop/offers/kinds/PremiumOffers.h"

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/dialogs/NoAdsAndPremiumOfferDialog.h"
#include "shop/offers/dialogs/VipOfferDialog.h"
#include "shop/offers/dialogs/VipV2OfferDialog.h"
#include "shop/offers/kinds/OfferDialogOpening.h"
#include "shop/offers/kinds/OfferProducts.h"

namespace game {

bool PremiumOfferGate::IsOpen() const {
    return shop_.IsShopAvailable() && time_.HasConnection();
}

OfferTypeId VipOffer::OfferType() const {
    return static_cast<OfferTypeId>(32);
}

bool VipOffer::CanBeDisplayed() {
    return gate_.IsOpen() && !premium_.IsVipActive() &&
           RequiredOfferProduct(info_, OfferType()) != nullptr;
}

void VipOffer::ShowOffer() {
    OpenOfferDialog<VipOfferDialog>(OfferType(), ui_, info_.GetStoreProductConfig(OfferType()))
        .Forget();
}

OfferTypeId NoAdsOffer::OfferType() const {
    return static_cast<OfferTypeId>(33);
}

bool NoAdsOffer::CanBeDisplayed() {
    return gate_.IsOpen() && !premium_.IsNoAdsActive() &&
           RequiredOfferProduct(info_, OfferType()) != nullptr;
}

void NoAdsOffer::ShowOffer() {
    UseOfferDialog<NoAdsAndPremiumOfferDialog>(
        OfferType(), ui_, [](NoAdsAndPremiumOfferDialog& dialog) { dialog.Setup(); })
        .Forget();
}

std::shared_ptr<const StoreProductConfig> VipV2OfferBase::Product() const {
    const auto type = static_cast<StoreProductTypeId>(ProductType());
    std::shared_ptr<const StoreProductConfig> product = configs_.GetStoreProductConfigByType(type);
    if (!product) {
        engine::log::Error("No store product configuration for offer " + EnumText(OfferType()));
    }
    return product;
}

void VipV2OfferBase::ShowOffer() {
    if (!OwnsThePlayer()) {
        offers_.ShowOffer(RedirectKind());
        return;
    }
    OpenOfferDialog<VipV2OfferDialog>(OfferType(), ui_, Product()).Forget();
}

OfferTypeId VipV2Offer::OfferType() const {
    return static_cast<OfferTypeId>(39);
}

bool VipV2Offer::CanBeDisplayed() {
    return gate_.IsOpen() && !premium_.IsVipActive() && Product() != nullptr;
}

bool VipV2Offer::OwnsThePlayer() {
    return premium_.IsNoAdsActive();
}

OfferTypeId VipV2Offer::RedirectKind() const {
    return static_cast<OfferTypeId>(40);
}

int VipV2Offer::ProductType() const {
    return static_cast<int>(StoreProductTypeId::VipV2_Extend);
}

OfferTypeId VipV2NoAdsOffer::OfferType() const {
    return static_cast<OfferTypeId>(40);
}

bool VipV2NoAdsOffer::CanBeDisplayed() {
    return gate_.IsOpen() && !premium_.IsNoAdsActive() && Product() != nullptr;
}

bool VipV2NoAdsOffer::OwnsThePlayer() {
    return !premium_.IsNoAdsActive();
}

OfferTypeId VipV2NoAdsOffer::RedirectKind() const {
    return static_cast<OfferTypeId>(39);
}

int VipV2NoAdsOffer::ProductType() const {
    return static_cast<int>(StoreProductTypeId::VipV2_NoAds);
}

}  // namespace game
