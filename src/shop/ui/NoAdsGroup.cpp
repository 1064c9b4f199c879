/*
 * Chooses which premium cards or bought panel the group shows, from the remote config and from
 * which offers can be displayed. Setup hides everything and then follows one branch, so nothing
 * from an earlier choice stays visible. It runs on every enabling and, through the subscription
 * held in purchased_, after each purchase until the group is disabled.
 */
#include "shop/ui/NoAdsGroup.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/ui/PremiumCards.h"

namespace game {
namespace {

constexpr OfferTypeId kVip{32};
constexpr OfferTypeId kNoAds{33};
constexpr OfferTypeId kVipV2{39};
constexpr OfferTypeId kVipV2NoAds{40};

// Works for every card type that has a gameObject(); a reference left unset in the layout is
// skipped.
template <typename T>
void SetCardShown(const engine::Ref<T>& card, bool shown) {
    if (T* target = card.Get()) {
        target->gameObject()->SetActive(shown);
    }
}

void SetObjectShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void NoAdsGroup::Describe(engine::Schema<NoAdsGroup>& s) {
    s.Base<ShopDialogGroupWidget>();
    s.Field("vipHorizontal", &NoAdsGroup::vipHorizontal);
    s.Field("vipV2Widget", &NoAdsGroup::vipV2Widget);
    s.Field("vipV2NoAdsWidget", &NoAdsGroup::vipV2NoAdsWidget);
    s.Field("noAdsVertical", &NoAdsGroup::noAdsVertical);
    s.Field("vipVertical", &NoAdsGroup::vipVertical);
    s.Field("premiumAdsPurchasedObject", &NoAdsGroup::premiumAdsPurchasedObject);
    s.Field("vipV2PurchasedWidget", &NoAdsGroup::vipV2PurchasedWidget);
}

void NoAdsGroup::InjectFrom(engine::IInstantiator& instantiator) {
    ShopDialogGroupWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &NoAdsGroup::ConstructGroup);
}

void NoAdsGroup::ConstructGroup(IStoreFacade& storeFacade, IConfigsService& configsService,
                                IOfferFacade& offerFacade) {
    store_ = &storeFacade;
    configs_ = &configsService;
    offers_ = &offerFacade;
}

void NoAdsGroup::OnEnable() {
    ShopDialogGroupWidget::OnEnable();
    // The services are set together in ConstructGroup, so a null store means that Setup would have
    // no configs or offers to read either.
    if (store_ == nullptr) {
        return;
    }
    Setup();
    // The product bought is ignored: any purchase may change which offers can be displayed, so the
    // whole choice is made again.
    purchased_ = engine::ScopedSubscription(store_->Purchaser().OnPurchased(),
                                            [this](StoreProductTypeId) { Setup(); });
}

void NoAdsGroup::OnDisable() {
    // Stops purchases from rebuilding the group while it is disabled; the next OnEnable runs Setup
    // and catches up.
    purchased_.Reset();
    ShopDialogGroupWidget::OnDisable();
}

void NoAdsGroup::HideAll() {
    SetCardShown(vipHorizontal, false);
    SetCardShown(vipV2Widget, false);
    SetCardShown(vipV2NoAdsWidget, false);
    SetCardShown(noAdsVertical, false);
    SetCardShown(vipVertical, false);
    SetObjectShown(premiumAdsPurchasedObject, false);
    SetObjectShown(vipV2PurchasedWidget, false);
}

// Only the two bought panels are activated directly here. The cards have just been hidden, and
// their own Setup is what follows for the chosen ones.
void NoAdsGroup::Setup() {
    HideAll();
    // With the flag on, this branch settles the result alone and the older offers below are not
    // consulted.
    if (configs_->RemoteGameConfig().enableVipV2) {
        // The pack with no ads has priority: if both offers can be displayed, only its card is set
        // up. A card missing from the layout passes the choice on to the next case.
        if (offers_->CanBeDisplayed(kVipV2NoAds) && vipV2NoAdsWidget.Get() != nullptr) {
            vipV2NoAdsWidget->Setup(StoreProductTypeId::VipV2_NoAds);
        } else if (offers_->CanBeDisplayed(kVipV2) && vipV2Widget.Get() != nullptr) {
            vipV2Widget->Setup(StoreProductTypeId::VipV2_Extend);
        } else {
            SetObjectShown(vipV2PurchasedWidget, true);
        }
        return;
    }
    // This one offer decides for both vertical cards, VIP and no ads side by side. The horizontal
    // VIP card is used only when no ads cannot be displayed but VIP can.
    if (offers_->CanBeDisplayed(kNoAds)) {
        if (VipOfferWidget* vip = vipVertical.Get()) {
            vip->Setup();
        }
        if (PremiumShopWidget* noAds = noAdsVertical.Get()) {
            noAds->Setup(kNoAds);
        }
    } else if (offers_->CanBeDisplayed(kVip)) {
        if (VipOfferWidget* vip = vipHorizontal.Get()) {
            vip->Setup();
        }
    } else {
        SetObjectShown(premiumAdsPurchasedObject, true);
    }
}

}  // namespace game
