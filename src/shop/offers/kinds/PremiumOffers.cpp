/*
 * Decides which premium offer a player may see and opens its dialog. Every kind first asks the
 * shared gate, then the premium state, then for its product. The second-generation kinds split
 * their work: the base class holds the showing and the product lookup, and the template supplies
 * the differences between 39 and 40 through virtual methods.
 */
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
    // This dialog is started with Setup() and takes no product, so UseOfferDialog is called
    // directly in place of OpenOfferDialog.
    UseOfferDialog<NoAdsAndPremiumOfferDialog>(
        OfferType(), ui_, [](NoAdsAndPremiumOfferDialog& dialog) { dialog.Setup(); })
        .Forget();
}

std::shared_ptr<const StoreProductConfig> VipV2OfferBase::Product() const {
    // ProductType() passes the value as an int, which keeps the product enum out of the header; it
    // is turned back here.
    const auto type = static_cast<StoreProductTypeId>(ProductType());
    std::shared_ptr<const StoreProductConfig> product = configs_.GetStoreProductConfigByType(type);
    if (!product) {
        engine::log::Error("No store product configuration for offer " + EnumText(OfferType()));
    }
    return product;
}

void VipV2OfferBase::ShowOffer() {
    // The redirect returns before this kind's own product or dialog is requested.
    if (!OwnsThePlayer()) {
        offers_.ShowOffer(RedirectKind());
        return;
    }
    OpenOfferDialog<VipV2OfferDialog>(OfferType(), ui_, Product()).Forget();
}

template <bool SellsNoAds>
OfferTypeId VipV2OfferOf<SellsNoAds>::OfferType() const {
    return static_cast<OfferTypeId>(SellsNoAds ? 40 : 39);
}

template <bool SellsNoAds>
bool VipV2OfferOf<SellsNoAds>::CanBeDisplayed() {
    // Owned means no-ads for 40 but active VIP for 39. OwnsThePlayer is not asked here, so 39 can
    // pass for a player with neither; its ShowOffer then redirects to 40.
    const bool alreadyOwned = SellsNoAds ? premium_.IsNoAdsActive() : premium_.IsVipActive();
    return gate_.IsOpen() && !alreadyOwned && Product() != nullptr;
}

// 39 keeps a player without advertisements, 40 one who still sees them.
template <bool SellsNoAds>
bool VipV2OfferOf<SellsNoAds>::OwnsThePlayer() {
    // With no-ads active, 39 gets true != false and keeps the player, while 40 gets true != true
    // and redirects. For one no-ads state exactly one kind matches.
    return premium_.IsNoAdsActive() != SellsNoAds;
}

template <bool SellsNoAds>
OfferTypeId VipV2OfferOf<SellsNoAds>::RedirectKind() const {
    return static_cast<OfferTypeId>(SellsNoAds ? 39 : 40);
}

template <bool SellsNoAds>
int VipV2OfferOf<SellsNoAds>::ProductType() const {
    return static_cast<int>(SellsNoAds ? StoreProductTypeId::VipV2_NoAds
                                       : StoreProductTypeId::VipV2_Extend);
}

// The header declares both instantiations extern and the member bodies are in this source file, so
// these lines provide the code that other sources link against.
template class VipV2OfferOf<false>;
template class VipV2OfferOf<true>;

}  // namespace game
